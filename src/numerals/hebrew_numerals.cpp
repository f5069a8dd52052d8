// SPDX-License-Identifier: GPL-3.0-or-later
#include "numerals/hebrew_numerals.h"

#include <array>
#include <cmath>
#include <string_view>

#include "core/text_number.h"

namespace luach {

namespace {

// value: text. 15 and 16 are 9+6 and 9+7, never 10+5 and 10+6.
constexpr std::array<std::string_view, 33> kDayNumerals = {
    "",                                              // 0: no numeral
    "א",  "ב",  "ג",  "ד",  "ה",  "ו",  "ז",  "ח",   // 1-8
    "ט",  "י",  "יא", "יב", "יג", "יד", "טו", "טז",  // 9-16
    "יז", "יח", "יט", "כ",  "כא", "כב", "כג", "כד",  // 17-24
    "כה", "כו", "כז", "כח", "כט", "ל",  "לא", "לב",  // 25-32
};

struct Threshold {
  int atLeast;
  std::string_view text;
};

// Hundreds of the year (after the thousands), the first that holds.
constexpr std::array<Threshold, 9> kHundreds = {{
    {900, "תתק"},
    {800, "תת"},
    {700, "תש"},
    {600, "תר"},
    {500, "תק"},
    {400, "ת"},
    {300, "ש"},
    {200, "ר"},
    {100, "ק"},
}};

// Tens of the last two digits, the first that holds.
constexpr std::array<Threshold, 9> kTens = {{
    {90, "צ"},
    {80, "פ"},
    {70, "ע"},
    {60, "ס"},
    {50, "נ"},
    {40, "מ"},
    {30, "ל"},
    {20, "כ"},
    {10, "י"},
}};

std::string_view FirstAtLeast(const std::array<Threshold, 9>& table, double value) {
  for (const Threshold& t : table)
    if (value >= t.atLeast) return t.text;
  return {};
}

}  // namespace

std::string_view DayNumeral(int n) {
  return n >= 1 && n <= 32 ? kDayNumerals[n] : std::string_view();
}

std::string toHebAB(double value) {
  if (!std::isfinite(value) || value < 0 || value > 33) return {};
  return std::string(DayNumeral(static_cast<int>(RoundHalfEven(value))));
}

std::string AB_Meot(double year) {
  const double T = year > 1000 ? std::floor(year / 1000) : 0;
  std::string text = toHebAB(T);
  text += FirstAtLeast(kHundreds, year - 1000 * T);
  const double L = RoundHalfEven(100 * (year / 100 - std::floor(year / 100)));
  if (L == 15 || L == 16) return text += toHebAB(L);
  text += FirstAtLeast(kTens, L);
  // Left unrounded on purpose: toHebAB's own rounding absorbs the floating-point error.
  text += toHebAB(10 * (year / 10 - std::floor(year / 10)));
  return text;
}

}  // namespace luach
