// SPDX-License-Identifier: GPL-3.0-or-later
// The number reader against a second, independent reading: the same texts are numbers,
// with the same value (too large is infinite, too small is 0, each with its sign), and
// the leading number of a plain decimal is that decimal.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/text_number.h"
#include "fuzz_check.h"
#include "independent_number.h"

using luach::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto value = luach::NumberValue(text);
  const auto expected = luach::fuzz::DecimalValue(text);
  Require(luach::IsNumberText(text) == value.has_value(), "IsNumberText agrees with NumberValue");
  Require(value.has_value() == expected.has_value(), "the same texts are numbers");
  if (value) {
    Require(!std::isnan(*value), "a number is never NaN");
    Require(*value == *expected, "the same value");
    Require(std::signbit(*value) == std::signbit(*expected), "the same sign");
    // Without an exponent the leading number reads the whole text.
    if (std::isfinite(*value) && text.find_first_of("eE") == std::string_view::npos)
      Require(luach::LeadingNumber(text) == *value, "the leading number of a plain decimal");
  }
  const double leading = luach::LeadingNumber(text);
  Require(std::isfinite(leading), "the leading number is finite");
  return 0;
}
