// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The places tests reckon times at, one call each:
//   PlaceAt("69.65,18.96,Europe/Oslo")      a typed place, as the settings and --place take it
//   TimesAt("51.5,-0.12,Europe/London")      its times of the day, on its own zone's clock
//   TimesAt(*FindCity("Haifa"), options)    a city's
//   JerusalemTimes()                         the default place's
// A place or zone that does not read ends the test with an exception, not undefined
// behaviour.
#include <string_view>

#include "times/cities.h"
#include "times/day_times.h"
#include "times/place.h"
#include "times/zone.h"

namespace luach {

inline Place PlaceAt(std::string_view text) { return ReadPlace(text, "").value(); }
inline Zone ZoneOf(const Place& place) { return Zone::Find(place.zone).value(); }

inline TimesOfDay TimesAt(const Place& place, TimesOptions options = {}) {
  return TimesOfDay(place, ZoneOf(place), options);
}
inline TimesOfDay TimesAt(std::string_view text, TimesOptions options = {}) {
  return TimesAt(PlaceAt(text), options);
}
inline TimesOfDay JerusalemTimes(TimesOptions options = {}) {
  return TimesAt(DefaultPlace(), options);
}

}  // namespace luach
