// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The annotation pass: gives every cell of the drawn month its Hebrew day and the
// notes and colours of the rule groups, against the Hebrew year in force.
#include <span>
#include <string_view>

#include "annotate/grid.h"
#include "core/calendar_state.h"
#include "core/date.h"

namespace luach {

// Runs right after a month drawing. `today` is the local date the today tint marks.
void AnnotateGrid(CalendarState& s, Grid& g, const DayMonthYear& today);

// The Hebrew month names as the pass writes them into Text2; rules compare with these.
struct HebrewMonth {
  std::string_view name;
  std::int16_t CalendarState::*length;
};
// The months of a common (12) or leap (13) year in calendar order.
std::span<const HebrewMonth> MonthsOfYear(bool leap);

}  // namespace luach
