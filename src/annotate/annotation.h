// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The annotation pass: gives every cell of the drawn month its Hebrew day and the
// notes and colours of the rule groups, against the Hebrew year in force.
#include "annotate/grid.h"
#include "core/calendar_state.h"
#include "core/date.h"

namespace luach {

// Runs right after a month drawing. `today` is the local date the today tint marks. With
// `diaspora` the festivals are those kept outside Israel: their second days, Chol HaMoed
// counted from the day after the second and Isru Chag after the last day.
void AnnotateGrid(CalendarState& s, Grid& g, const DayMonthYear& today, bool diaspora = false);

}  // namespace luach
