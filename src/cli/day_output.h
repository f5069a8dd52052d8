// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// luach-cli --day: one day in full, as text or as one JSON object.
#include <string>
#include <string_view>
#include <variant>

#include "core/date.h"
#include "model/day.h"

namespace luach {

// A typed day: D/M/YYYY, YYYY-MM-DD or a Hebrew date ("ט״ו בשבט תשפ״ז"); the string is
// the reason it is refused, one line.
std::variant<Date, std::string> ReadDayArgument(std::string_view text);

// The day's Gregorian date with its weekday, its Hebrew date, the grid's note, every item,
// the user's own, and the portion of the coming Shabbat; `times`, the day's times as their
// printer wrote them, come last (in JSON an object, the value of "times"). The JSON says
// whether the day is `today`.
std::string DayText(const Day& day, std::string_view times = {});
std::string DayJson(const Day& day, Date today, std::string_view times = {});

}  // namespace luach
