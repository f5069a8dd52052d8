// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the times of the day are reckoned: a point on the earth and the time zone whose
// clock the times are told in.
#include <optional>
#include <string>
#include <string_view>

namespace luach {

struct Place {
  std::string name;        // as shown: a city's English name, or the coordinates typed
  std::string hebrewName;  // the city's Hebrew name; empty for a typed place
  double latitude = 0;     // degrees, north positive
  double longitude = 0;    // degrees, east positive
  int elevation = 0;       // metres above sea level, roughly, the town's centre
  std::string zone;        // a tz database name: "Asia/Jerusalem"
  int candleMinutes = 20;  // candle lighting this many minutes before sunset
};

// Reads "LAT,LON" or "LAT,LON,ZONE" (degrees as decimals, north and east positive); a
// place without a zone takes `defaultZone`. Nothing when a number is missing or out of
// range; whether the zone exists is the time-zone library's question, not this one's.
std::optional<Place> ReadPlace(std::string_view text, std::string_view defaultZone);
// Whether the place keeps Israel's clock (Asia/Jerusalem, or one of its old names), as
// every city of the list does: such a place keeps Israel's festivals, any other the diaspora's.
bool OnIsraelsClock(const Place& place);
// One number of degrees as ReadPlace reads each: a decimal with an optional sign and blanks
// around it ("31.78", "-74.01"); nothing for "31.78x", "31,78" or "". Its range is the caller's.
std::optional<double> ReadDegrees(std::string_view text);

}  // namespace luach
