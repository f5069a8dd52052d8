// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/window_model.h"

#include <algorithm>
#include <cmath>

#include "annotate/annotation.h"
#include "core/hebrew_year.h"
#include "core/span.h"
#include "core/text_number.h"
#include "model/gregorian_text.h"
#include "model/month_drawing.h"
#include "numerals/hebrew_numerals.h"
#include "tools/day_count.h"

namespace luach {

WindowModel::WindowModel(Clock clock, HebrewDateText convert)
    : clock_(std::move(clock)), convert_(std::move(convert)) {}

namespace {
// Whether the text holds a letter of the Hebrew alphabet (U+05D0 to U+05EA, two bytes in
// UTF-8: D7 90 to D7 AA).
bool HasHebrewLetter(std::string_view text) {
  for (size_t i = 0; i + 1 < text.size(); ++i)
    if (static_cast<unsigned char>(text[i]) == 0xD7) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      if (next >= 0x90 && next <= 0xAA) return true;
    }
  return false;
}

// Whether the day lies in a month of the span.
bool InSpanDays(Date d) {
  const DayMonthYear p = Split(d);
  return InSpan(p.month, p.year);
}
}  // namespace

std::optional<MonthButton> FocusAfterPass(MonthButton focused, const Grid& g) {
  const bool next = focused == MonthButton::kNext;
  const bool shown = next ? g.Command3Visible : g.Command4Visible;
  const bool other = next ? g.Command4Visible : g.Command3Visible;
  if (shown || !other) return std::nullopt;
  return next ? MonthButton::kPrevious : MonthButton::kNext;
}

DayMonthYear WindowModel::Today() const { return Split(ClockNow().date); }

void WindowModel::Drow_Cal() {
  luach::Drow_Cal(state, grid, Text1, Text7, Today());
  ++drawings;
}

void WindowModel::Command2_Click() { AnnotateGrid(state, grid, Today(), diaspora); }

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
  chosen = now.date;  // every move below keeps its day number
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
  // The year "-" and "+" moves, without the buttons' stops at the ends of the span: back to
  // the start year, where at the first supported year "-" could not leave it and "+" would
  // overshoot.
  GoToYear(state.CurYear - 1);
  if (state.CurYear < startYear) GoToYear(state.CurYear + 1);
  if (InSpanDays(now.date)) chosen = now.date;
}

void WindowModel::Command3_Click() {
  if (!grid.Command3Visible) return;  // a hidden button cannot be pressed
  if (++state.CurMonth > 12) state.CurMonth = 1, ++state.CurYear;
  Drow_Cal();
  Command2_Click();
  FollowMonth();
}

void WindowModel::Command4_Click() {
  if (!grid.Command4Visible) return;
  if (--state.CurMonth < 1) state.CurMonth = 12, --state.CurYear;
  Drow_Cal();
  Command2_Click();
  FollowMonth();
}

void WindowModel::GoToYear(int year) {
  state.CurMonth = 11;
  // Kept in range before drawing, so no month is drawn against a year it is not in.
  state.CurYear = std::clamp(year, kFirstYear, kLastYear);
  Drow_Cal();
  Command8_Click();
  FollowMonth();
}

void WindowModel::Command5_Click() {
  if (Command5Enabled()) GoToYear(state.CurYear + 1);
}

void WindowModel::Command6_Click() {
  if (Command6Enabled()) GoToYear(state.CurYear - 1);
}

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

void WindowModel::ShowMonth(int month, int year) {
  if (!InSpan(month, year)) return;
  // The Hebrew year first, through its November, then the month itself.
  state.CurMonth = 11;
  state.CurYear = InForceYear(month, year);
  Drow_Cal();
  Command8_Click();
  state.CurMonth = static_cast<std::int16_t>(month);
  state.CurYear = year;
  Drow_Cal();
  Command2_Click();
  FollowMonth();
}

void WindowModel::Today_Click() {
  const LocalDateTime now = ClockNow();
  const DayMonthYear t = Split(now.date);
  if (!InSpan(t.month, t.year)) {
    Command10_Click();
    return;
  }
  ShowMonth(t.month, t.year);
  chosen = now.date;
}

void WindowModel::FollowMonth() {
  const DayMonthYear c = Split(chosen);
  if (c.month == state.CurMonth && c.year == state.CurYear) return;
  const Date first = MakeDate(state.CurYear, state.CurMonth, 1);
  const long days = DaysBetween(first, MakeDate(state.CurYear, state.CurMonth + 1, 1));
  chosen = AddDays(std::clamp<long>(c.day, 1, days) - 1, first);
}

void WindowModel::ChooseCell(int i) {
  if (i < 0 || i >= kCells || !grid.cells[i].date) return;
  chosen = *grid.cells[i].date;
}

int WindowModel::ChosenCell() const {
  const DayMonthYear c = Split(chosen);
  if (c.month != state.CurMonth || c.year != state.CurYear) return -1;
  return DayOfWeek(MakeDate(c.year, c.month, 1)) - 2 + c.day;
}

void WindowModel::MoveChosen(long days) {
  const Date target = AddDays(days, chosen);
  if (!InSpanDays(target)) return;
  const DayMonthYear t = Split(target);
  const long shown = state.CurYear * 12L + state.CurMonth, wanted = t.year * 12L + t.month;
  if (wanted == shown + 1 && grid.Command3Visible)
    Command3_Click();
  else if (wanted == shown - 1 && grid.Command4Visible)
    Command4_Click();
  else if (wanted != shown)
    ShowMonth(t.month, t.year);
  chosen = target;
}

void WindowModel::Command1_Click() {
  if (const auto days = CountDays(txtTo[0], txtTo[1])) txtTo[2] = std::to_string(*days);
}

void WindowModel::Command11_Click() {
  // d/m/yyyy, and the ISO form beside it.
  std::optional<Date> date = ReadDate(Text8);
  if (!date) date = ReadIsoDate(Text8);
  if (!date) {
    Label16.clear();
    // Not a Gregorian date: a Hebrew one, when the text holds Hebrew letters. Anything
    // else leaves the box empty, as for a Gregorian date that does not exist.
    if (readHebrew && HasHebrewLetter(Text8)) {
      const TypedHebrewDate typed = readHebrew(Text8);
      // A line for each Adar, its name held together by no-break spaces.
      if (typed.date && typed.adarII)
        Label16 =
            "באדר\u00A0א׳: " + DateText(*typed.date) + "\nבאדר\u00A0ב׳: " + DateText(*typed.adarII);
      else
        Label16 = typed.date ? GregorianDayText(*typed.date) : typed.error;
    }
    return;
  }
  const DayMonthYear p = Split(*date);
  Label16 = convert_ ? convert_(p.day, p.month, p.year) : std::string();
}

}  // namespace luach
