// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers written in Hebrew letters, without geresh or gershayim.
#include <string>
#include <string_view>

namespace luach {

// The numeral of a whole number 1..32; empty otherwise.
std::string_view DayNumeral(int n);
// Day of a Hebrew month, 1..32 after rounding halves to even ("א" .. "לב"); empty otherwise.
std::string toHebAB(double value);
// A Hebrew year 1001..9999 with its thousands letter: 5767 is "התשסז".
std::string AB_Meot(double year);

}  // namespace luach
