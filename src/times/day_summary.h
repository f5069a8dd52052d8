// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The times of a day in a few Hebrew lines, as the day panel shows them: the day's sunrise
// and sunset, the coming Shabbat's candle lighting and havdalah, and after sunset today the
// Hebrew date that has begun.
#include <optional>
#include <string>

#include "core/date.h"
#include "times/day_at_place.h"
#include "times/day_times.h"

namespace luach {

// `now` decides whether today's sunset has passed; the lines are separated by LF, each time
// rounded to the safe side as the times table rounds it.
std::string DaySummary(const DayAtPlace& day, Instant now);
// The next moment after `now` at which DaySummary(day, ·) reads otherwise: the day's
// sunset, then the end of the day at the place, when the evening's line goes; nothing once
// the day is over, or on a day without a sunset.
std::optional<Instant> NextSummaryChange(const DayAtPlace& day, Instant now);

}  // namespace luach
