// SPDX-License-Identifier: GPL-3.0-or-later
#include "times/festivals.h"

#include <array>

#include "core/hebrew_year.h"

namespace luach {

namespace {

int GregorianYear(Date d) { return Split(d).year; }

// Days from 1 Tishrei: Rosh Hashanah 1 and 2, Yom Kippur (10), Sukkot (15), Shemini
// Atzeret (22).
constexpr std::array kAutumnDays = {0, 1, 9, 14, 21};
// Days from 15 Nisan: Pesach, its seventh day (21 Nisan), Shavuot (6 Sivan; Nisan has 30
// days and Iyar 29).
constexpr std::array kSpringDays = {0, 6, 50};

}  // namespace

bool IsFestival(Date day) {
  const int y = GregorianYear(day);
  if (y < kFirstYear || y > kLastYear) return false;
  const Date rosh = HebrewYearOf(y).roshHashanah;
  for (int n : kAutumnDays) {
    if (day == AddDays(n, rosh)) return true;
  }
  const Date pesach = PesachDate(y);
  for (int n : kSpringDays) {
    if (day == AddDays(n, pesach)) return true;
  }
  return false;
}

bool IsFestivalEve(Date day) { return IsFestival(AddDays(1, day)); }

bool IsChanukahEve(Date day) {
  const int y = GregorianYear(day);
  // Chanukah of the Hebrew year begun in the autumn: in December, or in January of the
  // next Gregorian year.
  const int autumn = Split(day).month >= 9 ? y : y - 1;
  if (autumn < kFirstYear || autumn > kLastYear) return false;
  const HebrewYear year = HebrewYearOf(autumn);
  // Tishrei has 30 days; Cheshvan 30 in a full year (355 or 385 days), else 29.
  const int cheshvan = year.length % 10 == 5 ? 30 : 29;
  const Date firstDay = AddDays(30 + cheshvan + 24, year.roshHashanah);  // 25 Kislev
  const long n = DaysBetween(firstDay, AddDays(1, day));
  return n >= 0 && n < 8;
}

}  // namespace luach
