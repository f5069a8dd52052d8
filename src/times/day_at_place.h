// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A day's times at a place, with those its printers show beside the day's own: the
// coming Shabbat's candle lighting and havdalah, and a fast's beginning and end.
#include <optional>
#include <vector>

#include "almanac/day_items.h"
#include "core/date.h"
#include "times/day_times.h"

namespace luach {

struct DayAtPlace {
  TimesOfDay at;                  // the place, its clock and its customs
  DayTimes day;                   // the day's own times
  DayTimes friday, saturday;      // the coming Shabbat's eve and day (this week's on Shabbat)
  std::optional<FastStart> fast;  // how the day's fast begins, on a fast day
  FastTimes fastTimes;            // its beginning and end, on a fast day
  DayTimes eve;                   // the day before, for a fast that begins at its sunset
};

// The times of `day` at `at`; `items`, the day's items, say whether it is a fast: Yom Kippur
// and Tisha B'Av begin at the sunset before, the other fasts at dawn. The fasts fall on the
// same days in Israel and abroad.
DayAtPlace DayAt(const TimesOfDay& at, Date day, const std::vector<DayItem>& items);

}  // namespace luach
