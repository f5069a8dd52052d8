// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts a Gregorian month into the grid: day numbers from the weekday of the 1st,
// white cells, today tinted. The Hebrew layer comes after, from the annotation pass.
#include <string>

#include "annotate/grid.h"
#include "core/calendar_state.h"
#include "core/date.h"

namespace luach {

// Draws CurMonth of CurYear; writes FirstOfMonth, the grid, Text1 ("11 / 2006") and Text7.
void Drow_Cal(CalendarState& s, Grid& g, std::string& Text1, std::string& Text7,
              const DayMonthYear& today);

}  // namespace luach
