// SPDX-License-Identifier: GPL-3.0-or-later
#include "times/place.h"

#include <charconv>
#include <cmath>

namespace luach {

// Turns typed coordinates into a Place, or into nothing. ReadPlace cuts the line at its first two
// commas, has ReadDegrees read both numbers, and checks their range itself. OnIsraelsClock judges
// a place by its zone's name alone.
std::optional<double> ReadDegrees(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // from_chars takes a minus sign but no plus.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
  // from_chars reads "inf" and "nan" as numbers; a NaN would slip past ReadPlace's range check,
  // since fabs(NaN) > 90 is false.
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<Place> ReadPlace(std::string_view text, std::string_view defaultZone) {
  const auto comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const auto rest = text.substr(comma + 1);
  const auto comma2 = rest.find(',');
  const auto latitude = ReadDegrees(text.substr(0, comma));
  const auto longitude = ReadDegrees(rest.substr(0, comma2));
  if (!latitude || !longitude || std::fabs(*latitude) > 90 || std::fabs(*longitude) > 180) {
    return std::nullopt;
  }
  Place place;
  place.name = std::string(text.substr(0, comma)) + "," + std::string(rest.substr(0, comma2));
  place.latitude = *latitude;
  place.longitude = *longitude;
  place.zone =
      std::string(comma2 == std::string_view::npos ? defaultZone : rest.substr(comma2 + 1));
  // "31.7,35.2," has a second comma with nothing after it, so it is refused and does not take
  // defaultZone.
  if (place.zone.empty()) return std::nullopt;
  return place;
}

bool OnIsraelsClock(const Place& place) {
  // tzdata keeps Asia/Tel_Aviv and Israel as links to Asia/Jerusalem.
  return place.zone == "Asia/Jerusalem" || place.zone == "Asia/Tel_Aviv" || place.zone == "Israel";
}

}  // namespace luach
