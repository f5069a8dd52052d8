// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every month luach-cli can show, 1601 to 2231, as it shows them one after another.
#include <functional>

#include "model/month_browser.h"

namespace luach {

// Calls `visit` for each month of the span with its model and the year in force.
inline void ForEachMonth(Date today, const std::function<void(const WindowModel&, int)>& visit) {
  MonthBrowser browser(today);
  for (int y = 1601; y <= 2231; ++y)
    for (int m = 1; m <= 12; ++m)
      if (InSpan(m, y)) {
        const int inForce = InForceYear(m, y);
        visit(browser.Show(m, y, inForce), inForce);
      }
}

inline Date FixedToday() {
  using namespace std::chrono;
  return sys_days(year(2007) / 3 / 15);
}

}  // namespace luach
