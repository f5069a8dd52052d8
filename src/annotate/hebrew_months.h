// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Hebrew months as the annotation pass writes their names into Text2.
#include <cstdint>
#include <span>
#include <string_view>

#include "core/calendar_state.h"

namespace luach {

// A month's name as the grid writes it and the state member that holds its length.
struct HebrewMonth {
  std::string_view name;
  std::int16_t CalendarState::*length;
};
// The months of a common (12) or leap (13) year in calendar order.
std::span<const HebrewMonth> MonthsOfYear(bool leap);

// Whether a cell's note is only the name of its Hebrew month (the note of a day
// that no rule marks).
bool IsMonthName(std::string_view note);

}  // namespace luach
