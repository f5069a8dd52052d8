// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/clock.h"

#include <ctime>

namespace luach {

LocalDateTime SystemNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  const Date date = MakeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  return {date, std::chrono::seconds(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec)};
}

Clock FixedClock(Date date, std::chrono::seconds timeOfDay) {
  return [date, timeOfDay] { return LocalDateTime{date, timeOfDay}; };
}

}  // namespace luach
