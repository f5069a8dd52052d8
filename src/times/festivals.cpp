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

// 25 Kislev, Chanukah's first day, of the Hebrew year that begins in the autumn of y.
Date ChanukahStart(int y) {
  const HebrewYear year = HebrewYearOf(y);
  // Tishrei has 30 days; Cheshvan 30 in a full year (355 or 385 days), else 29.
  const int cheshvan = year.length % 10 == 5 ? 30 : 29;
  return AddDays(30 + cheshvan + 24, year.roshHashanah);
}

// The days of a Gregorian year of the span that these questions turn on.
struct YearDays {
  int year = 0;
  std::array<Date, kAutumnDays.size() + kSpringDays.size()> festivals;
  Date chanukahBefore;  // 25 Kislev of the December before (for January's evenings)
  Date chanukah;        // 25 Kislev of this December
};

// The questions come day by day, a table's or a month's events, so the days of the last
// year asked about are kept for the next question: keyed by the Gregorian year, whose
// days never change, and one per thread.
const YearDays& DaysOf(int y) {
  thread_local YearDays last;
  if (last.year != y) {
    YearDays days;
    days.year = y;
    const Date rosh = HebrewYearOf(y).roshHashanah;
    const Date pesach = PesachDate(y);
    size_t i = 0;
    for (int n : kAutumnDays) days.festivals[i++] = AddDays(n, rosh);
    for (int n : kSpringDays) days.festivals[i++] = AddDays(n, pesach);
    days.chanukah = ChanukahStart(y);
    if (y > kFirstYear) days.chanukahBefore = ChanukahStart(y - 1);
    last = days;
  }
  return last;
}

}  // namespace

bool IsFestival(Date day) {
  const int y = GregorianYear(day);
  // The span's last Hebrew year ends in the summer after kLastYear, with its Pesach and
  // Shavuot (and the eve of the Rosh Hashanah after).
  if (y < kFirstYear || y > kLastYear + 1) return false;
  for (Date festival : DaysOf(y).festivals) {
    if (day == festival) return true;
  }
  return false;
}

bool IsFestivalEve(Date day) { return IsFestival(AddDays(1, day)); }

bool IsChanukahEve(Date day) {
  const int y = GregorianYear(day);
  // Chanukah of the Hebrew year begun in the autumn: in December, or in January of the
  // next Gregorian year.
  const bool autumn = Split(day).month >= 9;
  const int autumnYear = autumn ? y : y - 1;
  if (autumnYear < kFirstYear || autumnYear > kLastYear) return false;
  // January after the span's last autumn lies in a year the span does not hold.
  const Date first = y > kLastYear ? ChanukahStart(autumnYear)
                     : autumn      ? DaysOf(y).chanukah
                                   : DaysOf(y).chanukahBefore;
  const long n = DaysBetween(first, AddDays(1, day));
  return n >= 0 && n < 8;
}

}  // namespace luach
