// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The times of a day at a place: dawn to nightfall, the latest times for the morning
// Shema and prayer, candle lighting and havdalah, a fast's start and end.
#include <optional>

#include "core/date.h"
#include "times/place.h"
#include "times/sun.h"
#include "times/zone.h"

namespace luach {

struct TimesOptions {
  // Havdalah this many minutes after sunset; none: at nightfall (three stars, 8.5 degrees).
  std::optional<int> havdalahMinutes;
};

// Each time is an instant; it is missing where the sun does not reach its altitude that
// day (far north in summer or winter) or where the day has no such time (no candles on a
// Tuesday).
struct DayTimes {
  Date date;
  // The place's clock jumped over the whole day (Pacific/Apia, 30 December 2011): it has no
  // times, and no candles or havdalah of its own, for no hour of it was ever shown there.
  bool skipped = false;
  std::optional<Instant> dawn;  // 16.1 degrees below the horizon
  std::optional<Instant> sunrise;
  std::optional<Instant>
      shemaMga;  // latest morning Shema, Magen Avraham: 3 of 12 hours from dawn to dusk at 16.1
  std::optional<Instant> shemaGra;   // by the Gra: 3 of 12 hours from sunrise to sunset
  std::optional<Instant> prayerMga;  // latest morning prayer: 4 such hours
  std::optional<Instant> prayerGra;
  std::optional<Instant> midday;  // the sun at its highest
  std::optional<Instant>
      minchaGedola;  // earliest afternoon prayer: 6.5 hours, at least 30 minutes past midday
  std::optional<Instant> plag;  // plag hamincha: 10.75 hours
  std::optional<Instant> sunset;
  std::optional<Instant> nightfall;        // three stars: 8.5 degrees below
  std::optional<Instant> candleLighting;   // Fridays and festival eves
  std::optional<Instant> havdalah;         // the end of Shabbat or of a festival
  std::optional<Instant> chanukahCandles;  // the evenings of Chanukah
  // What the day has, whatever the sun does: candles (a Friday, a festival's eve), havdalah
  // (the end of Shabbat or a festival), Chanukah's candles.
  bool hasCandles = false;
  bool hasHavdalah = false;
  bool hasChanukah = false;
  // Why a time is missing where the sun stays above or below its altitude all day: at
  // sunrise's, at dawn's (16.1 degrees) and at nightfall's (8.5 degrees).
  SunStays sunStays = SunStays::kCrosses;
  SunStays twilightStays = SunStays::kCrosses;
  SunStays nightStays = SunStays::kCrosses;
};

// When a fast day begins: at dawn, or at sunset of the day before (Yom Kippur, Tisha B'Av).
enum class FastStart { kDawn, kSunsetBefore };

struct FastTimes {
  std::optional<Instant> begins;
  std::optional<Instant> ends;  // nightfall
};

class TimesOfDay {
 public:
  TimesOfDay(Place place, Zone zone, TimesOptions options = {});

  DayTimes Of(Date day) const;
  FastTimes Fast(Date day, FastStart start) const;

  const Place& place() const { return place_; }
  const Zone& zone() const { return zone_; }
  const TimesOptions& options() const { return options_; }

 private:
  struct Sky {
    SunCrossings sun;        // sunrise and sunset
    SunCrossings twilight;   // 16.1 degrees
    SunCrossings nightfall;  // 8.5 degrees
  };
  Sky SkyOf(Date day) const;
  std::optional<Instant> EndOfRest(const Sky& sky) const;

  Place place_;
  Zone zone_;
  TimesOptions options_;
  Sun sun_;
};

}  // namespace luach
