// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Any month of the supported span, drawn and annotated exactly as the window shows it
// after month moves: for the CLI, the tests and the benchmarks.
#include "core/span.h"
#include "model/window_model.h"

namespace luach {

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
