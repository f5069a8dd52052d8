// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Gregorian dates in Hebrew words, as the window's title and the day panel write them.
#include <string>
#include <string_view>

#include "core/date.h"

namespace luach {

// "ינואר" to "דצמבר" for 1 to 12; empty otherwise.
std::string_view GregorianMonthName(int month);
// "ראשון" to "שבת" for DayOfWeek 1 (Sunday) to 7.
std::string_view WeekdayName(int dayOfWeek);
// "יום חמישי, 30 בנובמבר 2006".
std::string GregorianDayText(Date d);
// The window's title for the month on show: "לוח – נובמבר 2026". A title bar left empty
// gives screen readers and task switchers nothing to say.
std::string WindowTitle(int month, int year);

}  // namespace luach
