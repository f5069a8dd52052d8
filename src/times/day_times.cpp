// SPDX-License-Identifier: GPL-3.0-or-later
#include "times/day_times.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "times/festivals.h"

namespace luach {

namespace {

constexpr int kFriday = 6;
constexpr int kSaturday = 7;

// `hours` of the twelve equal hours from `start` to `end`, counted from `start`.
std::optional<Instant> HoursInto(const std::optional<Instant>& start,
                                 const std::optional<Instant>& end, double hours) {
  if (!start || !end) return std::nullopt;
  const double seconds = static_cast<double>((*end - *start).count()) * hours / 12.0;
  return *start + std::chrono::seconds{std::llround(seconds)};
}

std::optional<Instant> Shifted(const std::optional<Instant>& t, int minutes) {
  if (!t) return std::nullopt;
  return *t + std::chrono::minutes{minutes};
}

}  // namespace

TimesOfDay::TimesOfDay(Place place, Zone zone, TimesOptions options)
    : place_(std::move(place)),
      zone_(std::move(zone)),
      options_(options),
      sun_(place_.latitude, place_.longitude) {}

TimesOfDay::Sky TimesOfDay::SkyOf(Date day) const {
  const Instant midnight = zone_.StartOfDay(day);
  return {sun_.Crossings(midnight, kSunriseAltitude), sun_.Crossings(midnight, kDawnAltitude),
          sun_.Crossings(midnight, kNightfallAltitude)};
}

std::optional<Instant> TimesOfDay::EndOfRest(const Sky& sky) const {
  if (options_.havdalahMinutes) return Shifted(sky.sun.set, *options_.havdalahMinutes);
  return sky.nightfall.set;
}

DayTimes TimesOfDay::Of(Date day) const {
  DayTimes t;
  t.date = day;
  // The sun of a day the clock skipped is the next day's, which would print the next day's
  // times under this day's date.
  if (zone_.Skips(day)) {
    t.skipped = true;
    return t;
  }
  const Sky sky = SkyOf(day);
  t.dawn = sky.twilight.rise;
  t.sunrise = sky.sun.rise;
  t.sunset = sky.sun.set;
  t.nightfall = sky.nightfall.set;
  t.midday = sky.sun.transit;
  t.sunStays = sky.sun.stays;
  t.twilightStays = sky.twilight.stays;
  t.nightStays = sky.nightfall.stays;
  t.shemaGra = HoursInto(t.sunrise, t.sunset, 3);
  t.prayerGra = HoursInto(t.sunrise, t.sunset, 4);
  // Half an hour of the day past midday, but never less than half an hour of the clock:
  // in winter, when the day's hours are short, the clock's half hour decides.
  t.minchaGedola = HoursInto(t.sunrise, t.sunset, 6.5);
  if (t.minchaGedola && t.midday) {
    t.minchaGedola = std::max(*t.minchaGedola, *t.midday + std::chrono::minutes(30));
  }
  t.plag = HoursInto(t.sunrise, t.sunset, 10.75);
  t.shemaMga = HoursInto(t.dawn, sky.twilight.set, 3);
  t.prayerMga = HoursInto(t.dawn, sky.twilight.set, 4);

  const int weekday = DayOfWeek(day);
  const bool restToday = weekday == kSaturday || IsFestival(day);
  const bool restTomorrow = weekday == kFriday || IsFestivalEve(day);
  t.hasCandles = restTomorrow;
  t.hasHavdalah = restToday && !restTomorrow;
  t.hasChanukah = IsChanukahEve(day);
  if (restTomorrow) {
    // Before sunset, also on a festival that Shabbat follows; from Shabbat or a festival
    // into a festival, only once the day has ended.
    t.candleLighting =
        restToday && weekday != kFriday ? EndOfRest(sky) : Shifted(t.sunset, -place_.candleMinutes);
  } else if (restToday) {
    t.havdalah = EndOfRest(sky);
  }
  if (t.hasChanukah) {
    // On Friday before the Shabbat candles, on Saturday after havdalah.
    t.chanukahCandles = weekday == kFriday     ? t.candleLighting
                        : weekday == kSaturday ? EndOfRest(sky)
                                               : t.sunset;
  }
  return t;
}

FastTimes TimesOfDay::Fast(Date day, FastStart start) const {
  FastTimes fast;
  if (zone_.Skips(day)) return fast;
  const Sky sky = SkyOf(day);
  fast.ends = sky.nightfall.set;
  fast.begins = start == FastStart::kDawn ? sky.twilight.rise : SkyOf(AddDays(-1, day)).sun.set;
  return fast;
}

}  // namespace luach
