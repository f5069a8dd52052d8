// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A time as the calendar shows it: "hh:mm" on the place's clock.
#include <optional>
#include <string>

#include "times/zone.h"

namespace luach {

// Which way the seconds go: down for the times one must be in time for (candles,
// the latest Shema), up for the ends (havdalah, nightfall, a fast's end), so that a
// minute shown is never on the wrong side of the true time.
enum class RoundTo { kEarlier, kLater };

// The minute the calendar shows for an instant, on the zone's wall clock.
WallTime ShownMinute(const Zone& zone, Instant t, RoundTo rounding);

// "hh:mm" (24-hour), or "--" for a time the day does not have.
std::string ClockText(const Zone& zone, const std::optional<Instant>& t, RoundTo rounding);

}  // namespace luach
