// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/span.h"
#include "model/window_model.h"
#include "support/ymd.h"

namespace luach {
namespace {

WindowModel Started(Date today) {
  WindowModel m(FixedClock(today), nullptr);
  m.Form1_Load();
  return m;
}

TEST(ChosenDay, TodayAtStart) {
  struct Case {
    Date today;
    Date chosen;
    bool inGrid;  // the window opens on November, which need not be today's month
  } cases[] = {
      {Ymd(2006, 11, 30), Ymd(2006, 11, 30), true},
      {Ymd(2007, 3, 15), Ymd(2007, 3, 15), false},
      // Outside the span: today's day number in the November the window opens on.
      {Ymd(1500, 6, 20), Ymd(1601, 11, 20), true},
      {Ymd(2300, 6, 30), Ymd(2230, 11, 30), true},
  };
  for (const Case& c : cases) {
    const WindowModel m = Started(c.today);
    EXPECT_EQ(m.chosen, c.chosen) << DateText(c.today);
    ASSERT_EQ(m.ChosenCell() >= 0, c.inGrid) << DateText(c.today);
    if (c.inGrid) {
      EXPECT_EQ(m.grid.cells[m.ChosenCell()].d, std::to_string(Split(c.chosen).day));
    }
  }
}

TEST(ChosenDay, ArrowsMoveTheDayAndBringItsMonth) {
  struct Case {
    Date today;       // the window starts on it, so it is the chosen day
    bool todayMonth;  // today's month brought up first (Ctrl+T)
    int before;       // then month moves (+ next, - previous); the day keeps its number
    long move;
    Date chosen;
    int month, year;  // on show afterwards
    Date rosh;        // of the Hebrew year in force
  } cases[] = {
      {Ymd(2006, 11, 15), false, 0, 1, Ymd(2006, 11, 16), 11, 2006, Ymd(2006, 9, 23)},
      {Ymd(2006, 11, 15), false, 0, -7, Ymd(2006, 11, 8), 11, 2006, Ymd(2006, 9, 23)},
      // Out of the month: a month move, the Hebrew year stays.
      {Ymd(2006, 11, 30), false, 0, 1, Ymd(2006, 12, 1), 12, 2006, Ymd(2006, 9, 23)},
      {Ymd(2006, 11, 2), false, 0, -7, Ymd(2006, 10, 26), 10, 2006, Ymd(2006, 9, 23)},
      {Ymd(2006, 11, 2), false, 0, 7 * 5, Ymd(2006, 12, 7), 12, 2006, Ymd(2006, 9, 23)},
      // From September 2006 the month "-" is hidden: August comes with its own Hebrew year.
      {Ymd(2006, 11, 1), false, -2, -1, Ymd(2006, 8, 31), 8, 2006, Ymd(2005, 10, 4)},
      // From August 2007 the month "+" is hidden: September against 5768. (The 30th became
      // the 28th in February.)
      {Ymd(2006, 11, 30), false, 9, 7, Ymd(2007, 9, 4), 9, 2007, Ymd(2007, 9, 13)},
      // Started in March, the window shows November; the arrow brings March back.
      {Ymd(2007, 3, 15), false, 0, 1, Ymd(2007, 3, 16), 3, 2007, Ymd(2006, 9, 23)},
      // The span ends: no day beyond it is chosen.
      {Ymd(1601, 9, 3), true, 0, -7, Ymd(1601, 9, 3), 9, 1601, Ymd(1601, 9, 27)},
      {Ymd(2231, 8, 31), true, 0, 1, Ymd(2231, 8, 31), 8, 2231, Ymd(2230, 9, 9)},
  };
  for (const Case& c : cases) {
    WindowModel m = Started(c.today);
    if (c.todayMonth) m.Today_Click();
    for (int k = 0; k < std::abs(c.before); ++k)
      c.before > 0 ? m.Command3_Click() : m.Command4_Click();
    m.MoveChosen(c.move);
    const std::string what = DateText(c.today) + " " + std::to_string(c.move);
    EXPECT_EQ(m.chosen, c.chosen) << what;
    EXPECT_EQ(m.state.CurMonth, c.month) << what;
    EXPECT_EQ(m.state.CurYear, c.year) << what;
    EXPECT_EQ(m.state.RoshDate, c.rosh) << what;
    ASSERT_GE(m.ChosenCell(), 0) << what;
    EXPECT_EQ(m.grid.cells[m.ChosenCell()].d, std::to_string(Split(c.chosen).day)) << what;
  }
}

// Day by day and week by week through the whole span: the chosen day is always in the
// grid, in its weekday's column, and its month lies in the Hebrew year in force.
TEST(ChosenDay, ArrowsWalkTheWholeSpan) {
  const Date first = Ymd(kFirstSpanYear, kFirstSpanMonth, 1);
  const Date last = Ymd(kLastSpanYear, kLastSpanMonth, 31);
  for (const long step : {1L, 7L, -1L, -7L}) {
    WindowModel m = Started(step > 0 ? first : last);
    m.Today_Click();
    Date expected = m.chosen;
    for (;;) {
      m.MoveChosen(step);
      const Date next = AddDays(step, expected);
      if (next < first || next > last) {
        ASSERT_EQ(m.chosen, expected);  // stays at the end
        break;
      }
      expected = next;
      ASSERT_EQ(m.chosen, expected) << step;
      const DayMonthYear c = Split(m.chosen);
      ASSERT_EQ(m.state.CurMonth, c.month);
      ASSERT_EQ(m.state.CurYear, c.year);
      const int cell = m.ChosenCell();
      ASSERT_EQ(cell % 7, DayOfWeek(m.chosen) - 1);
      ASSERT_EQ(m.grid.cells[cell].d, std::to_string(c.day));
      // Its month overlaps the Hebrew year in force, or the Elul before it.
      ASSERT_GE(m.chosen, AddDays(-60, m.state.RoshDate)) << DateText(m.chosen);
      ASSERT_LT(m.chosen, AddDays(m.state.YearLen + 30, m.state.RoshDate)) << DateText(m.chosen);
    }
  }
}

TEST(ChosenDay, MonthAndYearMovesKeepTheDayNumber) {
  WindowModel m = Started(Ymd(2006, 10, 31));
  EXPECT_EQ(m.chosen, Ymd(2006, 10, 31));  // November on show, today chosen
  m.Command3_Click();
  EXPECT_EQ(m.chosen, Ymd(2006, 12, 31));
  m.Command3_Click();
  m.Command3_Click();
  EXPECT_EQ(m.chosen, Ymd(2007, 2, 28));  // as far as February has it
  m.Command5_Click();
  EXPECT_EQ(m.chosen, Ymd(2008, 11, 28));
  m.Text7 = "2010";
  m.Command9_Click();
  EXPECT_EQ(m.chosen, Ymd(2010, 11, 28));
  m.Today_Click();
  EXPECT_EQ(m.chosen, Ymd(2006, 10, 31));
  EXPECT_EQ(m.ChosenCell(), 30 + DayOfWeek(Ymd(2006, 10, 1)) - 1);
}

TEST(ChosenDay, ClickOnACell) {
  WindowModel m = Started(Ymd(2006, 11, 30));
  m.ChooseCell(3);  // the 1st: November 2006 begins on a Wednesday
  EXPECT_EQ(m.chosen, Ymd(2006, 11, 1));
  for (int empty : {0, 2, 33, 41, -1, 42}) {
    m.ChooseCell(empty);
    EXPECT_EQ(m.chosen, Ymd(2006, 11, 1)) << empty;
  }
  m.ChooseCell(32);
  EXPECT_EQ(m.chosen, Ymd(2006, 11, 30));
  EXPECT_EQ(m.ChosenCell(), 32);
}

// A click takes the cell's date, not the number its text shows: a cell whose text says
// another day (or nothing) still chooses its own day, and a cell with no date none.
TEST(ChosenDay, ClickTakesTheCellsDateNotItsText) {
  WindowModel m = Started(Ymd(2006, 11, 30));
  m.grid.cells[3].d = "17";   // the 1st
  m.grid.cells[10].d = "";    // the 8th
  m.grid.cells[2].d = "5";    // blank, before the 1st
  m.grid.cells[33].d = "31";  // blank, after the 30th
  m.ChooseCell(3);
  EXPECT_EQ(m.chosen, Ymd(2006, 11, 1));
  m.ChooseCell(10);
  EXPECT_EQ(m.chosen, Ymd(2006, 11, 8));
  for (int blank : {2, 33}) {
    m.ChooseCell(blank);
    EXPECT_EQ(m.chosen, Ymd(2006, 11, 8)) << blank;
  }
  // The whole date, not only its day number in the month on show.
  m.grid.cells[20].date = Ymd(2007, 1, 4);
  m.ChooseCell(20);
  EXPECT_EQ(m.chosen, Ymd(2007, 1, 4));
}

TEST(YearButtons, DisabledWhereTheyCannotMove) {
  struct Case {
    const char* typed;
    int monthMoves;
    bool next, previous;
    int yearAfterNext, yearAfterPrevious;  // on show after a press of each
  } cases[] = {
      {"2006", 0, true, true, 2007, 2005},
      {"1601", 0, true, false, 1602, 1601},
      {"1601", -2, true, false, 1602, 1601},  // September 1601
      {"1601", 2, true, true, 1603, 1601},    // January 1602
      {"2230", 0, false, true, 2230, 2229},
      {"2230", 2, false, true, 2231, 2230},  // January 2231: "+" used to go back to 2230
      // January 2230: November 2231 is beyond the span.
      {"2229", 2, false, true, 0, 2229},
  };
  for (const Case& c : cases) {
    for (bool next : {true, false}) {
      WindowModel m = Started(Ymd(2006, 11, 30));
      m.Text7 = c.typed;
      m.Command9_Click();
      for (int k = 0; k < std::abs(c.monthMoves); ++k)
        c.monthMoves > 0 ? m.Command3_Click() : m.Command4_Click();
      const std::string what = std::string(c.typed) + " " + std::to_string(c.monthMoves);
      EXPECT_EQ(m.Command5Enabled(), c.next) << what;
      EXPECT_EQ(m.Command6Enabled(), c.previous) << what;
      const int month = m.state.CurMonth;
      next ? m.Command5_Click() : m.Command6_Click();
      const bool moved = next ? c.next : c.previous;
      EXPECT_EQ(m.state.CurYear, moved ? (next ? c.yearAfterNext : c.yearAfterPrevious)
                                       : std::stoi(c.typed) + (c.monthMoves > 0))
          << what << (next ? " +" : " -");
      EXPECT_EQ(m.state.CurMonth, moved ? 11 : month) << what;
    }
  }
}

TEST(MonthButtons, FocusGoesToTheOtherWhenTheFocusedOneHides) {
  struct Case {
    bool next, previous;  // shown after the pass
    MonthButton focused;
    std::optional<MonthButton> to;
  } cases[] = {
      {true, true, MonthButton::kNext, std::nullopt},
      {false, true, MonthButton::kNext, MonthButton::kPrevious},
      {true, false, MonthButton::kPrevious, MonthButton::kNext},
      {true, false, MonthButton::kNext, std::nullopt},
      {false, false, MonthButton::kNext, std::nullopt},
  };
  for (const Case& c : cases) {
    Grid g;
    g.Command3Visible = c.next;
    g.Command4Visible = c.previous;
    EXPECT_EQ(FocusAfterPass(c.focused, g), c.to);
  }
  // Pressed at the end of the Hebrew year, "+" hides itself.
  WindowModel m = Started(Ymd(2006, 11, 30));
  for (int k = 0; k < 9; ++k) m.Command3_Click();
  EXPECT_EQ(FocusAfterPass(MonthButton::kNext, m.grid), MonthButton::kPrevious);
}

// The conversion box reads a Hebrew date too; Gregorian dates still go to the Hebrew text.
TEST(Conversion, BothWays) {
  WindowModel m(FixedClock(Ymd(2026, 12, 22)), [](int d, int mo, int y) {
    return "heb " + std::to_string(d) + "/" + std::to_string(mo) + "/" + std::to_string(y);
  });
  // A stand-in reader: one date it knows, a refusal for anything else.
  m.readHebrew = [](std::string_view text) {
    if (text == "ט״ו בשבט תשפ״ז") return TypedHebrewDate{Ymd(2027, 1, 23), std::nullopt, ""};
    if (text == "ט״ו באדר תשפ״ד") return TypedHebrewDate{Ymd(2024, 2, 24), Ymd(2024, 3, 25), ""};
    return TypedHebrewDate{std::nullopt, std::nullopt, "אין תאריך כזה"};
  };
  m.Form1_Load();
  struct Case {
    const char* typed;
    const char* shown;
  } cases[] = {
      {"23/1/2027", "heb 23/1/2027"},
      {"2027-01-23", "heb 23/1/2027"},  // the ISO form too
      {"2027-02-30", ""},
      // Plain Adar of a leap year: both days.
      {"ט״ו באדר תשפ״ד", "באדר\u00A0א׳: 24/02/2024\nבאדר\u00A0ב׳: 25/03/2024"},
      {"ט״ו בשבט תשפ״ז", "יום שבת, 23 בינואר 2027"},
      {"ל׳ בטבת תשפ״ז", "אין תאריך כזה"},  // refused, in one line
      {"abc", ""},                         // no Hebrew letter: nothing, as before
      {"31/04/2007", ""},
      {"\xD7", ""},
  };
  for (const Case& c : cases) {
    m.Text8 = c.typed;
    m.Command11_Click();
    EXPECT_EQ(m.Label16, c.shown) << c.typed;
  }
  m.readHebrew = nullptr;  // without a reader, Hebrew text gives nothing
  m.Text8 = "ט״ו בשבט תשפ״ז";
  m.Command11_Click();
  EXPECT_EQ(m.Label16, "");
}

}  // namespace
}  // namespace luach
