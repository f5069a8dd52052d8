// SPDX-License-Identifier: GPL-3.0-or-later
// Any text read as a Hebrew date either names an existing day of the span, whose own text
// reads back as the same date, or is refused with one line that says why.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "almanac/hebrew_date.h"
#include "almanac/hebrew_date_reader.h"
#include "fuzz_check.h"

using luach::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const luach::HebrewDateReading r = luach::ReadHebrewDate(text);
  if (!r.date) {
    Require(!r.error.empty(), "a refusal says why");
    Require(r.error.find('\n') == std::string::npos, "a refusal is one line");
    return 0;
  }
  Require(r.error.empty(), "a date read has no refusal");
  const std::optional<luach::Date> day = luach::ToGregorian(*r.date);
  Require(day.has_value(), "a date read exists");
  Require(luach::ToHebrew(*day) == r.date, "the day converts back to the date read");
  const luach::HebrewDateReading again = luach::ReadHebrewDate(luach::FormatHebrewDate(*r.date));
  Require(again.date == r.date, "the date's own text reads back as the date");
  return 0;
}
