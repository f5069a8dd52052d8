// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Any month of the supported span, drawn and annotated exactly as the window shows it
// after month moves: for the CLI, the tests and the benchmarks.
#include "core/span.h"
#include "model/window_model.h"

namespace luach {

// A run of months, first to last.
struct MonthRange {
  int firstMonth, firstYear, lastMonth, lastYear;
  bool Holds(int month, int year) const {
    const long at = year * 12L + month, first = firstYear * 12L + firstMonth;
    return at >= first && at <= lastYear * 12L + lastMonth;
  }
};

class MonthBrowser {
 public:
  // With `diaspora` the grids are those of a window set to the diaspora's festivals.
  explicit MonthBrowser(Date today, bool diaspora = false);
  // The Hebrew year computed for November of `inForce` (only when it changes), then
  // `month` of `year` drawn and annotated against it.
  const WindowModel& Show(int month, int year, int inForce);
  const WindowModel& Show(int month, int year) {
    return Show(month, year, InForceYear(month, year));
  }
  // The months the window shows against the Hebrew year of `inForce`: from November of
  // `inForce` as far as its month buttons go either way.
  MonthRange MonthsInForce(int inForce);

 private:
  WindowModel model_;
  int inForce_ = 0;
};

}  // namespace luach
