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

}  // namespace luach
