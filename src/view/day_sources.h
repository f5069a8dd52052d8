// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window's day panel, marks and tooltips learn about a day beyond its grid note,
// from the engine's layers over the grid.
#include <optional>
#include <string>
#include <vector>

#include "model/day_view.h"

namespace luach {

// The day's items as the engine knows them, as kept in Israel: fasts on the day they are
// kept, both days of Rosh Chodesh, the lesser and the modern days, the Omer, the Shabbat's
// portion and molad.
ItemSource EngineItems();
// The Hebrew date with geresh and gershayim: "כ״ה באדר א׳ תשפ״ב".
HebrewDayWriter EngineHebrewDay();
// A typed Hebrew date ("ט״ו בשבט תשפ״ז", "15 שבט 5787") to its Gregorian day, or the
// reader's one-line refusal.
HebrewDateReader EngineHebrewReader();

// The times of a day at a place as the settings keep it: an Israeli city named in any of its
// spellings, or LAT,LON,ZONE (Jerusalem when the text is empty or names no place): sunrise and sunset, the coming Shabbat's candles and havdalah,
// and after sunset today the Hebrew date that has begun. Null in a build without the times.
DayTimesWriter EngineTimes();
// When the times of that day at that place next read otherwise: the day's sunset, and the
// end of its evening. Null in a build without the times.
DayTimesTurn EngineTimesTurn();
// Why a kept place's text names no place (English, one line); nothing when it names one.
std::optional<std::string> EnginePlaceProblem(const std::string& place);
// The cities to choose from, by their Hebrew names; empty without the times.
std::vector<std::string> EnginePlaces();

}  // namespace luach
