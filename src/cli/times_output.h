// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// luach-cli --times: the place the options name and the months' tables of times.
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>

namespace luach {

struct TimesRequest {
  std::optional<std::string> city;   // --city NAME
  std::optional<std::string> place;  // --place LAT,LON[,ZONE]
  std::optional<int> havdalahMinutes;
  bool json = false;
};

// A message for a place that cannot be used: an unknown city (with the nearest
// spellings), unreadable coordinates, an unknown zone.
struct TimesRefusal {
  std::string message;
};

// The tables of the months (month, year), the place's line first in the text form.
std::variant<std::string, TimesRefusal> TimesOutput(const TimesRequest& request,
                                                    std::span<const std::pair<int, int>> months);

}  // namespace luach
