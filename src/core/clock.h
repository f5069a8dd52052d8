// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The local date and time, through a clock that tests can replace.
#include <chrono>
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
// A clock that always answers the given moment.
Clock FixedClock(Date date, std::chrono::seconds timeOfDay = std::chrono::seconds(0));

}  // namespace luach
