// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A date written as year, month and day, for tables of test cases.
#include <chrono>

#include "core/date.h"

namespace luach {

inline Date Ymd(int y, unsigned m, unsigned d) {
  using namespace std::chrono;
  return sys_days(year(y) / month(m) / day(d));
}

// The day the tests take as today where one is needed: Thursday 15 March 2007.
inline Date FixedToday() { return Ymd(2007, 3, 15); }
// A today long before the calendar's span, for a run in which no cell may be today's.
inline Date NoToday() { return Ymd(1500, 1, 1); }

}  // namespace luach
