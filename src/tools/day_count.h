// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The day-count tool: days between two typed Gregorian dates.
#include <optional>
#include <string_view>

namespace luach {

// Days from the first date to the second; nothing when either text is not a date.
std::optional<long> CountDays(std::string_view from, std::string_view to);

}  // namespace luach
