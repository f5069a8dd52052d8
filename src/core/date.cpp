// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/date.h"

#include <charconv>
#include <cstdio>

#include "core/text_number.h"

namespace luach {

using namespace std::chrono;

// Converts between calendar days and the forms people write, with every date held as a whole-day
// count so that differences and shifts are plain integer arithmetic. MakeDate is lenient and lets
// months and days out of range run over, whereas ReadDate and ReadIsoDate refuse a day that does
// not exist. The slash reader is built from small helpers that share a position in the text, each
// moving it forward only on success, so they must be called in the order of the text.
Date MakeDate(double year, double month, double day) {
  int y = RoundInt16(year);
  int m = RoundInt16(month);
  const int d = RoundInt16(day);
  // Floor division, so that month 0 is December of the year before.
  const int carry = (m - 1 >= 0) ? (m - 1) / 12 : -((12 - m) / 12);
  // Month 14 gives carry 1 and becomes month 2 of the next year; month 0 gives carry -1 and
  // becomes month 12 of the year before. After this m is within 1..12, which the chrono month
  // below needs.
  y += carry;
  m -= 12 * carry;
  // Counting on from the first of the month is what lets days run over: 31 April becomes 1 May,
  // and day 0 the last day of the month before.
  return sys_days(std::chrono::year(y) / std::chrono::month(static_cast<unsigned>(m)) / 1) +
         days(d - 1);
}

long DaysBetween(Date a, Date b) { return static_cast<long>((b - a).count()); }

Date AddDays(long n, Date d) { return d + days(n); }

// c_encoding counts from 0 for Sunday, so Saturday's 6 becomes 7.
int DayOfWeek(Date d) { return static_cast<int>(weekday(d).c_encoding()) + 1; }

DayMonthYear Split(Date d) {
  const year_month_day ymd(d);
  return {static_cast<int>(static_cast<unsigned>(ymd.day())),
          static_cast<int>(static_cast<unsigned>(ymd.month())), static_cast<int>(ymd.year())};
}

std::string DateText(Date d) {
  const DayMonthYear p = Split(d);
  // The digit arithmetic below holds only for years of up to four digits without a sign; others go
  // through snprintf, where the year may take more than four characters.
  if (p.year < 0 || p.year > 9999) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", p.day, p.month, p.year);
    return buf;
  }
  const char text[] = {
      char('0' + p.day / 10),    char('0' + p.day % 10),        '/',
      char('0' + p.month / 10),  char('0' + p.month % 10),      '/',
      char('0' + p.year / 1000), char('0' + p.year / 100 % 10), char('0' + p.year / 10 % 10),
      char('0' + p.year % 10)};
  // The array has no terminating zero, so its length of ten must be passed.
  return std::string(text, sizeof text);
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a run of min..max ASCII digits at text[pos]; advances pos.
std::optional<int> ReadDigits(std::string_view text, size_t& pos, size_t min, size_t max) {
  size_t end = pos;
  while (end < text.size() && end - pos < max && IsDigit(text[end])) ++end;
  // A digit left over after max is a failure, not a place to stop: "123/4/2024" is refused instead
  // of being read as day 12. On failure pos has not moved.
  if (end - pos < min || (end < text.size() && IsDigit(text[end]))) return std::nullopt;
  int value = 0;
  // The result needs no check, since the range holds only digits and the callers ask for at most
  // four.
  std::from_chars(text.data() + pos, text.data() + end, value);
  pos = end;
  return value;
}

bool Expect(std::string_view text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// "h:mm" or "h:mm:ss" with h 0..23: the time a copied date-and-time text carries.
bool IsTimeOfDay(std::string_view text) {
  size_t pos = 0;
  const auto h = ReadDigits(text, pos, 1, 2);
  if (!h || *h > 23 || !Expect(text, pos, ':')) return false;
  const auto m = ReadDigits(text, pos, 2, 2);
  if (!m || *m > 59) return false;
  // Seconds are optional, but once anything follows the minutes it must be a colon and exactly two
  // digits up to the end.
  if (pos == text.size()) return true;
  if (!Expect(text, pos, ':')) return false;
  const auto s = ReadDigits(text, pos, 2, 2);
  return s && *s <= 59 && pos == text.size();
}

}  // namespace

std::optional<Date> ReadDate(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  size_t pos = 0;
  const auto d = ReadDigits(text, pos, 1, 2);
  if (!d || !Expect(text, pos, '/')) return std::nullopt;
  const auto m = ReadDigits(text, pos, 1, 2);
  if (!m || !Expect(text, pos, '/')) return std::nullopt;
  const auto y = ReadDigits(text, pos, 4, 4);
  // Four digits alone are not enough: "0999" passes ReadDigits but is below 1000.
  if (!y || *y < 1000) return std::nullopt;
  if (pos < text.size()) {
    // At least one blank must part the year from the time, so "6/4/2024x" fails here. Trailing
    // blanks were trimmed above, so there is still text after the blanks.
    if (!IsBlank(text[pos])) return std::nullopt;
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    if (!IsTimeOfDay(text.substr(pos))) return std::nullopt;
  }
  const year_month_day ymd{year(*y), month(static_cast<unsigned>(*m)),
                           day(static_cast<unsigned>(*d))};
  // Day and month have only been limited to two digits so far; this rejects 31/4, month 13 and
  // 29/2 outside leap years.
  if (!ymd.ok()) return std::nullopt;
  return sys_days(ymd);
}

bool IsDateText(std::string_view text) { return ReadDate(text).has_value(); }

std::string_view EnglishMonthName(int month) {
  static constexpr std::string_view kNames[] = {"January",   "February", "March",    "April",
                                                "May",       "June",     "July",     "August",
                                                "September", "October",  "November", "December"};
  return month >= 1 && month <= 12 ? kNames[month - 1] : std::string_view();
}

// Asks chrono for the last day of the month, which takes care of leap years: February gives 29 in
// 2024 and 28 in 2023. The month must already be within 1..12.
int DaysInMonth(int month, int year) {
  return static_cast<int>(static_cast<unsigned>(
      year_month_day_last(std::chrono::year(year) /
                          std::chrono::month(static_cast<unsigned>(month)) / last)
          .day()));
}

std::optional<Date> ReadIsoDate(std::string_view t) {
  // Read by <chrono>'s own check of the day.
  if (t.size() != 10 || t[4] != '-' || t[7] != '-') return std::nullopt;
  int y = 0;
  unsigned m = 0, d = 0;
  auto num = [&](size_t at, size_t len, auto& v) {
    const auto r = std::from_chars(t.data() + at, t.data() + at + len, v);
    // from_chars also succeeds when it stops early, so the end pointer is compared too; otherwise
    // "1x" would pass as 1.
    return r.ec == std::errc() && r.ptr == t.data() + at + len;
  };
  if (!num(0, 4, y) || !num(5, 2, m) || !num(8, 2, d)) return std::nullopt;
  const std::chrono::year_month_day ymd{std::chrono::year(y), std::chrono::month(m),
                                        std::chrono::day(d)};
  if (!ymd.ok()) return std::nullopt;
  return std::chrono::sys_days(ymd);
}

}  // namespace luach
