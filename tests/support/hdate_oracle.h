// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// libhdate as an independent oracle for the Hebrew calendar.
#include <string>

#include "core/date.h"

namespace luach::testing {

struct HebrewDate {
  int day = 0;
  int month = 0;  // libhdate's numbering: 1 Tishrei .. 12 Elul, 13 Adar I, 14 Adar II
  int year = 0;
  int yearLength = 0;
};

HebrewDate OracleHebrewDate(Date d);
// The Gregorian date of a Hebrew date by the oracle.
Date OracleGregorian(int day, int month, int year);
// libhdate's holiday of a day as kept in Israel (hdate_get_holyday): 0 for none, else its
// number, such as 1 for the first day of Rosh Hashanah and 13 for Purim.
int OracleHoliday(Date d);
// The month name the annotation pass writes for an oracle month .
std::string MonthName(int oracleMonth);
// The oracle's reading of a Saturday: 0 none, 1 Bereshit to 54 Vezot HaBracha, 55 to 61
// the seven pairs read together, in the order of reading.
int OracleParasha(Date saturday, bool diaspora);

}  // namespace luach::testing
