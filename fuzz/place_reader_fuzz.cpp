// SPDX-License-Identifier: GPL-3.0-or-later
// The place readers: "LAT,LON[,ZONE]" and a city's name. A place read has its numbers in
// range and a zone; the same numbers written again read back the same; a name either
// finds a city or gets three nearest names; a zone found by name is a name of the
// database, never a path that leads out of it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "times/cities.h"
#include "times/place.h"
#include "times/zone.h"

using luach::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto place = luach::ReadPlace(text, "Etc/UTC")) {
    Require(std::fabs(place->latitude) <= 90 && std::fabs(place->longitude) <= 180,
            "a place read is on the earth");
    Require(!place->zone.empty(), "a place read has a zone");
    const auto again = luach::ReadPlace(place->name + "," + place->zone, "Etc/UTC");
    Require(again && again->latitude == place->latitude && again->longitude == place->longitude &&
                again->zone == place->zone,
            "a place's own text reads back the same");
  }
  if (size <= 64) {
    if (const auto zone = luach::Zone::Find(text)) {
      Require(zone->Name() == text && !text.starts_with('/') &&
                  text.find("..") == std::string_view::npos,
              "a zone is found by a database name");
    }
    const auto city = luach::FindCity(text);
    Require(city || luach::NearestCityNames(text).size() == 3, "a refused name gets three names");
  }
  return 0;
}
