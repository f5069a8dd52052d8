// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/month_drawing.h"

#include <gtest/gtest.h>

#include "model/window_model.h"
#include "support/ymd.h"

namespace luach {
namespace {

using namespace std::chrono;

// Keeps a drawing together with the state and grid it was made from, so a test can check the
// cells, both texts and FirstOfMonth after one call.
struct Drawn {
  CalendarState s;
  Grid g;
  std::string Text1, Text7;
};

// Builds a fresh grid on each call, so nothing drawn earlier can show through. The default today
// lies in 1500, far from the months drawn here, so no cell is tinted unless a test passes its own
// date.
Drawn Draw(int m, int y, Date today = Ymd(1500, 1, 1)) {
  Drawn r;
  r.g.Build();
  r.s.CurMonth = static_cast<std::int16_t>(m);
  r.s.CurYear = y;
  Drow_Cal(r.s, r.g, r.Text1, r.Text7, Split(today));
  return r;
}

TEST(Drow_Cal, PlacesTheDaysFromTheWeekdayOfThe1st) {
  struct Case {
    int m, y;
    // Cells count from 0, with Sunday in column 0. 1 November 2006 was a Wednesday, so day 1 is in
    // cell 3 and day 30 in cell 3 + 30 - 1 = 32. August 2009 starts on a Saturday and reaches cell
    // 36, in the sixth row.
    int firstCell, lastCell, lastDay;
    const char* text1;
  } cases[] = {
      {11, 2006, 3, 32, 30, "11 / 2006"}, {2, 2009, 0, 27, 28, "2 / 2009"},
      {8, 2009, 6, 36, 31, "8 / 2009"},   {12, 2006, 5, 35, 31, "12 / 2006"},
      {3, 2007, 4, 34, 31, "3 / 2007"},   {2, 2008, 5, 33, 29, "2 / 2008"},
  };
  for (const Case& c : cases) {
    const Drawn r = Draw(c.m, c.y);
    for (int i = 0; i < kCells; ++i) {
      const bool dated = i >= c.firstCell && i <= c.lastCell;
      EXPECT_EQ(r.g.cells[i].d, dated ? std::to_string(i - c.firstCell + 1) : "")
          << c.text1 << " " << i;
    }
    EXPECT_EQ(r.g.cells[c.lastCell].d, std::to_string(c.lastDay));
    EXPECT_EQ(r.Text1, c.text1);
    EXPECT_EQ(r.Text7, std::to_string(c.y));
    EXPECT_EQ(r.s.FirstOfMonth, Ymd(c.y, c.m, 1));
  }
}

// Every month the window can draw: day k in the column of its weekday, 1..N in a run.
TEST(Drow_Cal, EveryMonthFrom1600To2232) {
  Drawn r = Draw(1, 1600);
  for (int y = 1600; y <= 2232; ++y)
    for (int m = 1; m <= 12; ++m) {
      r.s.CurMonth = static_cast<std::int16_t>(m);
      r.s.CurYear = y;
      Drow_Cal(r.s, r.g, r.Text1, r.Text7, {});
      const Date first = Ymd(y, m, 1);
      const int w = DayOfWeek(first);
      // December asks for month 13, which must come out as 1 January of the next year for n to be
      // 31.
      const long n = DaysBetween(first, MakeDate(y, m + 1, 1));
      for (int i = 0; i < kCells; ++i) {
        // DayOfWeek counts from 1 for Sunday: a month starting on a Wednesday has w = 4, so cell 3
        // gives k = 1 and cell 2 gives 0, a blank.
        const int k = i - (w - 1) + 1;
        ASSERT_EQ(r.g.cells[i].d, k >= 1 && k <= n ? std::to_string(k) : "") << m << "/" << y;
        // The cell's date is the day its number shows; a blank cell has none, also where
        // the month before left a date in it.
        ASSERT_EQ(r.g.cells[i].date, k >= 1 && k <= n ? std::optional(Ymd(y, m, k)) : std::nullopt)
            << i << " " << m << "/" << y;
        if (k >= 1 && k <= n) {
          ASSERT_EQ(DayOfWeek(MakeDate(y, m, k)) - 1, i % 7);
        }
      }
    }
}

TEST(Drow_Cal, TintsTodayOnly) {
  const Date today = Ymd(2007, 3, 15);
  const Drawn march = Draw(3, 2007, today);
  for (const Cell& c : march.g.cells) {
    const Rgb expected = c.d == "15" ? kTodayTint : kWhite;
    EXPECT_EQ(c.dColor, expected);
    EXPECT_EQ(c.dhColor, expected);
    EXPECT_EQ(c.hodaaColor, expected);
  }
  // Both months have a 15th too, one in another year and one in another month, so a tint chosen
  // without comparing the whole date fails here.
  for (const auto& [m, y] : {std::pair{3, 2008}, {4, 2007}})
    for (const Cell& c : Draw(m, y, today).g.cells) EXPECT_EQ(c.dColor, kWhite);
}

TEST(Drow_Cal, TagsAndASecondDrawingUndoTheAnnotation) {
  WindowModel model(FixedClock(Ymd(2006, 11, 30)), nullptr);
  model.grid.Build();
  EXPECT_EQ(model.grid.cells[0].tag, "");
  model.state.CurMonth = 11;
  model.state.CurYear = 2006;
  model.Drow_Cal();
  for (int i = 0; i < kCells; ++i) EXPECT_EQ(model.grid.cells[i].tag, std::to_string(i + 1));
  // A copy by value, taken before annotating. It includes the tint on the 30th, so the colour
  // checks below also prove that redrawing restores today's tint.
  const Grid plain = model.grid;
  model.Command8_Click();  // annotates
  model.Drow_Cal();
  for (int i = 0; i < kCells; ++i) {
    const Cell &a = model.grid.cells[i], &b = plain.cells[i];
    EXPECT_EQ(a.d, b.d);
    EXPECT_EQ(a.dh, "");
    EXPECT_EQ(a.hodaa, "");
    EXPECT_EQ(a.dColor, b.dColor);
    EXPECT_EQ(a.dhColor, b.dhColor);
    EXPECT_EQ(a.hodaaColor, b.hodaaColor);
  }
}

}  // namespace
}  // namespace luach
