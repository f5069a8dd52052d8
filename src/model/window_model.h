// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole state of the calendar window and its actions. Widgets only show it: an
// event copies the input text the action reads into the model, runs the action, and
// repaints every control from the model.
#include <array>
#include <string>

#include "annotate/grid.h"
#include "core/calendar_state.h"
#include "core/clock.h"
#include "tools/hebrew_date_text.h"

namespace luach {

class WindowModel {
 public:
  explicit WindowModel(Clock clock = SystemNow, HebrewDateText convert = toHebDate);

  CalendarState state;
  Grid grid;

  // Header.
  std::string Text1;      // "11 / 2006"
  std::string Text4;      // Hebrew year in letters
  std::string txtPesach;  // Pesach of the following spring
  std::string txtT;       // Rosh Hashanah
  std::string Text3;      // year length in days
  // Inputs and tool outputs.
  std::string Text7;                 // typed year
  std::string Command10;             // caption: the current year
  std::string Text8;                 // date to convert
  std::string Label16;               // converted Hebrew date
  std::array<std::string, 3> txtTo;  // day count: from, to, result
  unsigned drawings = 0;  // grows with every month drawing, so a view knows the grid is new

  void Form1_Load();
  void Command1_Click();   // count the days between txtTo(0) and txtTo(1)
  void Command2_Click();   // annotate the grid
  void Command3_Click();   // next month (only while shown)
  void Command4_Click();   // previous month (only while shown)
  void Command5_Click();   // next year
  void Command6_Click();   // previous year
  void Command8_Click();   // compute the Hebrew year of CurYear and annotate
  void Command9_Click();   // go to the year typed in Text7
  void Command10_Click();  // go to the current year
  void Command11_Click();  // convert Text8 into Label16
  // Today's month, against the Hebrew year that contains the month's last day; before the
  // supported months begin, the current year.
  void Today_Click();

  // Draws CurMonth of CurYear into the grid (no Hebrew layer).
  void Drow_Cal();
  LocalDateTime ClockNow() const { return clock_(); }

 private:
  DayMonthYear Today() const;
  // November of `year`, kept within the supported range, with its Hebrew year.
  void GoToYear(int year);

  Clock clock_;
  HebrewDateText convert_;
};

}  // namespace luach
