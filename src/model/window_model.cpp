// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/window_model.h"

#include <algorithm>
#include <cmath>

#include "annotate/annotation.h"
#include "core/hebrew_year.h"
#include "core/text_number.h"
#include "numerals/hebrew_numerals.h"
#include "tools/day_count.h"
#include "core/span.h"
#include "model/month_drawing.h"

namespace luach {

WindowModel::WindowModel(Clock clock, HebrewDateText convert)
    : clock_(std::move(clock)), convert_(std::move(convert)) {}

DayMonthYear WindowModel::Today() const { return Split(ClockNow().date); }

void WindowModel::Drow_Cal() {
  luach::Drow_Cal(state, grid, Text1, Text7, Today());
  ++drawings;
}

void WindowModel::Command2_Click() { AnnotateGrid(state, grid, Today()); }

void WindowModel::Command8_Click() {
  state.CurYear = std::clamp(state.CurYear, kFirstYear, kLastYear);
  const HebrewYear year = HebrewYearOf(state.CurYear);
  Text4 = AB_Meot(year.number);
  Text7 = std::to_string(state.CurYear);
  txtPesach = DateText(year.pesachNext);
  state.YearLen = year.length;
  state.RoshDate = year.roshHashanah;
  txtT = DateText(state.RoshDate);
  Text3 = std::to_string(state.YearLen);
  Command2_Click();
}

void WindowModel::Form1_Load() {
  const LocalDateTime now = ClockNow();
  const DayMonthYear today = Split(now.date);
  Text8 = DateText(now.date);
  state.MourningColor = {214, 214, 214};
  state.LightColor = {255, 237, 238};
  state.FestivalColor = {255, 200, 200};
  state.ShabbatColor = {255, 200, 200};
  state.CurMonth = 11;
  // A clock outside the supported years starts on the nearest one.
  const int startYear = std::clamp(today.year, kFirstYear, kLastYear);
  state.CurYear = startYear;
  Command10 = std::to_string(state.CurYear);
  Command11_Click();
  grid.Build();
  Drow_Cal();
  Command8_Click();
  state.CurMonth = static_cast<std::int16_t>(today.month);
  Drow_Cal();
  Command2_Click();
  Command6_Click();
  // Back to the start year; at the first supported year "-" could not leave it, and
  // "+" would overshoot.
  if (state.CurYear < startYear) Command5_Click();
}

void WindowModel::Command3_Click() {
  if (!grid.Command3Visible) return;  // a hidden button cannot be pressed
  if (++state.CurMonth > 12) state.CurMonth = 1, ++state.CurYear;
  Drow_Cal();
  Command2_Click();
}

void WindowModel::Command4_Click() {
  if (!grid.Command4Visible) return;
  if (--state.CurMonth < 1) state.CurMonth = 12, --state.CurYear;
  Drow_Cal();
  Command2_Click();
}

void WindowModel::GoToYear(int year) {
  state.CurMonth = 11;
  // Kept in range before drawing, so no month is drawn against a year it is not in.
  state.CurYear = std::clamp(year, kFirstYear, kLastYear);
  Drow_Cal();
  Command8_Click();
}

void WindowModel::Command5_Click() { GoToYear(state.CurYear + 1); }

void WindowModel::Command6_Click() { GoToYear(state.CurYear - 1); }

void WindowModel::Command9_Click() {
  // Empty or not a number: the current year.
  if (Text7.empty() || !IsNumberText(Text7)) Text7 = Command10;
  if (!IsNumberText(Text7)) return;  // only before the window has loaded
  if (*NumberValue(Text7) < kFirstYear) Text7 = std::to_string(kFirstYear);
  if (*NumberValue(Text7) > kLastYear) Text7 = std::to_string(kLastYear);
  // A year such as 2010.5 is rounded, halves to even, like every 16-bit value.
  GoToYear(RoundInt16(*NumberValue(Text7)));
}

void WindowModel::Command10_Click() { GoToYear(static_cast<int>(LeadingNumber(Command10))); }

void WindowModel::Today_Click() {
  const DayMonthYear t = Today();
  if (!InSpan(t.month, t.year)) {
    Command10_Click();
    return;
  }
  // The Hebrew year first, through its November, then the month itself: as a year move
  // followed by month moves would leave it.
  state.CurMonth = 11;
  state.CurYear = InForceYear(t.month, t.year);
  Drow_Cal();
  Command8_Click();
  state.CurMonth = static_cast<std::int16_t>(t.month);
  state.CurYear = t.year;
  Drow_Cal();
  Command2_Click();
}

void WindowModel::Command1_Click() {
  if (const auto days = CountDays(txtTo[0], txtTo[1])) txtTo[2] = std::to_string(*days);
}

void WindowModel::Command11_Click() {
  const auto date = ReadDate(Text8);
  if (!date) {
    Label16.clear();
    return;
  }
  const DayMonthYear p = Split(*date);
  Label16 = convert_ ? convert_(p.day, p.month, p.year) : std::string();
}

}  // namespace luach
