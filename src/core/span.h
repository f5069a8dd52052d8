// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The months the calendar covers: those some Hebrew year from 5362 (autumn 1601) to
// 5991 (autumn 2230) reaches, September 1601 to August 2231.
#include "core/date.h"

namespace luach {

inline constexpr int kFirstSpanMonth = 9, kFirstSpanYear = 1601;
inline constexpr int kLastSpanMonth = 8, kLastSpanYear = 2231;

// Whether the month lies in the span.
bool InSpan(int month, int year);
// The days of those months, 1 September 1601 to 31 August 2231: the days every view shows,
// the window's chosen day, luach-cli --day and a typed Hebrew date alike.
Date FirstShownDay();
Date LastShownDay();
bool IsShownDay(Date d);
// The month of the span nearest to `month` of `year`: the month itself when it lies in
// the span, else the first or the last month (a clock set outside it still shows a month).
struct SpanMonth {
  int month, year;
};
SpanMonth NearestSpanMonth(int month, int year);
// The Gregorian year whose Hebrew year (beginning that autumn) contains the month's
// last day.
int InForceYear(int month, int year);

// Calls f(month, year) for every month of the span in the Gregorian years first to last,
// in order.
template <class F>
void ForEachMonthOfYears(int first, int last, F&& f) {
  for (int y = first; y <= last; ++y)
    for (int m = 1; m <= 12; ++m)
      if (InSpan(m, y)) f(m, y);
}

// Calls f(month, year) for every month of the span in order.
template <class F>
void ForEachMonthOfSpan(F&& f) {
  ForEachMonthOfYears(kFirstSpanYear, kLastSpanYear, f);
}

}  // namespace luach
