// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/times_table.h"

#include <fmt/compile.h>
#include <fmt/format.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <array>
#include <chrono>
#include <iterator>
#include <optional>
#include <string_view>

#include "times/clock_text.h"

namespace luach {

namespace {

// The columns, in order: the JSON key, the text column's name, the time, and the way
// its seconds are rounded.
struct Column {
  std::string_view key;
  std::string_view label;
  std::optional<Instant> DayTimes::*time;
  RoundTo rounding;
};
constexpr std::array<Column, 14> kColumns = {{
    {"dawn", "dawn", &DayTimes::dawn, RoundTo::kEarlier},  // a fast begins
    {"sunrise", "rise", &DayTimes::sunrise, RoundTo::kLater},
    {"shema_mga", "shemaM", &DayTimes::shemaMga, RoundTo::kEarlier},
    {"shema_gra", "shemaG", &DayTimes::shemaGra, RoundTo::kEarlier},
    {"prayer_mga", "tfilaM", &DayTimes::prayerMga, RoundTo::kEarlier},
    {"prayer_gra", "tfilaG", &DayTimes::prayerGra, RoundTo::kEarlier},
    {"midday", "midday", &DayTimes::midday, RoundTo::kLater},
    {"mincha", "mincha", &DayTimes::minchaGedola, RoundTo::kLater},
    {"plag", "plag", &DayTimes::plag, RoundTo::kLater},
    {"sunset", "sunset", &DayTimes::sunset, RoundTo::kEarlier},
    {"nightfall", "night", &DayTimes::nightfall, RoundTo::kLater},
    {"candles", "candle", &DayTimes::candleLighting, RoundTo::kEarlier},
    {"havdalah", "havdla", &DayTimes::havdalah, RoundTo::kLater},
    {"chanukah", "chanuk", &DayTimes::chanukahCandles, RoundTo::kLater},
}};

constexpr std::array<std::string_view, 7> kWeekdays = {"Sun", "Mon", "Tue", "Wed",
                                                       "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// On Friday Chanukah's candles are lit with Shabbat's, before the same minute.
RoundTo RoundingOn(const Column& c, Date day) {
  return c.time == &DayTimes::chanukahCandles && DayOfWeek(day) == 6 ? RoundTo::kEarlier : c.rounding;
}

int DaysIn(int month, int year) {
  using namespace std::chrono;
  return static_cast<int>(unsigned(year_month_day_last(std::chrono::year(year) / std::chrono::month(month) / last).day()));
}

std::string Offset(std::chrono::seconds offset) {
  const long minutes = offset.count() / 60;
  const long a = minutes < 0 ? -minutes : minutes;
  return fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', a / 60, a % 60);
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
  std::string out = fmt::format("{} {}\n{:<10} {:<3}", kMonths[month - 1], year, "date", "day");
  for (const Column& c : kColumns) out += fmt::format(" {:>6}", c.label);
  out += '\n';
  for (int d = 1; d <= DaysIn(month, year); ++d) {
    const Date day = MakeDate(year, month, d);
    const DayTimes t = times_.Of(day);
    // The format strings compiled: a year's table is 5,000 of them.
    auto to = std::back_inserter(out);
    fmt::format_to(to, FMT_COMPILE("{:02}/{:02}/{:04} {}"), d, month, year, kWeekdays[DayOfWeek(day) - 1]);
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
  const auto key = [&](std::string_view k) { w.Key(k.data(), static_cast<rapidjson::SizeType>(k.size())); };
  const auto text = [&](std::string_view s) { w.String(s.data(), static_cast<rapidjson::SizeType>(s.size())); };
  const Place& p = times_.place();
  w.StartObject();
  key("month");
  w.Int(month);
  key("year");
  w.Int(year);
  key("place");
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
  text(times_.zone().Name());
  key("candleMinutes");
  w.Int(p.candleMinutes);
  key("havdalahMinutes");
  if (const auto minutes = times_.options().havdalahMinutes) {
    w.Int(*minutes);
  } else {
    w.Null();
  }
  w.EndObject();
  key("days");
  w.StartArray();
  for (int d = 1; d <= DaysIn(month, year); ++d) {
    const Date day = MakeDate(year, month, d);
    const DayTimes t = times_.Of(day);
    w.StartObject();
    key("date");
    text(fmt::format(FMT_COMPILE("{:04}-{:02}-{:02}"), year, month, d));
    key("weekday");
    w.Int(DayOfWeek(day));
    key("utcOffset");
    text(Offset(times_.zone().Offset(times_.zone().StartOfDay(day) + std::chrono::hours(12))));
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

}  // namespace luach
