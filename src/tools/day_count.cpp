// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/day_count.h"

#include "core/date.h"

namespace luach {

// Both texts are read first, and a failure in either gives nothing; only two valid dates reach
// DaysBetween.
std::optional<long> CountDays(std::string_view from, std::string_view to) {
  const auto a = ReadDate(from);
  const auto b = ReadDate(to);
  if (!a || !b) return std::nullopt;
  return DaysBetween(*a, *b);
}

}  // namespace luach
