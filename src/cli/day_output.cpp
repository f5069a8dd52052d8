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

// Reads the DATE given to --day and prints a built day as text or as one JSON object.
// ReadDayArgument tries the ISO form, then D/M/YYYY when there is a slash, then a Hebrew date;
// text that has the shape of one of the first two but names no day gets its reason from WhyNot
// instead of reaching the Hebrew reader. DayText and DayJson walk the same Day, take the portion
// from ComingPortion and put the caller's ready-made times last.
constexpr std::array<std::string_view, 7> kWeekdays = {"ראשון", "שני",  "שלישי", "רביעי",
                                                       "חמישי", "שישי", "שבת"};

// The coming Shabbat's reading by its name: the portion, or the festival read instead.
std::string ComingPortion(const Day& day) {
  // Without a reading the result is empty: DayText then leaves its line out, while DayJson still
  // writes "portion" as an empty string.
  if (!day.reading) return {};
  if (!day.reading->name.empty()) return "פרשת " + std::string(day.reading->name);
  return std::string(day.reading->festival);
}

// "2026-13-45": the shape of an ISO date, whatever its numbers.
bool IsoShaped(std::string_view t) {
  // The length is tested first, so the fixed positions here and the substr calls in
  // ReadDayArgument stay inside the text.
  if (t.size() != 10 || t[4] != '-' || t[7] != '-') return false;
  for (size_t i = 0; i < t.size(); ++i)
    if (i != 4 && i != 7 && (t[i] < '0' || t[i] > '9')) return false;
  return true;
}

// Why the day, month and year typed are no day: the month there is not, or the days the
// month has; a part that is no number says how to write a date.
std::string WhyNot(std::string_view day, std::string_view month, std::string_view year) {
  constexpr std::string_view kForm = "not a date D/M/YYYY";
  int dd = 0, mm = 0, yy = 0;
  for (auto [part, into] : {std::pair{day, &dd}, {month, &mm}, {year, &yy}}) {
    const auto r = std::from_chars(part.data(), part.data() + part.size(), *into);
    // At most four characters keeps the number well inside int, and the end test refuses "12x",
    // where from_chars stops at the x without an error.
    if (part.empty() || part.size() > 4 || r.ec != std::errc() ||
        r.ptr != part.data() + part.size())
      return std::string(kForm);
  }
  // The month is settled before its days are asked for: 45/13/2026 is told there is no month 13,
  // and 30/2/2026 that the month has 28 days.
  if (mm < 1 || mm > 12) return fmt::format("there is no month {}", mm);
  const int days = DaysInMonth(mm, yy);
  if (dd < 1 || dd > days) return fmt::format("{} {} has {} days", EnglishMonthName(mm), yy, days);
  return std::string(kForm);
}

// Strips spaces alone, not tabs; the result is a view into the caller's text, which must outlive
// it.
std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

std::variant<Date, std::string> ReadDayArgument(std::string_view text) {
  std::optional<Date> d = ReadIsoDate(text);
  if (!d && IsoShaped(text)) return WhyNot(text.substr(8, 2), text.substr(5, 2), text.substr(0, 4));
  if (!d && text.find('/') != std::string_view::npos) {
    d = ReadDate(text);
    if (!d) {
      // The first slash is certain here. "5/6" has no second and gets the general form; in
      // "1/2/3/4" the year part is "3/4", which WhyNot refuses as no number.
      const auto first = text.find('/'), second = text.find('/', first + 1);
      if (second == std::string_view::npos) return std::string("not a date D/M/YYYY");
      return WhyNot(text.substr(0, first), text.substr(first + 1, second - first - 1),
                    text.substr(second + 1));
    }
  }
  if (!d) {
    const HebrewDateReading r = ReadHebrewDate(text);
    if (!r.date) return r.error;
    d = ToGregorian(*r.date);
    // A year with two Adars leaves the month open, so neither is picked: the message gives the
    // Gregorian date of both, d being the first.
    if (r.adarII)
      return fmt::format("{} has two Adars: write אדר א׳ ({}) or אדר ב׳ ({})", r.date->year,
                         DateText(*d), DateText(*ToGregorian(*r.adarII)));
  }
  // Checked after all three readers, so a day returned from here is within the calendar whichever
  // way it was typed.
  if (!IsShownDay(*d))
    return fmt::format("the calendar's days run from {} to {}", DateText(FirstShownDay()),
                       DateText(LastShownDay()));
  return *d;
}

std::string DayText(const Day& day, std::string_view times) {
  const Date d = day.date;
  // DayOfWeek counts from 1 for Sunday to 7 for Shabbat, hence the step down to the table's index;
  // DayJson writes the same number unchanged.
  std::string t =
      fmt::format("יום {}, {}\n", kWeekdays[static_cast<size_t>(DayOfWeek(d) - 1)], DateText(d));
  // The day must carry its Hebrew date, which is read without a test here and in DayJson.
  t += FormatHebrewDate(*day.hebrew);
  t += '\n';
  // Whose days they are, said on every day: the place may have chosen them.
  t += day.diaspora ? "ימי חוץ לארץ\n" : "ימי ארץ ישראל\n";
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
    // The length goes along because a string_view need not end in a null character.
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
  // Each pass takes one line and steps over its line feed: "a\nb" gives "a" and "b", and "a\n"
  // gives "a" and an empty string. An empty note gives an empty array.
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
  // The user's dates share the array and the first five keys with the calendar's items, so a
  // reader can treat both alike and tell them apart by "kind".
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
    // RawValue copies the text in as it stands, so times must already be a complete JSON object.
    w.RawValue(times.data(), times.size(), rapidjson::kObjectType);
  }
  w.EndObject();
  return std::string(buffer.GetString(), buffer.GetSize()) + '\n';
}

}  // namespace luach
