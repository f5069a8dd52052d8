// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text_number.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <limits>

namespace luach {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view t) {
  while (!t.empty() && IsBlank(t.front())) t.remove_prefix(1);
  while (!t.empty() && IsBlank(t.back())) t.remove_suffix(1);
  return t;
}

// Length of the decimal number "[+-]digits[.digits][e[+-]digits]" at the start of t,
// 0 when there is none. With `exponent` false the exponent is not read.
size_t NumberLength(std::string_view t, bool exponent) {
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  size_t digits = 0;
  while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (exponent && i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    size_t j = i + 1;
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
    const size_t first = j;
    while (j < t.size() && IsDigit(t[j])) ++j;
    if (j > first) i = j;
  }
  return i;
}

// from_chars takes no leading '+'.
std::optional<double> Parse(std::string_view t) {
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  double value = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// A well-formed decimal number that no double holds: +-infinity when it is too large,
// +-0 when it is too close to 0. Which of the two is told by the power of ten of its
// first significant digit, written exponent included.
double BeyondDouble(std::string_view t) {
  const bool negative = t.front() == '-';
  long order = 0;  // power of ten of the first significant digit, before the exponent
  bool significant = false, fraction = false;
  size_t i = (t.front() == '+' || negative) ? 1 : 0;
  for (; i < t.size() && t[i] != 'e' && t[i] != 'E'; ++i) {
    if (t[i] == '.') {
      fraction = true;
    } else if (significant) {
      order += fraction ? 0 : 1;
    } else if (t[i] != '0') {
      significant = true;
      order = fraction ? order - 1 : 0;
    } else if (fraction) {
      --order;
    }
  }
  // Texts are short next to the limit: the exponent saturates far beyond any double.
  constexpr long kFar = 1'000'000'000;
  long exponent = 0;
  if (i < t.size()) {
    ++i;
    const bool down = t[i] == '-';
    if (t[i] == '+' || t[i] == '-') ++i;
    for (; i < t.size(); ++i) exponent = std::min(kFar, exponent * 10 + (t[i] - '0'));
    if (down) exponent = -exponent;
  }
  const double magnitude =
      significant && order + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  return negative ? -magnitude : magnitude;
}

}  // namespace

std::optional<double> NumberValue(std::string_view text) {
  const std::string_view t = Trim(text);
  if (t.empty() || NumberLength(t, true) != t.size()) return std::nullopt;
  if (const auto value = Parse(t)) return value;
  return BeyondDouble(t);
}

bool IsNumberText(std::string_view text) { return NumberValue(text).has_value(); }

double LeadingNumber(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  const size_t n = NumberLength(text, false);
  if (n == 0) return 0;
  return Parse(text.substr(0, n)).value_or(0);
}

std::string Substring(std::string_view text, int start, int length) {
  if (start < 1 || length <= 0) return {};
  // Walk code points: a byte that is not a UTF-8 continuation byte starts one.
  auto isLead = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; };
  size_t pos = 0;
  int index = 1;
  while (pos < text.size() && index < start) {
    ++pos;
    while (pos < text.size() && !isLead(text[pos])) ++pos;
    ++index;
  }
  size_t end = pos;
  for (int taken = 0; end < text.size() && taken < length; ++taken) {
    ++end;
    while (end < text.size() && !isLead(text[end])) ++end;
  }
  return std::string(text.substr(pos, end - pos));
}

double RoundHalfEven(double x) {
  // Whole numbers, nearly every value the calendar rounds, are their own rounding.
  if (std::fabs(x) < 1e15 && static_cast<double>(static_cast<long long>(x)) == x) return x;
  // std::round takes halves away from zero; an exact half goes to the even neighbour
  // instead. Not std::nearbyint, which would depend on the floating-point mode.
  if (std::fabs(x - std::trunc(x)) == 0.5) return 2.0 * std::round(x / 2.0);
  return std::round(x);
}

std::int16_t RoundInt16(double x) {
  const double r = RoundHalfEven(x);
  assert(r >= -32768 && r <= 32767);
  if (!(r >= -32768)) return -32768;
  if (r > 32767) return 32767;
  return static_cast<std::int16_t>(r);
}

double IntPart(double x) { return std::floor(x); }

double Remainder(double x, double y) {
  const double a = RoundHalfEven(x), b = RoundHalfEven(y);
  // Integer division keeps the sign of x, as fmod does, and is exact in this range.
  if (std::fabs(a) < 1e15 && std::fabs(b) < 1e15 && b != 0)
    return static_cast<double>(static_cast<long long>(a) % static_cast<long long>(b));
  return std::fmod(a, b);
}

}  // namespace luach
