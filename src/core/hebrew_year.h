// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Hebrew year that begins in the autumn of a Gregorian year, computed from two
// Pesach dates by Gauss's formula: no tables, no help from the system.
#include <cstdint>

#include "core/date.h"

namespace luach {

inline constexpr int kFirstYear = 1601;
inline constexpr int kLastYear = 2230;

// 15 Nisan in the Gregorian year y (Gauss's formula, double precision).
Date PesachDate(int y);

struct HebrewYear {
  int number = 0;           // the Hebrew year, y + 3761
  Date pesachNext;          // 15 Nisan of the following spring
  Date roshHashanah;        // 1 Tishrei, in the autumn of y
  std::int16_t length = 0;  // days to the next Rosh Hashanah
};
// The Hebrew year whose Rosh Hashanah falls in the autumn of the Gregorian year y.
HebrewYear HebrewYearOf(int y);

}  // namespace luach
