// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/month_argument.h"

#include <charconv>

#include "core/span.h"

namespace luach {

// Parses a typed number and words the refusal of a month. The whole text must be used up: "12a"
// gives nothing, although from_chars reads 12.
std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<std::string> MonthRefusal(int month, int year) {
  // Tested first, because InSpan also rejects month 13 and would bring the wrong message.
  if (month < 1 || month > 12) return "months run from 1 to 12";
  if (!InSpan(month, year))
    return "months run from September " + std::to_string(kFirstSpanYear) + " to August " +
           std::to_string(kLastSpanYear);
  return std::nullopt;
}

}  // namespace luach
