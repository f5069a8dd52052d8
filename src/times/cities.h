// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Israeli cities a place can be chosen from by name, each with its candle-lighting
// custom: Jerusalem 40 minutes before sunset, Haifa 30, the rest of the country 20.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "times/place.h"

namespace luach {

struct City {
  std::string_view name;        // English, as commonly spelled
  std::string_view otherNames;  // further spellings, separated by '|'; may be empty
  std::string_view hebrewName;
  int latitudeDegrees, latitudeMinutes;    // north
  int longitudeDegrees, longitudeMinutes;  // east
  int elevation;                           // metres, the town's centre, roughly
  int candleMinutes;
};

// Every city, in the order of their English names.
std::span<const City> Cities();
// The city called `name` in any of its spellings (English ones without regard to case);
// nothing when no city has that name.
std::optional<Place> FindCity(std::string_view name);
// Up to `count` names of cities spelled most like `name`, the nearest first: what a
// refusal offers instead.
std::vector<std::string> NearestCityNames(std::string_view name, std::size_t count = 3);
// Jerusalem, the place when none is chosen.
Place DefaultPlace();

}  // namespace luach
