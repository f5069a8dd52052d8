// SPDX-License-Identifier: GPL-3.0-or-later
#include "times/clock_text.h"

#include <chrono>

namespace luach {

std::string ClockText(const Zone& zone, const std::optional<Instant>& t, RoundTo rounding) {
  using namespace std::chrono;
  if (!t) return "--";
  const WallTime wall = zone.ToWall(*t);
  const auto shown = rounding == RoundTo::kEarlier ? floor<minutes>(wall) : ceil<minutes>(wall);
  const auto sinceMidnight = shown - floor<days>(shown);
  const int h = static_cast<int>(duration_cast<hours>(sinceMidnight).count());
  const int m = static_cast<int>(sinceMidnight.count() % 60);
  return {static_cast<char>('0' + h / 10), static_cast<char>('0' + h % 10), ':',
          static_cast<char>('0' + m / 10), static_cast<char>('0' + m % 10)};
}

}  // namespace luach
