// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Hebrew months as the annotation pass writes their names into Text2.
#include <cstdint>
#include <span>
#include <string_view>

#include "core/calendar_state.h"
#include "core/hebrew_month.h"

namespace luach {

// A month's name as the grid writes it, the state member that holds its length and the
// month it is.
struct HebrewMonth {
  std::string_view name;
  std::int16_t CalendarState::*length;
  HebMonth month;
};
// The months of a common (12) or leap (13) year in calendar order.
std::span<const HebrewMonth> MonthsOfYear(bool leap);
// The name the grid writes for a month: "אדר א" for Adar I.
std::string_view GridMonthName(HebMonth m);

// Whether a cell's note is only the name of its Hebrew month (the note of a day
// that no rule marks).
bool IsMonthName(std::string_view note);

}  // namespace luach
