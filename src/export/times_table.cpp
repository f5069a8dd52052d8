// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/times_table.h"

#include <fmt/compile.h>
#include <fmt/format.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <array>
#include <chrono>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "times/clock_text.h"

namespace luach {

namespace {

constexpr int kSaturday = 7;

// The columns, in order: the JSON key, the text column's name, the time's Hebrew name in a
// day's list, the time, the way its seconds are rounded, whether the day has it (none: every
// day) and the altitude whose crossing it needs, to say why it is missing.
struct Column {
  std::string_view key;
  std::string_view label;
  std::string_view hebrew;
  std::optional<Instant> DayTimes::*time;
  RoundTo rounding;
  bool DayTimes::*has = nullptr;
  SunStays DayTimes::*stays = &DayTimes::sunStays;
};
constexpr std::array<Column, 14> kColumns = {{
    {"dawn", "dawn", "עלות השחר", &DayTimes::dawn, RoundTo::kEarlier, nullptr,
     &DayTimes::twilightStays},  // a fast begins
    {"sunrise", "rise", "זריחה", &DayTimes::sunrise, RoundTo::kLater},
    {"shema_mga", "shemaM", "סוף זמן ק״ש (מג״א)", &DayTimes::shemaMga, RoundTo::kEarlier, nullptr,
     &DayTimes::twilightStays},
    {"shema_gra", "shemaG", "סוף זמן ק״ש (גר״א)", &DayTimes::shemaGra, RoundTo::kEarlier},
    {"prayer_mga", "tfilaM", "סוף זמן תפילה (מג״א)", &DayTimes::prayerMga, RoundTo::kEarlier,
     nullptr, &DayTimes::twilightStays},
    {"prayer_gra", "tfilaG", "סוף זמן תפילה (גר״א)", &DayTimes::prayerGra, RoundTo::kEarlier},
    {"midday", "midday", "חצות היום", &DayTimes::midday, RoundTo::kLater},
    {"mincha", "mincha", "מנחה גדולה", &DayTimes::minchaGedola, RoundTo::kLater},
    {"plag", "plag", "פלג המנחה", &DayTimes::plag, RoundTo::kLater},
    {"sunset", "sunset", "שקיעה", &DayTimes::sunset, RoundTo::kEarlier},
    {"nightfall", "night", "צאת הכוכבים", &DayTimes::nightfall, RoundTo::kLater, nullptr,
     &DayTimes::nightStays},
    // Candles and havdalah need the sunset, and at nightfall (or after a festival) the
    // three stars: the first missing crossing of the two says why.
    {"candles", "candle", "הדלקת נרות", &DayTimes::candleLighting, RoundTo::kEarlier,
     &DayTimes::hasCandles},
    {"havdalah", "havdla", "הבדלה", &DayTimes::havdalah, RoundTo::kLater, &DayTimes::hasHavdalah},
    {"chanukah", "chanuk", "נרות חנוכה", &DayTimes::chanukahCandles, RoundTo::kLater,
     &DayTimes::hasChanukah},
}};

constexpr std::array<std::string_view, 7> kWeekdays = {"Sun", "Mon", "Tue", "Wed",
                                                       "Thu", "Fri", "Sat"};
// On Friday Chanukah's candles are lit with Shabbat's, before the same minute.
RoundTo RoundingOn(const Column& c, Date day) {
  return c.time == &DayTimes::chanukahCandles && DayOfWeek(day) == 6 ? RoundTo::kEarlier
                                                                     : c.rounding;
}

std::string Offset(std::chrono::seconds offset) {
  const long minutes = offset.count() / 60;
  const long a = minutes < 0 ? -minutes : minutes;
  return fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', a / 60, a % 60);
}

// "2024-03-22T17:12:38+02:00": the instant on the zone's clock, with the clock's offset.
std::string IsoInstant(const Zone& zone, Instant t) {
  using namespace std::chrono;
  const WallTime wall = zone.ToWall(t);
  const year_month_day date{floor<days>(wall)};
  const hh_mm_ss clock{wall - floor<days>(wall)};
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}", int(date.year()),
                     unsigned(date.month()), unsigned(date.day()), clock.hours().count(),
                     clock.minutes().count(), clock.seconds().count(), Offset(zone.Offset(t)));
}

// Why a time is missing: the sun stays above or below the altitude it is reckoned from.
std::string_view Reason(const DayTimes& t, SunStays DayTimes::*stays) {
  const bool above = t.*stays == SunStays::kAbove;
  if (stays == &DayTimes::sunStays) {
    return above ? "השמש אינה שוקעת ביום זה" : "השמש אינה זורחת ביום זה";
  }
  if (stays == &DayTimes::twilightStays) {
    return above ? "השמש אינה יורדת 16.1 מעלות מתחת לאופק ביום זה"
                 : "השמש נשארת יותר מ־16.1 מעלות מתחת לאופק כל היום";
  }
  return above ? "השמש אינה יורדת 8.5 מעלות מתחת לאופק ביום זה"
               : "השמש נשארת יותר מ־8.5 מעלות מתחת לאופק כל היום";
}

