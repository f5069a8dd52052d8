// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Israel's days set by law, as data: each day's date, the first year it was kept and
// where it moves off the weekdays the law keeps it from.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "almanac/hebrew_date.h"

namespace luach {

// Days to move, indexed by the weekday of the own date (0 Sunday .. 6 Saturday).
using WeekdayMoves = std::array<std::int8_t, 7>;

struct ModernDay {
  std::string_view id;          // a stable key: "yom-haatzmaut"
  std::string_view name;        // the day's Hebrew name
  std::string_view gridPhrase;  // the grid's note line for it, empty when the grid has none
  HebMonth month;               // the own date; Adar is never one
  int day;
  int firstYear;       // the first Hebrew year it was kept
  WeekdayMoves moves;  // from firstYear
  int laterYear = 0;   // from this year on, `laterMoves` hold instead (0: never)
  WeekdayMoves laterMoves{};
};

// Every modern day, in calendar order.
std::span<const ModernDay> ModernDays();
// The day on which `d` is kept in the year, or nothing before its first year.
std::optional<Date> KeptOn(const ModernDay& d, const HebrewYearCalendar& year);

}  // namespace luach
