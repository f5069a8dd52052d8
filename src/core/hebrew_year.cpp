// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/hebrew_year.h"

#include "core/text_number.h"

namespace luach {

Date PesachDate(int y) {
  const double Y = y;
  const double A = Y + 3760;  // the Hebrew year in which this Pesach falls
  const double a = Remainder(12 * A + 17, 19);
  const double b = Remainder(A, 4);
  double M =
      (32 + 4343.0 / 98496.0) + a + a * (272953.0 / 492480.0) + b / 4 - A * (313.0 / 98496.0);
  const double f = M - IntPart(M);
  const double c = Remainder(3 * A + 5 * b + IntPart(M) + 5, 7);
  // Postponements: the three tests read the c and f taken above, so at most one applies.
  // The first and the last both add a day; they stay apart, each as the rule states it.
  // NOLINTNEXTLINE(bugprone-branch-clone)
  if (c == 2 || c == 4 || c == 6) {
    M += 1;
  } else if (c == 1 && a > 6 && f >= 1367.0 / 2160.0) {
    M += 2;
  } else if (c == 0 && a > 11 && f >= 23269.0 / 25920.0) {
    M += 1;
  }
  if (Y > 1582) {
    const double C = IntPart(Y / 100);
    M += IntPart((3 * C - 5) / 4);  // Julian to Gregorian
  }
  // D counts from 1 March as day 1.
  double D = IntPart(M);
  int month = 3;
  if (D > 153) D -= 153, month = 8;
  if (D > 122) D -= 122, month = 7;
  if (D > 92) D -= 92, month = 6;
  if (D > 61) D -= 61, month = 5;
  if (D > 31) D -= 31, month = 4;
  return MakeDate(Y, month, D);
}

HebrewYear HebrewYearOf(int y) {
  const Date p0 = PesachDate(y);
  const Date p1 = PesachDate(y + 1);
  // Rosh Hashanah is always 163 days after the Pesach before it, and the distance between
  // two Pesach dates is the length of the Hebrew year between them.
  return {y + 3761, p1, AddDays(163, p0), static_cast<std::int16_t>(DaysBetween(p0, p1))};
}

}  // namespace luach
