// SPDX-License-Identifier: GPL-3.0-or-later
#include "times/sun.h"

#include <libnova/precession.h>
#include <libnova/rise_set.h>
#include <libnova/solar.h>

#include <cassert>
#include <cmath>
#include <map>
#include <mutex>

namespace luach {

namespace {

constexpr double kUnixEpochJd = 2440587.5;
constexpr double kSecondsPerDay = 86400.0;

double JulianDay(Instant t) {
  return kUnixEpochJd + static_cast<double>(t.time_since_epoch().count()) / kSecondsPerDay;
}

Instant InstantOf(double jd) {
  return Instant{std::chrono::seconds{std::llround((jd - kUnixEpochJd) * kSecondsPerDay)}};
}

// libnova calls the place function without a context; the search runs on one thread at
// a time per Sun, and this names the Sun whose search is running.
thread_local const Sun* searching = nullptr;

}  // namespace

void SunPlaceForLibnova(double jd, ln_equ_posn* place) {
  assert(searching != nullptr);
  searching->PlaceAt(jd, place);
}

Sun::Sun(double latitude, double longitude, long sampleDays)
    : latitude_(latitude), longitude_(longitude), sampleDays_(sampleDays < 1 ? 1 : sampleDays) {}

Sun::Sample Sun::SampleOf(long day) {
  static std::mutex guard;
  static std::map<long, Sample> samples;
  const std::lock_guard lock(guard);
  auto found = samples.find(day);
  if (found != samples.end()) return found->second;
  const double jd = static_cast<double>(day) + 0.5;
  ln_equ_posn j2000{};
  ln_get_solar_equ_coords(jd, &j2000);
  // libnova 0.16 gives the sun's place against the equinox of J2000, and its rise and
  // set search takes it as it comes: without precession to the equinox of the date the
  // times drift by 3.4 seconds a year (80 seconds by 2024).
  ln_equ_posn ofDate{};
  ln_get_equ_prec(&j2000, jd, &ofDate);
  return samples.emplace(day, Sample{ofDate.ra, ofDate.dec}).first->second;
}

void Sun::PlaceAt(double jd, ln_equ_posn* place) const {
  // Samples at days d0 - h, d0, d0 + h, d0 + 2h around jd (days counted from JD 0h UT).
  const double x = (jd - 0.5) / static_cast<double>(sampleDays_);
  const long k = static_cast<long>(std::floor(x));
  const double u = x - static_cast<double>(k);  // 0 <= u < 1 between samples 1 and 2
  double* const ra = windowRa_;
  double* const dec = windowDec_;
  if (k != windowStart_) {
    for (int i = 0; i < 4; ++i) {
      const Sample s = SampleOf((k - 1 + i) * sampleDays_);
      ra[i] = s.rightAscension;
      dec[i] = s.declination;
      // Right ascension runs on through 360 degrees: unwrap it against the first sample.
      while (ra[i] < ra[0] - 180) ra[i] += 360;
      while (ra[i] > ra[0] + 180) ra[i] -= 360;
    }
    windowStart_ = k;
  }
  // Lagrange weights for nodes -1, 0, 1, 2 at u.
  const double w[4] = {-u * (u - 1) * (u - 2) / 6, (u + 1) * (u - 1) * (u - 2) / 2,
                       -(u + 1) * u * (u - 2) / 2, (u + 1) * u * (u - 1) / 6};
  double r = 0;
  double d = 0;
  for (int i = 0; i < 4; ++i) {
    r += w[i] * ra[i];
    d += w[i] * dec[i];
  }
  place->ra = std::fmod(r + 720, 360);
  place->dec = d;
}

SunCrossings Sun::Crossings(Instant from, double altitude) const {
  ln_lnlat_posn observer{longitude_, latitude_};
  ln_rst_time rst{};
  searching = this;
  // 0: it rises and sets; 1: above the altitude all day; -1: below it all day.
  const int kind =
      ln_get_body_rst_horizon(JulianDay(from), &observer, SunPlaceForLibnova, altitude, &rst);
  searching = nullptr;
  SunCrossings crossings;
  if (kind == 0) {
    crossings.rise = InstantOf(rst.rise);
    crossings.set = InstantOf(rst.set);
    crossings.transit = InstantOf(rst.transit);
  } else {
    crossings.stays = kind > 0 ? SunStays::kAbove : SunStays::kBelow;
  }
  return crossings;
}

}  // namespace luach
