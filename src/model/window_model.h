// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole state of the calendar window and its actions. Widgets only show it: an
// event copies the input text the action reads into the model, runs the action, and
// repaints every control from the model.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "annotate/grid.h"
#include "core/calendar_state.h"
#include "core/clock.h"
#include "core/hebrew_year.h"
#include "tools/hebrew_date_text.h"

namespace luach {

// A typed Hebrew date read: its Gregorian day, or one line that says why there is none.
struct TypedHebrewDate {
  std::optional<Date> date;
  std::optional<Date> adarII;  // plain Adar of a leap year: `date` in Adar I, this in Adar II
  std::string error;           // in Hebrew, one line
};
using HebrewDateReader = std::function<TypedHebrewDate(std::string_view text)>;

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
  // Reads a Hebrew date typed into the conversion box; none: Gregorian dates only.
  HebrewDateReader readHebrew;
  // The grid's festivals as kept outside Israel, with the second days of Yom Tov; the next
  // pass draws them.
  bool diaspora = false;
  // The day the panel shows: today at start, then a click or the arrow keys. A month move
  // keeps its day number, as far as the new month has it.
  Date chosen{};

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
  // Converts Text8 into Label16: a Gregorian date into its Hebrew long date, a Hebrew date
  // into its Gregorian date with the weekday.
  void Command11_Click();
  // Today's month, against the Hebrew year that contains the month's last day; before the
  // supported months begin, the current year.
  void Today_Click();

  // Chooses the day of dated cell i; nothing for an empty cell.
  void ChooseCell(int i);
  // Chooses the day `days` after the chosen one (before it when negative): the arrow keys.
  // A day outside the month on show brings its month, by a month move when the month
  // button for it is shown; a day outside the span is not chosen.
  void MoveChosen(long days);
  // The grid cell of the chosen day, or -1 when it lies outside the month on show.
  int ChosenCell() const;
  // Whether the year buttons can move: at the ends of the span they would land on the
  // year they start from, or go the wrong way.
  bool Command5Enabled() const { return state.CurYear < kLastYear; }
  bool Command6Enabled() const { return state.CurYear > kFirstYear; }
  // Shows `month` of `year` against the Hebrew year that contains its last day, as a year
  // move followed by month moves would leave it. Nothing outside the span.
  void ShowMonth(int month, int year);
  const HebrewDateText& converter() const { return convert_; }

  // Draws CurMonth of CurYear into the grid (no Hebrew layer).
  void Drow_Cal();
  LocalDateTime ClockNow() const { return clock_(); }

 private:
  DayMonthYear Today() const;
  // November of `year`, kept within the supported range, with its Hebrew year.
  void GoToYear(int year);
  // After a month move: the chosen day keeps its day number in the month now on show.
  void FollowMonth();

  Clock clock_;
  HebrewDateText convert_;
};

// Which month button takes the focus after a pass hid the focused one: the other, when it
// is shown; otherwise the focused one stays (nullopt: no move).
enum class MonthButton { kNext, kPrevious };
std::optional<MonthButton> FocusAfterPass(MonthButton focused, const Grid& g);

}  // namespace luach
