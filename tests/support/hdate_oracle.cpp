// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/hdate_oracle.h"

#include <hdate.h>

namespace luach::testing {

namespace {
// Julian day number of 1 January 1970, the epoch of sys_days.
constexpr long kUnixEpochJd = 2440588;
}  // namespace

// Days since 1970 plus the epoch's Julian day give libhdate's input, so 2 January 1970 is 2440589.
// The result holds day, month, year and year length, in that order.
HebrewDate OracleHebrewDate(Date d) {
  hdate_struct h{};
  hdate_set_jd(&h, static_cast<int>(d.time_since_epoch().count() + kUnixEpochJd));
  return {h.hd_day, h.hd_mon, h.hd_year, h.hd_size_of_year};
}

// The inverse of OracleHebrewDate; t1 and t2 only receive extra results that libhdate writes out.
Date OracleGregorian(int day, int month, int year) {
  int t1 = 0, t2 = 0;
  const int jd = hdate_hdate_to_jd(day, month, year, &t1, &t2);
  return Date(std::chrono::days(jd - kUnixEpochJd));
}

int OracleHoliday(Date d) {
  hdate_struct h{};
  hdate_set_jd(&h, static_cast<int>(d.time_since_epoch().count() + kUnixEpochJd));
  return hdate_get_holyday(&h, 0);
}

int OracleParasha(Date saturday, bool diaspora) {
  hdate_struct h{};
  hdate_set_jd(&h, static_cast<int>(saturday.time_since_epoch().count() + kUnixEpochJd));
  return hdate_get_parasha(&h, diaspora ? 1 : 0);
}

// Months count from Tishrei as 1, with a leap year's two Adars at 13 and 14. The number must lie
// in 0 to 14, as it indexes the array directly.
std::string MonthName(int oracleMonth) {
  static const char* const kNames[] = {"",     "תשרי", "חשון", "כסלו",  "טבת",
                                       "שבט",  "אדר",  "ניסן", "אייר",  "סיון",
                                       "תמוז", "אב",   "אלול", "אדר א", "אדר ב"};
  return kNames[oracleMonth];
}

}  // namespace luach::testing
