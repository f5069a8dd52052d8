// SPDX-License-Identifier: GPL-3.0-or-later
#include "times/day_summary.h"

#include <chrono>

#include "almanac/hebrew_date.h"
#include "times/clock_text.h"

namespace luach {

namespace {

// "ט״ז בשבט": the Hebrew day and month, without the year.
std::string DayAndMonth(Date d) {
  const auto h = ToHebrew(d);
  if (!h) return {};
  return NumeralWithGershayim(h->day) + " ב" + std::string(HebMonthName(h->month));
}

}  // namespace

std::string DaySummary(const DayAtPlace& p, Instant now) {
  const Zone& zone = p.at.zone();
  const DayTimes& t = p.day;
  const Date day = t.date;
  if (t.skipped) return "השעון של " + std::string(zone.Name()) + " דילג על היום הזה: אין לו זמנים";
  std::string out = "זריחה " + ClockText(zone, t.sunrise, RoundTo::kLater) + " · שקיעה " +
                    ClockText(zone, t.sunset, RoundTo::kEarlier);
  out += "\nשבת: הדלקת נרות " + ClockText(zone, p.friday.candleLighting, RoundTo::kEarlier) +
         " · הבדלה " + ClockText(zone, p.saturday.havdalah, RoundTo::kLater);
  // A festival's own candles and havdalah, on the days the Shabbat line leaves out: its eve
  // on any day but Friday, its end on any day but Saturday.
  const int weekday = DayOfWeek(day);
  if (t.hasCandles && weekday != 6)
    out += "\nהדלקת נרות החג " + ClockText(zone, t.candleLighting, RoundTo::kEarlier);
  if (t.hasHavdalah && weekday != 7)
    out += "\nהבדלה בצאת החג " + ClockText(zone, t.havdalah, RoundTo::kLater);
  // After sunset the next Hebrew date has begun: its evening ("אור ל־").
  if (t.sunset && now >= *t.sunset && now < zone.StartOfDay(AddDays(1, day))) {
    const std::string next = DayAndMonth(AddDays(1, day));
    if (!next.empty()) out += "\nאור ל־" + next;
  }
  return out;
}

std::optional<Instant> NextSummaryChange(const DayAtPlace& p, Instant now) {
  const DayTimes& t = p.day;
  if (!t.sunset) return std::nullopt;
  if (now < *t.sunset) return *t.sunset;
  const Instant end = p.at.zone().StartOfDay(AddDays(1, t.date));
  if (now < end) return end;
  return std::nullopt;
}

}  // namespace luach
