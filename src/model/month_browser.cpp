// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/month_browser.h"

namespace luach {

MonthBrowser::MonthBrowser(Date today) : model_(FixedClock(today), nullptr) { model_.grid.Build(); }

const WindowModel& MonthBrowser::Show(int month, int year, int inForce) {
  CalendarState& s = model_.state;
  if (inForce != inForce_) {
    s.CurMonth = 11;
    s.CurYear = inForce;
    model_.Drow_Cal();
    model_.Command8_Click();
    inForce_ = inForce;
  }
  s.CurMonth = static_cast<std::int16_t>(month);
  s.CurYear = year;
  model_.Drow_Cal();
  model_.Command2_Click();
  return model_;
}

}  // namespace luach
