// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/month_browser.h"

namespace luach {

// Keeps one window model and redraws it for each month asked for, so the reference Show returns
// reads differently after the next call.
MonthBrowser::MonthBrowser(Date today, bool diaspora) : model_(FixedClock(today), nullptr) {
  model_.diaspora = diaspora;
  model_.grid.Build();
}

const WindowModel& MonthBrowser::Show(int month, int year, int inForce) {
  CalendarState& s = model_.state;
  // The year pass moves the model to November, so it must come before the month's own drawing;
  // further calls for the same year skip it.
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

MonthRange MonthBrowser::MonthsInForce(int inForce) {
  MonthRange r{11, inForce, 11, inForce};
  // A Hebrew year spans at most 14 Gregorian months.
  for (int k = 0; k < 14 && Show(r.lastMonth, r.lastYear, inForce).grid.Command3Visible; ++k)
    if (++r.lastMonth > 12) r.lastMonth = 1, ++r.lastYear;
  // Show redraws before the flag is read, so the walk stops on the first month whose button is
  // hidden.
  for (int k = 0; k < 14 && Show(r.firstMonth, r.firstYear, inForce).grid.Command4Visible; ++k)
    if (--r.firstMonth < 1) r.firstMonth = 12, --r.firstYear;
  return r;
}

}  // namespace luach
