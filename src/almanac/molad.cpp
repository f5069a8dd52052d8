// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/molad.h"

#include <array>
#include <cassert>
#include <cstdint>

namespace luach {

namespace {

// 1080 parts to the hour.
constexpr std::int64_t kPartsPerHour = 1080, kPartsPerDay = 24 * kPartsPerHour;
// A mean month: 29 days, 12 hours and 793 parts.
constexpr std::int64_t kLunation = 29 * kPartsPerDay + 12 * kPartsPerHour + 793;
// The first molad, of Tishrei of year 1 ("BaHaRaD"): Monday, 5 hours and 204 parts after the
// 6 pm that begins it, counted from the evening that begins the Sunday before.
constexpr std::int64_t kFirstMolad = 1 * kPartsPerDay + 5 * kPartsPerHour + 204;

// Months from the first molad to Tishrei of the year: 235 in each 19-year cycle, 12 in a
// common year, 13 in a leap one.
std::int64_t MonthsBefore(int year) {
  const std::int64_t y = year - 1;
  return 235 * (y / 19) + 12 * (y % 19) + (7 * (y % 19) + 1) / 19;
}

constexpr std::array<std::string_view, 7> kWeekdays = {"ראשון", "שני",  "שלישי", "רביעי",
                                                       "חמישי", "שישי", "שבת"};

}  // namespace

Molad MoladOf(int year, HebMonth month) {
  const int k = MonthNumberInYear(year, month) - 1;
  assert(k >= 0);
  const std::int64_t parts = kFirstMolad + (MonthsBefore(year) + k) * kLunation;
  const std::int64_t day = parts / kPartsPerDay, inDay = parts % kPartsPerDay;
  int weekday = static_cast<int>(day % 7) + 1;  // the calendar's day, from 6 pm
  int hour = static_cast<int>(inDay / kPartsPerHour) - 6;
  if (hour < 0) {
    // The evening belongs on the clock to the day before.
    hour += 24;
    weekday = weekday == 1 ? 7 : weekday - 1;
  }
  const int rest = static_cast<int>(inDay % kPartsPerHour);
  return {weekday, hour, rest / 18, rest % 18};
}

std::string MoladText(HebMonth month, const Molad& m) {
  std::string t = "מולד חודש ";
  t += HebMonthName(month);
  t += ": יום ";
  t += kWeekdays[static_cast<size_t>(m.weekday - 1)];
  t += ", ";
  t += static_cast<char>('0' + m.hour / 10);
  t += static_cast<char>('0' + m.hour % 10);
  t += ':';
  t += static_cast<char>('0' + m.minutes / 10);
  t += static_cast<char>('0' + m.minutes % 10);
  t += " ו־";
  t += std::to_string(m.chalakim);
  t += m.chalakim == 1 ? " חלק" : " חלקים";
  return t;
}

}  // namespace luach
