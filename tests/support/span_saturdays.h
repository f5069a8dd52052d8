// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Saturdays of the Hebrew years 5362 to 5991, for the sweeps of the weekly portion.
#include "core/date.h"
#include "core/hebrew_year.h"

namespace luach {

// 1 Tishrei 5362.
inline Date SpanStart() { return HebrewYearOf(kFirstYear).roshHashanah; }
// 1 Tishrei 5992, the day after the span.
inline Date SpanEnd() {
  const HebrewYear last = HebrewYearOf(kLastYear);
  return AddDays(last.length, last.roshHashanah);
}
inline Date FirstSaturday() { return AddDays((7 - DayOfWeek(SpanStart())) % 7, SpanStart()); }
inline long SaturdaysInSpan() { return (DaysBetween(FirstSaturday(), SpanEnd()) + 6) / 7; }

template <class F>
void ForEverySaturday(F f) {
  for (Date d = FirstSaturday(); d < SpanEnd(); d = AddDays(7, d)) f(d);
}

}  // namespace luach
