// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/day_output.h"

#include <fmt/format.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <array>
#include <charconv>
#include <optional>

#include "almanac/hebrew_date.h"
#include "almanac/hebrew_date_reader.h"
#include "annotate/grid.h"
#include "core/span.h"

namespace luach {

namespace {

constexpr std::array<std::string_view, 7> kWeekdays = {"ראשון", "שני",  "שלישי", "רביעי",
                                                       "חמישי", "שישי", "שבת"};

// "2024-04-06", read by <chrono>'s own check of the day.
std::optional<Date> ReadIso(std::string_view t) {
  if (t.size() != 10 || t[4] != '-' || t[7] != '-') return std::nullopt;
  int y = 0;
  unsigned m = 0, d = 0;
  auto num = [&](size_t at, size_t len, auto& v) {
    const auto r = std::from_chars(t.data() + at, t.data() + at + len, v);
    return r.ec == std::errc() && r.ptr == t.data() + at + len;
  };
  if (!num(0, 4, y) || !num(5, 2, m) || !num(8, 2, d)) return std::nullopt;
  const std::chrono::year_month_day ymd{std::chrono::year(y), std::chrono::month(m),
                                        std::chrono::day(d)};
  if (!ymd.ok()) return std::nullopt;
  return std::chrono::sys_days(ymd);
}

// The coming Shabbat's reading by its name: the portion, or the festival read instead.
std::string ComingPortion(const Day& day) {
  if (!day.reading) return {};
  if (!day.reading->name.empty()) return "פרשת " + std::string(day.reading->name);
  return std::string(day.reading->festival);
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

std::variant<Date, std::string> ReadDayArgument(std::string_view text) {
  std::optional<Date> d = ReadIso(text);
  if (!d && text.find('/') != std::string_view::npos) {
    d = ReadDate(text);
    if (!d) return std::string("not a date D/M/YYYY");
  }
  if (!d) {
    const HebrewDateReading r = ReadHebrewDate(text);
    if (!r.date) return r.error;
    d = ToGregorian(*r.date);
  }
  if (*d < FirstDayOfSpan() || *d > LastDayOfSpan())
    return fmt::format("the calendar's days run from {} to {}", DateText(FirstDayOfSpan()),
                       DateText(LastDayOfSpan()));
  return *d;
}

std::string DayText(const Day& day, std::string_view times) {
  const Date d = day.date;
  std::string t =
      fmt::format("יום {}, {}\n", kWeekdays[static_cast<size_t>(DayOfWeek(d) - 1)], DateText(d));
  t += FormatHebrewDate(*day.hebrew);
  t += '\n';
  // Israel's days are the default and go unsaid.
  if (day.diaspora) t += "ימי חוץ לארץ\n";
  if (!day.note.empty()) t += NoteOnOneLine(day.note) + '\n';
  for (const DayItem& i : day.items) {
    t += "  ";
    t += i.name;
    t += '\n';
  }
  for (const UserItem& u : day.own) t += "  " + u.name + '\n';
  if (const std::string portion = ComingPortion(day); !portion.empty())
    t += "השבת: " + portion + '\n';
  t += times;
  return t;
}

std::string DayJson(const Day& day, Date today, std::string_view times) {
  const Date d = day.date;
  const std::string_view note = day.note;
  const HebrewDate& h = *day.hebrew;
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
  auto str = [&](std::string_view s) {
    w.String(s.data(), static_cast<rapidjson::SizeType>(s.size()));
  };
  const DayMonthYear g = Split(d);
  w.StartObject();
  w.Key("date");
  str(fmt::format("{:04}-{:02}-{:02}", g.year, g.month, g.day));
  w.Key("weekday");
  w.Int(DayOfWeek(d));
  w.Key("today");
  w.Bool(d == today);
  w.Key("hebrew");
  w.StartObject();
  w.Key("day");
  w.Int(h.day);
  w.Key("month");
  str(HebMonthName(h.month));
  w.Key("month_number");
  w.Int(MonthNumberInYear(h.year, h.month));
  w.Key("year");
  w.Int(h.year);
  w.Key("text");
  str(FormatHebrewDate(h));
  w.EndObject();
  w.Key("diaspora");
  w.Bool(day.diaspora);
  w.Key("note");
  str(note);
  w.Key("note_lines");
  w.StartArray();
  for (size_t from = 0; from <= note.size() && !note.empty();) {
    const size_t lf = std::min(note.find('\n', from), note.size());
    str(Trimmed(std::string_view(note).substr(from, lf - from)));
    from = lf + 1;
  }
  w.EndArray();
  w.Key("items");
  w.StartArray();
  for (const DayItem& i : day.items) {
    w.StartObject();
    w.Key("kind");
    str(KindName(i.kind));
    w.Key("id");
    str(i.id);
    w.Key("name");
    str(i.name);
    w.Key("in_grid");
    w.Bool(i.inGrid);
    w.Key("diaspora");
    w.Bool(i.diaspora);
    w.EndObject();
  }
  for (const UserItem& u : day.own) {
    w.StartObject();
    w.Key("kind");
    str(kUserItemKind);
    w.Key("id");
    str(u.id);
    w.Key("name");
    str(u.name);
    w.Key("in_grid");
    w.Bool(false);
    w.Key("diaspora");
    w.Bool(false);
    w.Key("date_kind");
    str(u.dateKind);
    w.Key("number");
    w.Int(u.number);
    // "bar" or "bat" on the day of a bar or bat mitzvah, null on an anniversary.
    w.Key("mitzvah");
    if (u.mitzvah.empty())
      w.Null();
    else
      str(u.mitzvah);
    w.EndObject();
  }
  w.EndArray();
  w.Key("portion");
  str(ComingPortion(day));
  if (!times.empty()) {
    w.Key("times");
    w.RawValue(times.data(), times.size(), rapidjson::kObjectType);
  }
  w.EndObject();
  return std::string(buffer.GetString(), buffer.GetSize()) + '\n';
}

}  // namespace luach
