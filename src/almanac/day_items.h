// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The day's items: everything the calendar knows about a day beyond the grid's note,
// and the grid's own festivals beside them, each with a kind, a Hebrew name and whether
// the grid's note already shows it. The window's day panel, luach-cli, JSON and
// iCalendar all read this one list.
#include <string_view>
#include <vector>

#include "almanac/day_item.h"
#include "core/date.h"

namespace luach {

// The items of a day of the span, in a fixed order (festivals and fasts, Rosh Chodesh,
// the lesser and modern days, the Omer, the Shabbat's items); empty outside the span.
// `gridNote` is the note the grid gives the day (its lines separated by LF); each item
// is marked shown when one of its lines, without blanks around it, is the item's phrase.
std::vector<DayItem> DayItems(Date d, const AlmanacOptions& options,
                              std::string_view gridNote = {});

}  // namespace luach
