// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text and number operations every part of the calendar uses.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace luach {

// True when the text, apart from leading and trailing blanks, is one decimal number:
// optional sign, digits with at most one decimal point, optional exponent.
bool IsNumberText(std::string_view text);
// The value of a text that IsNumberText accepts; nothing for any other text. A number
// too large for a double is infinite ("1e400"), one too close to 0 is 0 ("1e-400"), so
// that comparing it with a bound still gives the true answer.
std::optional<double> NumberValue(std::string_view text);
// The number at the start of the text (after blanks: sign, digits, one point); 0 if none.
double LeadingNumber(std::string_view text);
// LeadingNumber, inline for the short digit texts that every drawing reads (day numbers
// and position tags).
inline double LeadingNumberOfDigits(std::string_view text) {
  if (text.size() == 1 && text[0] >= '0' && text[0] <= '9') return text[0] - '0';
  if (text.size() == 2 && text[0] >= '0' && text[0] <= '9' && text[1] >= '0' && text[1] <= '9')
    return (text[0] - '0') * 10 + (text[1] - '0');
  return LeadingNumber(text);
}
// Up to `length` characters (UTF-8 code points) from the 1-based position `start`.
std::string Substring(std::string_view text, int start, int length);

// Nearest whole number, halves to even, for values inside the 16-bit range.
std::int16_t RoundInt16(double x);
// Nearest whole number, halves to even, for any finite value.
double RoundHalfEven(double x);
// The largest whole number not greater than x.
double IntPart(double x);
// x mod y after rounding both halves to even; the result has the sign of x.
double Remainder(double x, double y);

}  // namespace luach
