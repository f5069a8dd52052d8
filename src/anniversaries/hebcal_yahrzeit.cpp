// SPDX-License-Identifier: GPL-3.0-or-later
#include "anniversaries/hebcal_yahrzeit.h"

#include <chrono>

namespace luach {
namespace {

// A whole number of at most `digits` digits at the front of `s`, and the rest after blanks.
std::optional<int> Number(std::string_view& s, std::size_t digits) {
  std::size_t n = 0;
  int v = 0;
  while (n < s.size() && s[n] >= '0' && s[n] <= '9') {
    // The count rises before it is tested, so the digit in hand is s[n - 1]. With `digits` 2,
    // "123" is refused at its third digit, not read as 12, and the cap keeps v far from overflow.
    if (++n > digits) return std::nullopt;
    v = v * 10 + (s[n - 1] - '0');
  }
  if (n == 0) return std::nullopt;
  s.remove_prefix(n);
  return v;
}

bool Blank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && Blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && Blank(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

HebcalImport ReadHebcalYahrzeits(std::string_view text) {
  HebcalImport r;
  int lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a newline gives npos, and npos + 1 would wrap to 0 and never shorten the
    // text.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Blank() does not count '\r', so it must go before the trim; left in, it would end up in the
    // name, which CheckUserDate refuses as a control character.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = TrimBlanks(line);
    if (line.empty()) continue;
    // Drops the dates gathered so far, so an error never comes with half a list. Blank lines count
    // in the number reported.
    auto fail = [&](const std::string& why) {
      r.dates.clear();
      r.error = "line " + std::to_string(lineNumber) + ": " + why;
      return r;
    };
    int v[3] = {0, 0, 0};
    for (int k = 0; k < 3; ++k) {
      auto n = Number(line, k == 2 ? 4 : 2);
      // Month and day need a blank after them, while the year may end the line; the name is then
      // empty and CheckUserDate refuses it.
      if (!n || (k < 2 && (line.empty() || !Blank(line.front()))) ||
          (k == 2 && !line.empty() && !Blank(line.front())))
        return fail("not \"month day year text\"");
      v[k] = *n;
      line = TrimBlanks(line);
    }
    using namespace std::chrono;
    const year_month_day ymd{year(v[2]), month(static_cast<unsigned>(v[0])),
                             day(static_cast<unsigned>(v[1]))};
    if (!ymd.ok()) return fail("no such day");
    UserDate u;
    u.id = NewDateId();
    u.name = std::string(line);
    u.kind = DateKind::kYahrzeit;
    u.origin = GregorianOrigin{sys_days(ymd), false};
    if (auto why = CheckUserDate(u)) return fail(*why);
    r.dates.push_back(std::move(u));
  }
  return r;
}

HebcalExport WriteHebcalYahrzeits(const std::vector<UserDate>& dates) {
  HebcalExport r;
  for (const UserDate& u : dates) {
    if (u.kind != DateKind::kYahrzeit) {
      ++r.skipped;
      continue;
    }
    auto h = OriginalHebrewDate(u);
    if (!h) continue;  // CheckUserDate keeps such dates out of every list
    // For 14 March after sunset h is the Hebrew date of 15 March, so "3 15" is written.
    const DayMonthYear d = Split(*ToGregorian(*h));
    r.text += std::to_string(d.month) + ' ' + std::to_string(d.day) + ' ' + std::to_string(d.year) +
              ' ' + u.name + '\n';
  }
  return r;
}

}  // namespace luach
