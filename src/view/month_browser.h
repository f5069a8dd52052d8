// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Any month of the supported span, drawn and annotated exactly as the window shows it
// after month moves: for the CLI, the tests and the benchmarks.
#include "view/window_model.h"

namespace luach {

// The months some supported Hebrew year covers: September 1601 to August 2231.
bool InSpan(int month, int year);
// The Gregorian year whose Hebrew year (beginning that autumn) contains the month's
// last day.
int InForceYear(int month, int year);

class MonthBrowser {
 public:
  explicit MonthBrowser(Date today);
  // The Hebrew year computed for November of `inForce` (only when it changes), then
  // `month` of `year` drawn and annotated against it.
  const WindowModel& Show(int month, int year, int inForce);
  const WindowModel& Show(int month, int year) {
    return Show(month, year, InForceYear(month, year));
  }

 private:
  WindowModel model_;
  int inForce_ = 0;
};

}  // namespace luach
