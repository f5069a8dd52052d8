// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sun over a point of the earth, from libnova: when it crosses a given altitude on
// the way up and on the way down, and when it stands highest.
#include <cstdint>
#include <limits>
#include <optional>

#include "times/zone.h"

struct ln_equ_posn;

namespace luach {

// The altitudes the day's times are reckoned from, in degrees (negative below the
// horizon). Sunrise and sunset are the upper edge of the sun on a sea-level horizon,
// with the usual refraction: 50 minutes of arc below.
inline constexpr double kSunriseAltitude = -0.8333;
inline constexpr double kDawnAltitude = -16.1;  // dawn, and the end of the day of the Magen Avraham
inline constexpr double kNightfallAltitude = -8.5;  // three stars seen

// Days between the computed places of the sun that the others are interpolated from.
inline constexpr long kSunSampleDays = 12;

// Whether the sun crosses an altitude that day, or stays above or below it all day (far
// north in summer or in winter).
enum class SunStays : std::uint8_t { kCrosses, kAbove, kBelow };

struct SunCrossings {
  std::optional<Instant> rise;  // none when the sun stays above or below all day
  std::optional<Instant> set;
  std::optional<Instant> transit;  // the sun at its highest; libnova gives it only with the two
  SunStays stays = SunStays::kCrosses;
};

class Sun {
 public:
  // `sampleDays`: the days between computed places of the sun (see below); 1 computes
  // one for every day.
  Sun(double latitude, double longitude, long sampleDays = kSunSampleDays);

  // The crossings of `altitude` in the 24 hours from `from` (a local midnight).
  SunCrossings Crossings(Instant from, double altitude) const;

 private:
  // libnova's rise and set search asks for the sun's place at three times a day apart.
  // Its VSOP87 sun is the bulk of the cost (70 microseconds a place), so the place is
  // computed at 0h UT every sampleDays days and read between those samples by cubic
  // interpolation; the samples do not depend on the place and are kept for the run,
  // keyed by their day.
  friend void SunPlaceForLibnova(double jd, ln_equ_posn* place);
  void PlaceAt(double jd, ln_equ_posn* place) const;
  struct Sample {
    double rightAscension;  // degrees
    double declination;     // degrees
  };
  static Sample SampleOf(long day);  // day: from JD 0h UT

  double latitude_;
  double longitude_;
  long sampleDays_;
  // The four samples around the place last asked for, right ascension unwrapped against
  // the first: a day's search asks for places within one interval, and a year's within
  // thirty, so the shared samples are looked up once an interval. The search runs on one
  // thread at a time per Sun (see SunPlaceForLibnova), which is what makes it safe.
  mutable long windowStart_ = std::numeric_limits<long>::min();  // k of samples k - 1 .. k + 2
  mutable double windowRa_[4] = {};
  mutable double windowDec_[4] = {};
};

}  // namespace luach
