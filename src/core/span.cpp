// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/span.h"

#include "core/date.h"
#include "core/hebrew_year.h"

namespace luach {

namespace {
// Counts months on one line, so that a span check is a single comparison: September 1601 gives
// 1601 * 12 + 8 = 19220.
constexpr long Index(int month, int year) { return year * 12L + month - 1; }
}  // namespace

bool InSpan(int month, int year) {
  // The month is tested by itself because Index would carry it into the next year: month 13 of
  // 1700 has the index of January 1701.
  return month >= 1 && month <= 12 &&
         Index(month, year) >= Index(kFirstSpanMonth, kFirstSpanYear) &&
         Index(month, year) <= Index(kLastSpanMonth, kLastSpanYear);
}

Date FirstShownDay() { return MakeDate(kFirstSpanYear, kFirstSpanMonth, 1); }
// The day before 1 September 2231; adding 1 to the month stays within the year because the span's
// last month is August.
Date LastShownDay() { return AddDays(-1, MakeDate(kLastSpanYear, kLastSpanMonth + 1, 1)); }
bool IsShownDay(Date d) { return d >= FirstShownDay() && d <= LastShownDay(); }

SpanMonth NearestSpanMonth(int month, int year) {
  if (Index(month, year) < Index(kFirstSpanMonth, kFirstSpanYear))
    return {kFirstSpanMonth, kFirstSpanYear};
  if (Index(month, year) > Index(kLastSpanMonth, kLastSpanYear))
    return {kLastSpanMonth, kLastSpanYear};
  // Only the index was compared, so the caller must pass a month from 1 to 12.
  return {month, year};
}

int InForceYear(int month, int year) {
  // Rosh Hashanah falls between 3 September and 6 October: only September can end on
  // either side of it.
  if (month != 9) return month < 9 ? year - 1 : year;
  // In 2024 Rosh Hashanah is 3 October, after 30 September, so the result is 2023; in 2023 it is
  // 16 September, which gives 2023 too.
  return MakeDate(year, 9, 30) >= HebrewYearOf(year).roshHashanah ? year : year - 1;
}

}  // namespace luach