// One time of a day's list: the table's column, or a fast's beginning or end.
struct Entry {
  std::string_view key;
  std::string_view label;  // Hebrew
  std::optional<Instant> time;
  RoundTo rounding;
  std::string_view reason;  // why the time is missing, if it is
  // A fast's beginning: the day it begins on, and, when that is the evening before, which
  // evening, for a reader who would take the time for the fast day's own.
  std::optional<Date> on;
  std::string_view evening;
};

// The times the day has, in the table's order and with its rounding, the fast's last.
std::vector<Entry> EntriesOf(const DayAtPlace& p) {
  const Date day = p.day.date;
  const DayTimes& t = p.day;
  // The first altitude of `order` that the sun does not cross, for a missing time.
  const auto why = [](const DayTimes& of, std::initializer_list<SunStays DayTimes::*> order) {
    for (SunStays DayTimes::*stays : order) {
      if (of.*stays != SunStays::kCrosses) return Reason(of, stays);
    }
    return std::string_view();
  };
  std::vector<Entry> entries;
  if (t.skipped) return entries;
  for (const Column& c : kColumns) {
    if (c.has && !(t.*c.has)) continue;
    const std::optional<Instant>& time = t.*c.time;
    entries.push_back({c.key,
                       c.hebrew,
                       time,
                       RoundingOn(c, day),
                       time ? std::string_view() : why(t, {c.stays, &DayTimes::nightStays}),
                       std::nullopt,
                       {}});
  }
  if (p.fast) {
    const FastTimes& f = p.fastTimes;
    // A fast begins at dawn, rounded as dawn is, or at the sunset before, as sunset is.
    const bool atDawn = *p.fast == FastStart::kDawn;
    const DayTimes& eve = atDawn ? t : p.eve;
    const Date begins = atDawn ? day : AddDays(-1, day);
    const std::string_view evening = atDawn                           ? std::string_view()
                                     : DayOfWeek(begins) == kSaturday ? "במוצאי שבת"
                                                                      : "בערב הקודם";
    entries.push_back({"fast_begins", "תחילת הצום", f.begins, RoundTo::kEarlier,
                       f.begins
                           ? std::string_view()
                           : why(eve, {atDawn ? &DayTimes::twilightStays : &DayTimes::sunStays}),
                       begins, evening});
    entries.push_back({"fast_ends",
                       "סוף הצום",
                       f.ends,
                       RoundTo::kLater,
                       f.ends ? std::string_view() : why(t, {&DayTimes::nightStays}),
                       std::nullopt,
                       {}});
  }
  return entries;
}

template <typename Writer>
void WritePlace(Writer& w, const TimesOfDay& times) {
  const auto key = [&](std::string_view k) {
    w.Key(k.data(), static_cast<rapidjson::SizeType>(k.size()));
  };
  const auto text = [&](std::string_view s) {
    w.String(s.data(), static_cast<rapidjson::SizeType>(s.size()));
  };
  const Place& p = times.place();
  w.StartObject();
  key("name");
  text(p.name);
  key("hebrewName");
  text(p.hebrewName);
  key("latitude");
  w.Double(p.latitude);
  key("longitude");
  w.Double(p.longitude);
  key("elevation");
  w.Int(p.elevation);
  key("zone");
  text(times.zone().Name());
  key("candleMinutes");
  w.Int(p.candleMinutes);
  key("havdalahMinutes");
  if (const auto minutes = times.options().havdalahMinutes) {
    w.Int(*minutes);
  } else {
    w.Null();
  }
  w.EndObject();
}

}  // namespace

std::string TimesTable::Heading() const {
  const Place& p = times_.place();
  const auto minutes = times_.options().havdalahMinutes;
  const std::string havdalah = minutes ? fmt::format("{} minutes after sunset", *minutes)
                                       : std::string("at nightfall (8.5 degrees)");
  return fmt::format(
      "{} ({:.4f}, {:.4f}, {}): candles {} minutes before sunset, havdalah {}\n"
      "dawn 16.1 degrees; shema, tfila: the latest morning Shema and prayer, M by the Magen "
      "Avraham, G by the Gra; mincha: the earliest afternoon prayer; night: 8.5 degrees\n",
      p.name, p.latitude, p.longitude, times_.zone().Name(), p.candleMinutes, havdalah);
}

std::string TimesTable::Text(int month, int year) const {
  std::string out =
      fmt::format("{} {}\n{:<10} {:<3}", EnglishMonthName(month), year, "date", "day");
  for (const Column& c : kColumns) out += fmt::format(" {:>6}", c.label);
  out += '\n';
  for (int d = 1; d <= DaysInMonth(month, year); ++d) {
    const Date day = MakeDate(year, month, d);
    const DayTimes t = times_.Of(day);
    // The format strings compiled: a year's table is 5,000 of them.
    auto to = std::back_inserter(out);
    fmt::format_to(to, FMT_COMPILE("{:02}/{:02}/{:04} {}"), d, month, year,
                   kWeekdays[DayOfWeek(day) - 1]);
    if (t.skipped) {
      fmt::format_to(to, "  the clock of {} skipped this day: no times\n", times_.zone().Name());
      continue;
    }
    for (const Column& c : kColumns) {
      // Right-aligned in 6 columns after a space: "hh:mm" and "--" are ASCII, so their
      // widths are their sizes.
      const std::string time = ClockText(times_.zone(), t.*c.time, RoundingOn(c, day));
      out.append(7 - time.size(), ' ');
      out += time;
    }
    out += '\n';
  }
  return out;
}

