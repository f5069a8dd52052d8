// SPDX-License-Identifier: GPL-3.0-or-later
// Any text that reads as a date must write back through the date text form and read
// back as the same date; nothing may crash on the way.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/date.h"
#include "core/text_number.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)luach::IsNumberText(text);
  (void)luach::LeadingNumber(text);
  const auto date = luach::ReadDate(text);
  if (luach::IsDateText(text) != date.has_value()) std::abort();
  if (date) {
    const auto back = luach::ReadDate(luach::DateText(*date));
    if (!back || *back != *date) std::abort();
  }
  return 0;
}
