// SPDX-License-Identifier: GPL-3.0-or-later
#include "times/clock_text.h"

#include <chrono>

namespace luach {

WallTime ShownMinute(const Zone& zone, Instant t, RoundTo rounding) {
  using namespace std::chrono;
  const WallTime wall = zone.ToWall(t);
  // Rounding is done on the wall time, to whole minutes: 18:04:30 becomes 18:04 for kEarlier and
  // 18:05 for kLater, while 18:04:00 stays as it is.
  return rounding == RoundTo::kEarlier ? floor<minutes>(wall) : ceil<minutes>(wall);
}

std::string ClockText(const Zone& zone, const std::optional<Instant>& t, RoundTo rounding) {
  using namespace std::chrono;
  if (!t) return "--";
  const WallTime shown = ShownMinute(zone, *t, rounding);
  // Taken from the rounded time's own day, so 23:59:30 rounded up reads "00:00", not "24:00".
  const auto sinceMidnight = shown - floor<days>(shown);
  const int h = static_cast<int>(duration_cast<hours>(sinceMidnight).count());
  const int m = static_cast<int>(duration_cast<minutes>(sinceMidnight).count() % 60);
  return {static_cast<char>('0' + h / 10), static_cast<char>('0' + h % 10), ':',
          static_cast<char>('0' + m / 10), static_cast<char>('0' + m % 10)};
}

}  // namespace luach