std::string TimesTable::JsonLine(int month, int year) const {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
  const auto key = [&](std::string_view k) {
    w.Key(k.data(), static_cast<rapidjson::SizeType>(k.size()));
  };
  const auto text = [&](std::string_view s) {
    w.String(s.data(), static_cast<rapidjson::SizeType>(s.size()));
  };
  w.StartObject();
  key("month");
  w.Int(month);
  key("year");
  w.Int(year);
  key("place");
  WritePlace(w, times_);
  key("days");
  w.StartArray();
  for (int d = 1; d <= DaysInMonth(month, year); ++d) {
    const Date day = MakeDate(year, month, d);
    const DayTimes t = times_.Of(day);
    w.StartObject();
    key("date");
    text(fmt::format(FMT_COMPILE("{:04}-{:02}-{:02}"), year, month, d));
    key("weekday");
    w.Int(DayOfWeek(day));
    key("utcOffset");
    text(Offset(times_.zone().Offset(times_.zone().StartOfDay(day) + std::chrono::hours(12))));
    // Only a day the clock skipped says so; its times are all null.
    if (t.skipped) {
      key("skipped");
      w.Bool(true);
    }
    for (const Column& c : kColumns) {
      key(c.key);
      if (t.*c.time) {
        text(ClockText(times_.zone(), t.*c.time, RoundingOn(c, day)));
      } else {
        w.Null();
      }
    }
    w.EndObject();
  }
  w.EndArray();
  w.EndObject();
  return std::string(buffer.GetString(), buffer.GetSize()) + '\n';
}

std::string DayTimesText(const DayAtPlace& at) {
  const TimesOfDay& times = at.at;
  const Place& p = times.place();
  // In Hebrew, as the rest of the day is; the numbers stay as the place was given.
  const auto minutes = times.options().havdalahMinutes;
  const std::string havdalah = minutes ? fmt::format("הבדלה {} דקות אחרי השקיעה", *minutes)
                                       : std::string("הבדלה בצאת הכוכבים");
  std::string out = fmt::format(
      "זמני היום: {} ({:.4f}, {:.4f}, {})\n"
      "הדלקת נרות {} דקות לפני השקיעה · {}\n"
      "עלות השחר 16.1 מעלות מתחת לאופק · צאת הכוכבים 8.5 מעלות\n",
      p.hebrewName.empty() ? p.name : p.hebrewName, p.latitude, p.longitude, times.zone().Name(),
      p.candleMinutes, havdalah);
  if (at.day.skipped) {
    out += fmt::format("  היום הזה לא היה בשעון של {}: השעון דילג עליו, ואין לו זמנים\n",
                       times.zone().Name());
  }
  for (const Entry& e : EntriesOf(at)) {
    const std::string shown = e.time             ? ClockText(times.zone(), e.time, e.rounding)
                              : e.reason.empty() ? std::string("--")
                                                 : std::string(e.reason);
    if (e.time && !e.evening.empty()) {
      out += fmt::format("  {}: {} ({})\n", e.label, shown, e.evening);
    } else {
      out += fmt::format("  {}: {}\n", e.label, shown);
    }
  }
  return out;
}

std::string DayTimesJson(const DayAtPlace& at) {
  const TimesOfDay& times = at.at;
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
  const auto key = [&](std::string_view k) {
    w.Key(k.data(), static_cast<rapidjson::SizeType>(k.size()));
  };
  const auto text = [&](std::string_view s) {
    w.String(s.data(), static_cast<rapidjson::SizeType>(s.size()));
  };
  const std::vector<Entry> entries = EntriesOf(at);
  w.StartObject();
  key("place");
  WritePlace(w, times);
  // A day the clock skipped has no times to list.
  if (at.day.skipped) {
    key("skipped");
    w.Bool(true);
  }
  bool missing = false;
  for (const Entry& e : entries) {
    key(e.key);
    if (!e.time) {
      missing = true;
      w.Null();
      continue;
    }
    w.StartObject();
    key("local");
    text(ClockText(times.zone(), e.time, e.rounding));
    key("instant");
    text(IsoInstant(times.zone(), *e.time));
    if (e.on) {
      const DayMonthYear on = Split(*e.on);
      key("date");
      text(fmt::format(FMT_COMPILE("{:04}-{:02}-{:02}"), on.year, on.month, on.day));
    }
    w.EndObject();
  }
  if (missing) {
    key("reasons");
    w.StartObject();
    for (const Entry& e : entries) {
      if (e.time) continue;
      key(e.key);
      text(e.reason);
    }
    w.EndObject();
  }
  w.EndObject();
  return std::string(buffer.GetString(), buffer.GetSize());
}

}  // namespace luach
