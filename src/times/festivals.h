// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The days that decide candle lighting and havdalah besides Shabbat, as kept in Israel:
// the festivals on which work stops (one day each, Rosh Hashanah two) and Chanukah's
// evenings. The almanac's fuller account of the year may answer these later; the times
// need only these three questions.
#include "core/date.h"

namespace luach {

// Rosh Hashanah (both days), Yom Kippur, the first day of Sukkot, Shemini Atzeret, the
// first and seventh days of Pesach, Shavuot; false outside the Gregorian years 1601 to
// 2231, the span's.
bool IsFestival(Date day);
// The day before a festival: candles are lit that evening.
bool IsFestivalEve(Date day);
// Chanukah candles are lit on the evening of `day`: the eves of 25 Kislev to 2 or 3 Tevet.
bool IsChanukahEve(Date day);

}  // namespace luach
