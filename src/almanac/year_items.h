// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every item of a Hebrew year with its date: the list from which the day's items are read.
#include <vector>

#include "almanac/day_items.h"
#include "almanac/hebrew_date.h"
#include "core/date.h"

namespace luach {

// A day's item with its date, as a year's list holds it; not yet matched to a grid note.
struct DatedItem {
  Date date;
  DayItem item;
};

// The items of every day of a Hebrew year, by date and, within a day, in a fixed order:
// festivals and fasts, Rosh Chodesh, Purim Meshulash, the modern days, the Omer, the
// Shabbat's blessing of the month and molad, its portion.
std::vector<DatedItem> YearItems(const HebrewYearCalendar& y, const AlmanacOptions& o);

}  // namespace luach
