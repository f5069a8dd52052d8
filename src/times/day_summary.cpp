// SPDX-License-Identifier: GPL-3.0-or-later
#include "times/day_summary.h"

#include <chrono>

#include "almanac/hebrew_date.h"
#include "times/clock_text.h"

namespace luach {

namespace {

constexpr int kFriday = 6;

// "ט״ז בשבט": the Hebrew day and month, without the year.
std::string DayAndMonth(Date d) {
  const auto h = ToHebrew(d);
  if (!h) return {};
  return NumeralWithGershayim(h->day) + " ב" + std::string(HebMonthName(h->month));
}

}  // namespace

std::string DaySummary(const TimesOfDay& times, Date day, Instant now) {
  const Zone& zone = times.zone();
  const DayTimes t = times.Of(day);
  std::string out = "זריחה " + ClockText(zone, t.sunrise, RoundTo::kLater) + " · שקיעה " +
                    ClockText(zone, t.sunset, RoundTo::kEarlier);
  // The Shabbat of this week: from Sunday to Friday the coming one, on Shabbat itself today's.
  const int weekday = DayOfWeek(day);
  const Date friday = weekday == 7 ? AddDays(-1, day) : AddDays(kFriday - weekday, day);
  const DayTimes eve = times.Of(friday), shabbat = times.Of(AddDays(1, friday));
  out += "\nשבת: הדלקת נרות " + ClockText(zone, eve.candleLighting, RoundTo::kEarlier) +
         " · הבדלה " + ClockText(zone, shabbat.havdalah, RoundTo::kLater);
  // After sunset the next Hebrew date has begun: its evening ("אור ל־").
  if (t.sunset && now >= *t.sunset && now < zone.StartOfDay(AddDays(1, day))) {
    const std::string next = DayAndMonth(AddDays(1, day));
    if (!next.empty()) out += "\nאור ל־" + next;
  }
  return out;
}

std::optional<Instant> NextSummaryChange(const TimesOfDay& times, Date day, Instant now) {
  const DayTimes t = times.Of(day);
  if (!t.sunset) return std::nullopt;
  if (now < *t.sunset) return *t.sunset;
  const Instant end = times.zone().StartOfDay(AddDays(1, day));
  if (now < end) return end;
  return std::nullopt;
}

}  // namespace luach
