// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// luach-cli --times: the place the options name and the months' tables of times.
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "export/ics_module.h"
#include "model/day.h"
#include "times/day_times.h"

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

// The place and its clock that the request names, with its customs; or why not.
std::variant<TimesOfDay, TimesRefusal> TimesFor(const TimesRequest& request);

// The candle lighting and havdalah of the month's days, at the minutes the table shows.
std::vector<TimedEvent> CandleEvents(const TimesOfDay& times, int month, int year);

// The tables of the months (month, year), the place's line first in the text form.
std::variant<std::string, TimesRefusal> TimesOutput(const TimesRequest& request,
                                                    std::span<const std::pair<int, int>> months);

// The day's times at the place the request names, for the day model; or why not.
std::variant<DayTimesSource, TimesRefusal> DayTimesSourceFor(const TimesRequest& request);

// The day's times as --day lists them, the fast's beginning and end on a fast day: lines of
// text, or the JSON object of its "times"; empty for a day built without times.
std::string DayTimesOutput(const Day& day, bool json);

}  // namespace luach
