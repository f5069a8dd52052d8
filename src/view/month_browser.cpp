// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/month_browser.h"

#include "core/hebrew_year.h"

namespace luach {

namespace {
constexpr int kFirstMonthIndex = 1601 * 12 + 8;  // year * 12 + (month - 1)
constexpr int kLastMonthIndex = 2231 * 12 + 7;
}  // namespace

bool InSpan(int month, int year) {
  const long index = year * 12L + month - 1;
  return month >= 1 && month <= 12 && index >= kFirstMonthIndex && index <= kLastMonthIndex;
}

int InForceYear(int month, int year) {
  // Rosh Hashanah falls between 3 September and 6 October: only September can end on
  // either side of it.
  if (month != 9) return month < 9 ? year - 1 : year;
  return MakeDate(year, 9, 30) >= HebrewYearOf(year).roshHashanah ? year : year - 1;
}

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
