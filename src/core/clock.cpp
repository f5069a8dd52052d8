// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/clock.h"

#include <ctime>

namespace luach {

// Converts between the C library's broken-down local time and the program's date plus seconds
// since midnight. SystemNow reads the clock, UtcSeconds goes the other way, and FixedClock stands
// in where a Clock is wanted.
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

std::int64_t UtcSeconds(const LocalDateTime& local) {
  const DayMonthYear d = Split(local.date);
  const auto seconds = local.timeOfDay.count();
  std::tm t{};
  // The C library counts years from 1900 and months from 0.
  t.tm_year = d.year - 1900;
  t.tm_mon = d.month - 1;
  t.tm_mday = d.day;
  // 5025 seconds give 1 hour, 23 minutes and 45 seconds.
  t.tm_hour = static_cast<int>(seconds / 3600);
  t.tm_min = static_cast<int>(seconds / 60 % 60);
  t.tm_sec = static_cast<int>(seconds % 60);
  t.tm_isdst = -1;  // the zone's rules say whether summer time holds
  return static_cast<std::int64_t>(std::mktime(&t));
}

Clock FixedClock(Date date, std::chrono::seconds timeOfDay) {
  return [date, timeOfDay] { return LocalDateTime{date, timeOfDay}; };
}

}  // namespace luach
