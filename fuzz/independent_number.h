// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A second reading of the decimal numbers that the typed year accepts, written apart
// from the engine's reader so that the fuzz targets can hold one against the other: the
// form by splitting the text at its exponent letter, the value by the C library.
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace luach::fuzz {

inline bool AllDigits(std::string_view s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// Optional sign, digits with at most one point and at least one digit, then optionally
// "e" or "E", an optional sign and at least one digit; blanks (space, tab) around it.
inline bool IsDecimalForm(std::string_view t) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!t.empty() && blank(t.front())) t.remove_prefix(1);
  while (!t.empty() && blank(t.back())) t.remove_suffix(1);
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) t.remove_prefix(1);
  std::string_view mantissa = t, exponent;
  bool hasExponent = false;
  if (const size_t e = t.find_first_of("eE"); e != std::string_view::npos) {
    mantissa = t.substr(0, e);
    exponent = t.substr(e + 1);
    hasExponent = true;
  }
  const size_t point = mantissa.find('.');
  const std::string_view whole = mantissa.substr(0, point);
  const std::string_view part =
      point == std::string_view::npos ? std::string_view() : mantissa.substr(point + 1);
  if (!AllDigits(whole) || !AllDigits(part) || whole.size() + part.size() == 0) return false;
  if (hasExponent) {
    if (!exponent.empty() && (exponent.front() == '+' || exponent.front() == '-'))
      exponent.remove_prefix(1);
    if (exponent.empty() || !AllDigits(exponent)) return false;
  }
  return true;
}

// The value of a text of that form, correctly rounded by strtod in the "C" locale the
// fuzz targets run in: too large gives infinity, too small 0.
inline std::optional<double> DecimalValue(std::string_view t) {
  if (!IsDecimalForm(t)) return std::nullopt;
  const std::string text(t);
  errno = 0;
  return std::strtod(text.c_str(), nullptr);
}

}  // namespace luach::fuzz
