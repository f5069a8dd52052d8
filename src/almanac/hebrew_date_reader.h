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
  std::string error;               // otherwise one line that says why not
};

// Reads a typed Hebrew date. Plain Adar in a leap year is Adar I, as in hebcal.
HebrewDateReading ReadHebrewDate(std::string_view text);

}  // namespace luach
