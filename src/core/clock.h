// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The local date and time, through a clock that tests can replace.
#include <chrono>
#include <cstdint>
#include <functional>

#include "core/date.h"

namespace luach {

struct LocalDateTime {
  Date date;
  std::chrono::seconds timeOfDay{0};
};

using Clock = std::function<LocalDateTime()>;

// The system clock in the local time zone.
LocalDateTime SystemNow();
// The instant a local date and time names, in seconds since 1970-01-01 00:00 UTC, by the
// local time zone (TZ) and its summer time rules; an hour that summer time skips or
// repeats is taken as the C library's mktime takes it.
std::int64_t UtcSeconds(const LocalDateTime& local);
// A clock that always answers the given moment.
Clock FixedClock(Date date, std::chrono::seconds timeOfDay = std::chrono::seconds(0));

}  // namespace luach
