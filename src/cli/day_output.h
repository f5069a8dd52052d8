// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// luach-cli --day: one day in full, as text or as one JSON object.
#include <string>
#include <string_view>
#include <variant>

#include "almanac/day_items.h"
#include "core/date.h"
#include "export/user_items.h"

namespace luach {

// A typed day: D/M/YYYY, YYYY-MM-DD or a Hebrew date ("ט״ו בשבט תשפ״ז"); the string is
// the reason it is refused, one line.
std::variant<Date, std::string> ReadDayArgument(std::string_view text);

// The day's Gregorian date with its weekday, its Hebrew date, the grid's note, every item
// and the portion of the coming Shabbat; `today` marks whether it is today. The user's own
// items follow the day's; `times`, the day's times at the place, come last (in JSON an
// object, the value of "times").
std::string DayText(Date d, const AlmanacOptions& options, const std::vector<UserItem>& own = {},
                    std::string_view times = {});
std::string DayJson(Date d, const AlmanacOptions& options, Date today,
                    const std::vector<UserItem>& own = {}, std::string_view times = {});

}  // namespace luach
