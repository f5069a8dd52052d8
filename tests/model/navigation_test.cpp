// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>

#include "core/hebrew_year.h"
#include "model/month_browser.h"
#include "model/window_model.h"
#include "support/ymd.h"

namespace luach {
namespace {

using namespace std::chrono;

// Opens the model the way the window starts, on a fixed date. The converter is a stub with a
// constant answer, so its text can be recognised in Label16 without any real conversion.
struct Started {
  WindowModel m;
  explicit Started(Date today)
      : m(FixedClock(today), [](int, int, int) { return std::string("converted"); }) {
    m.Form1_Load();
  }
};

// Checks the state and the texts together, since a move that changes CurMonth or CurYear without
// redrawing would leave Text1 or Text7 behind.
void ExpectShows(const WindowModel& m, int month, int year) {
  EXPECT_EQ(m.state.CurMonth, month);
  EXPECT_EQ(m.state.CurYear, year);
  EXPECT_EQ(m.Text1, std::to_string(month) + " / " + std::to_string(year));
  EXPECT_EQ(m.Text7, std::to_string(year));
}

// The month is November whatever the clock says: 15 March 2007 opens on November 2007, and so on
// the Hebrew year that begins on 13/09/2007. When the year is clamped, Text8 still gives the
// clock's own date.
TEST(Startup, OpensOnNovemberOfTheCurrentYear) {
  struct Case {
    Date today;
    int year;
    const char* rosh;
    const char* length;
    const char* text8;
  } cases[] = {
      {Ymd(2007, 3, 15), 2007, "13/09/2007", "383", "15/03/2007"},
      {Ymd(2006, 11, 30), 2006, "23/09/2006", "355", "30/11/2006"},
      {Ymd(2007, 1, 1), 2007, "13/09/2007", "383", "01/01/2007"},
      // A clock outside the supported years starts on the nearest one.
      {Ymd(1500, 6, 1), 1601, "27/09/1601", "354", "01/06/1500"},
      {Ymd(2300, 6, 1), 2230, "09/09/2230", "385", "01/06/2300"},
      {Ymd(1601, 6, 1), 1601, "27/09/1601", "354", "01/06/1601"},
      {Ymd(2230, 12, 31), 2230, "09/09/2230", "385", "31/12/2230"},
  };
  for (const Case& c : cases) {
    Started s(c.today);
    ExpectShows(s.m, 11, c.year);
    EXPECT_EQ(s.m.txtT, c.rosh);
    EXPECT_EQ(s.m.Text3, c.length);
    EXPECT_EQ(s.m.Command10, std::to_string(c.year));
    EXPECT_EQ(s.m.Text8, c.text8);
    EXPECT_EQ(s.m.Label16, "converted");
  }
  Started s(Ymd(2006, 11, 30));
  for (const Cell& c : s.m.grid.cells) EXPECT_EQ(c.dColor == kTodayTint, c.d == "30");
}

// Passing from December to January changes CurYear but must not pick a new Hebrew year. The one
// that began on 23 September 2006 has 355 days and lasts until 12 September 2007, so January 2007
// still belongs to it.
TEST(Navigation, MonthMovesKeepTheHebrewYear) {
  Started s(Ymd(2006, 11, 30));
  s.m.Command3_Click();
  ExpectShows(s.m, 12, 2006);
  s.m.Command3_Click();
  ExpectShows(s.m, 1, 2007);
  EXPECT_EQ(s.m.state.RoshDate, Ymd(2006, 9, 23));
  EXPECT_EQ(s.m.state.YearLen, 355);
  EXPECT_EQ(s.m.txtT, "23/09/2006");
  s.m.Command4_Click();
  ExpectShows(s.m, 12, 2006);
}

TEST(Navigation, MonthButtonsStopAtTheEndsOfTheHebrewYear) {
  Started s(Ymd(2006, 11, 30));
  s.m.Command4_Click();
  ExpectShows(s.m, 10, 2006);
  s.m.Command4_Click();
  ExpectShows(s.m, 9, 2006);
  EXPECT_FALSE(s.m.grid.Command4Visible);
  EXPECT_TRUE(s.m.grid.Command3Visible);
  s.m.Command4_Click();  // hidden: nothing happens
  ExpectShows(s.m, 9, 2006);
  // Eleven moves from September 2006 end at August 2007. That is the last month offered, although
  // the Hebrew year runs on into September; that month is reached as the first one of the next
  // Hebrew year.
  for (int i = 0; i < 11; ++i) s.m.Command3_Click();
  ExpectShows(s.m, 8, 2007);
  EXPECT_FALSE(s.m.grid.Command3Visible);
  s.m.Command3_Click();
  ExpectShows(s.m, 8, 2007);
}

// With Rosh Hashanah on 1 October, September holds no day of the new year, yet it is still the
// first month on offer. A limit taken from the month of RoshDate would stop one month too early.
TEST(Navigation, RoshHashanahOnTheFirstOfOctober) {
  Started s(Ymd(1970, 11, 30));
  EXPECT_EQ(s.m.txtT, "01/10/1970");
  s.m.Command4_Click();
  s.m.Command4_Click();
  ExpectShows(s.m, 9, 1970);
  EXPECT_FALSE(s.m.grid.Command4Visible);
  EXPECT_TRUE(s.m.grid.Command3Visible);
  s.m.Command3_Click();
  ExpectShows(s.m, 10, 1970);
}

// The step counts from CurYear, not from the year in which the Hebrew year began. March 2007 lies
// in the Hebrew year of 2006, but the next year is November 2008, and going back from there gives
// November 2007.
TEST(Navigation, YearButtonsStartFromTheYearOnShow) {
  Started s(Ymd(2006, 11, 30));
  for (int i = 0; i < 4; ++i) s.m.Command3_Click();  // March 2007
  ExpectShows(s.m, 3, 2007);
  s.m.Command5_Click();
  ExpectShows(s.m, 11, 2008);
  s.m.Command6_Click();
  ExpectShows(s.m, 11, 2007);
  EXPECT_EQ(s.m.txtT, "13/09/2007");
}

// At either end the year button leaves the year as it is. Month moves can still reach 2231,
// because the Hebrew year that starts in 2230 continues into it.
TEST(Navigation, YearButtonsStayInTheSupportedYears) {
  Started s(Ymd(2006, 11, 30));
  s.m.Text7 = "1601";
  s.m.Command9_Click();
  s.m.Command6_Click();
  ExpectShows(s.m, 11, 1601);
  EXPECT_EQ(s.m.txtT, "27/09/1601");
  s.m.Command5_Click();
  ExpectShows(s.m, 11, 1602);

  s.m.Text7 = "2230";
  s.m.Command9_Click();
  s.m.Command5_Click();
  ExpectShows(s.m, 11, 2230);
  for (int i = 0; i < 2; ++i) s.m.Command3_Click();
  ExpectShows(s.m, 1, 2231);  // inside the Hebrew year of 2230
  s.m.Command5_Click();       // disabled there: November 2231 lies beyond the span
  ExpectShows(s.m, 1, 2231);
}

// Text that is not a plain number, dates included, gives 2006, here both the clock's year and the
// year on show. Numbers are rounded with halves going to the even neighbour, so 2010.5 gives 2010
// and 2011.5 gives 2012, and are held within 1601 to 2230. Exponents too large or too small for a
// double must end at a limit instead of failing.
TEST(Navigation, TypedYear) {
  struct Case {
    std::string text;
    int year;
  } cases[] = {
      {"", 2006},
      {"abc", 2006},
      {"1500", 1601},
      {"3000", 2230},
      {"2010", 2010},
      {" 2010 ", 2010},
      {"2010.5", 2010},
      {"2011.5", 2012},
      {"1600.5", 1601},
      {"2230.4", 2230},
      {"1e400", 2230},
      {"-1e400", 1601},
      {"1e-400", 1601},
      {"-1e-400", 1601},
      {"2.23e3", 2230},
      {"2.231e3", 2230},
      {"16.01E2", 1601},
      {"201e1", 2010},
      {"-5", 1601},
      {"1e3", 1601},
      {"31/04/2007", 2006},
      {"1/1/99999", 2006},
      {"23/09/2006 10:00", 2006},
      {std::string(10000, '7'), 2230},
      {"0." + std::string(10000, '0') + "1", 1601},
      {std::string(10000, 'x'), 2006},
      {"+-1", 2006},
      {"nan", 2006},
  };
  for (const Case& c : cases) {
    Started s(Ymd(2006, 11, 30));
    // Leaves November first, so that finding November afterwards proves Command9_Click set the
    // month, even where the year stays 2006.
    s.m.Command3_Click();
    s.m.Text7 = c.text;
    s.m.Command9_Click();
    ExpectShows(s.m, 11, c.year);
    EXPECT_EQ(s.m.txtT, DateText(HebrewYearOf(c.year).roshHashanah)) << c.text.substr(0, 20);
  }
  // A literal date, because the loop's expected value comes from HebrewYearOf and DateText and
  // could share a mistake with the model.
  Started s(Ymd(2006, 11, 30));
  s.m.Text7 = "2010";
  s.m.Command9_Click();
  EXPECT_EQ(s.m.txtT, "09/09/2010");
}

TEST(Navigation, CurrentYearButton) {
  Started s(Ymd(2007, 3, 15));
  s.m.Command5_Click();
  s.m.Command5_Click();
  s.m.Command3_Click();
  s.m.Command10_Click();
  ExpectShows(s.m, 11, 2007);
  EXPECT_EQ(s.m.txtT, "13/09/2007");
}

// Whatever the user does, the view stays whole.
// Today's month, for a today in every month of the supported years, is the month the
// command-line tool shows for it, against the same Hebrew year, and the month buttons then
// move on from it as from any month reached by month moves.
TEST(Navigation, TodayShowsTheMonthAsTheCommandLineToolDoes) {
  for (int y = kFirstYear; y <= kLastYear; ++y)
    for (unsigned mo = 1; mo <= 12; ++mo) {
      // Day 30 exists in every month but February, and day 28 in every February, so no leap year
      // rule is needed.
      const Date today = Ymd(y, mo, mo == 2 ? 28 : 30);
      WindowModel m(FixedClock(today), nullptr);
      m.grid.Build();
      m.Form1_Load();
      // Moves to the following November, so Today_Click has to come back from another year. In the
      // last supported year the button has no effect and the model stays on November.
      m.Command5_Click();  // somewhere else first
      m.Today_Click();
      if (!InSpan(static_cast<int>(mo), y)) {  // before September 1601: the current year
        ExpectShows(m, 11, y);
        continue;
      }
      MonthBrowser cli(today);
      const WindowModel& expected = cli.Show(static_cast<int>(mo), y);
      ExpectShows(m, static_cast<int>(mo), y);
      ASSERT_EQ(m.state.RoshDate, expected.state.RoshDate) << y << "-" << mo;
      ASSERT_EQ(m.state.YearLen, expected.state.YearLen);
      ASSERT_EQ(m.txtT, expected.txtT);
      ASSERT_EQ(m.Text4, expected.Text4);
      for (int i = 0; i < kCells; ++i) {
        ASSERT_EQ(m.grid.cells[i].hodaa, expected.grid.cells[i].hodaa)
            << y << "-" << mo << " " << i;
        ASSERT_EQ(m.grid.cells[i].hodaaColor, expected.grid.cells[i].hodaaColor);
      }
      ASSERT_EQ(m.grid.Command3Visible, expected.grid.Command3Visible);
      ASSERT_EQ(m.grid.Command4Visible, expected.grid.Command4Visible);
      // The day of today carries the today tint.
      const Cell* tinted = nullptr;
      for (const Cell& c : m.grid.cells)
        if (c.dColor == Rgb{168, 255, 255}) tinted = &c;
      ASSERT_NE(tinted, nullptr) << y << "-" << mo;
      EXPECT_EQ(tinted->d, NumberText(static_cast<int>(Split(today).day)));
    }
}

// The seed is fixed, so every run takes the same path and the step number in a failure message
// leads back to the same action.
TEST(Navigation, RandomActionsKeepTheModelConsistent) {
  Started s(Ymd(2006, 11, 30));
  std::mt19937 rng(20061130);
  const std::string junk[] = {
      "",    "abc",  "1e400", "2010.5", "-5",   "1500",       "3000",
      "nan", "2100", "1601",  "2230",   "1970", "31/04/2007", std::string(300, '9')};
  for (int step = 0; step < 10000; ++step) {
    switch (rng() % 7) {
      case 0:
        s.m.Command3_Click();
        break;
      case 1:
        s.m.Command4_Click();
        break;
      case 2:
        s.m.Command5_Click();
        break;
      case 3:
        s.m.Command6_Click();
        break;
      case 4:
        s.m.Command10_Click();
        break;
      case 5:
        s.m.Text7 = junk[rng() % std::size(junk)];
        s.m.Command9_Click();
        break;
      default:
        // 630 years from 1601, so the typed year runs from 1601 to 2230 and is always a supported
        // one.
        s.m.Text7 = std::to_string(1601 + rng() % 630);
        s.m.Command9_Click();
        break;
    }
    const CalendarState& st = s.m.state;
    // Command9_Click must replace whatever was typed, junk included, with the year it settled on.
    ASSERT_EQ(s.m.Text7, std::to_string(st.CurYear)) << step;
    ASSERT_GE(st.CurMonth, 1);
    ASSERT_LE(st.CurMonth, 12);
    ASSERT_GE(st.CurYear, 1601);
    // 2231 can be reached only by month moves within the Hebrew year of 2230, and those stop at
    // August.
    ASSERT_LE(st.CurYear, st.CurMonth <= 8 ? 2231 : 2230);
    // The grid holds 1..N in the columns of their weekdays.
    const Date first = MakeDate(st.CurYear, st.CurMonth, 1);
    const long n = DaysBetween(first, MakeDate(st.CurYear, st.CurMonth + 1, 1));
    for (int i = 0; i < kCells; ++i) {
      const int k = i - DayOfWeek(first) + 2;
      ASSERT_EQ(s.m.grid.cells[i].d, k >= 1 && k <= n ? std::to_string(k) : "") << step;
    }
    // The month on show overlaps the Hebrew year in force (with the Elul before it).
    ASSERT_LE(first, AddDays(st.YearLen - 1, st.RoshDate)) << step;
    // Elul has 29 days, so RoshDate less 29 is 1 Elul. For 1 October 1970 that is 2 September, and
    // September, ending on the 30th, passes although it lies wholly before the new year.
    ASSERT_GE(AddDays(n - 1, first), AddDays(-29, st.RoshDate)) << step;
    ASSERT_EQ(s.m.txtT, DateText(st.RoshDate));
  }
}

}  // namespace
}  // namespace luach
