// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Typed Hebrew dates: "ט״ו בשבט תשפ״ז", "ט\"ו בשבט תשפ\"ז", "טו שבט תשפז", "15 שבט 5787",
// with or without the ב before the month and the thousands ה׳ of the year; Adar as אדר,
// אדר א or אדר ב.
#include <optional>
#include <string>
#include <string_view>

#include "almanac/hebrew_date.h"

namespace luach {

struct HebrewDateReading {
  std::optional<HebrewDate> date;  // set when the text names an existing day of the span
  // Plain Adar typed for a leap year names either Adar: `date` is then the day of Adar I
  // (as hebcal reads it) and this the same day of Adar II, when that is in the span too.
  std::optional<HebrewDate> adarII;
  std::string error;        // otherwise one line that says why not
  std::string hebrewError;  // the same line in Hebrew, short enough for the window
};

// Reads a typed Hebrew date of the days the calendar shows (1 September 1601 to 31 August
// 2231).
HebrewDateReading ReadHebrewDate(std::string_view text);

}  // namespace luach
