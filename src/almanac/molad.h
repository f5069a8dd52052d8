// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The molad, the mean new moon of the calendar's arithmetic, as it is announced on the
// Shabbat that blesses the month.
#include <string>

#include "almanac/hebrew_date.h"

namespace luach {

struct Molad {
  int weekday = 0;   // of the clock's day, 1 Sunday .. 7 Saturday
  int hour = 0;      // 0..23 on the clock (the calendar counts its hours from 6 pm)
  int minutes = 0;   // 0..59
  int chalakim = 0;  // 0..17, of 18 to the minute
  friend bool operator==(const Molad&, const Molad&) = default;
};

// The molad of the month in the year; the month must be one the year has.
Molad MoladOf(int year, HebMonth month);
// "מולד חודש טבת: יום רביעי, 21:03 ו־6 חלקים".
std::string MoladText(HebMonth month, const Molad& m);

}  // namespace luach
