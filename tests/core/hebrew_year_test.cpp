// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/hebrew_year.h"

#include <gtest/gtest.h>

#include "support/ymd.h"

#ifdef LUACH_HAVE_LIBHDATE
#include "support/hdate_oracle.h"
#endif
#include "model/window_model.h"

namespace luach {
namespace {

using namespace std::chrono;
#ifdef LUACH_HAVE_LIBHDATE
using testing::OracleHebrewDate;
#endif

// Checks the Hebrew year that begins in the autumn of a civil year, first as plain functions and
// then through the window model. PesachDate gives the spring date, and HebrewYearOf adds the year
// number, Rosh Hashanah, the length and the next spring's Pesach. Fixed examples always run, while
// the sweep against libhdate is built only when that library is present. The window tests set the
// year in the model's state, run its command and read back the header texts and state.
TEST(PesachDate, WorkedExamples) {
  struct Case {
    int y;
    Date pesach;
  } cases[] = {
      {2006, Ymd(2006, 4, 13)}, {2007, Ymd(2007, 4, 3)},  {2005, Ymd(2005, 4, 24)},
      {1984, Ymd(1984, 4, 17)}, {1652, Ymd(1652, 3, 24)}, {2214, Ymd(2214, 4, 26)},
      {2008, Ymd(2008, 4, 20)},
  };
  for (const Case& c : cases) EXPECT_EQ(DateText(PesachDate(c.y)), DateText(c.pesach)) << c.y;
}

TEST(HebrewYearOf, WorkedExamples) {
  struct Case {
    int y;
    Date rosh;
    int length;
    Date pesachNext;
  } cases[] = {
      {2006, Ymd(2006, 9, 23), 355, Ymd(2007, 4, 3)},
      {2007, Ymd(2007, 9, 13), 383, Ymd(2008, 4, 20)},
      {2010, Ymd(2010, 9, 9), 385, Ymd(2011, 4, 19)},
      // Years where ICU 72 is a day late.
      {1701, Ymd(1701, 10, 3), 0, {}},
      {1799, Ymd(1799, 9, 30), 0, {}},
      {2046, Ymd(2046, 10, 1), 0, {}},
  };
  for (const Case& c : cases) {
    const HebrewYear h = HebrewYearOf(c.y);
    // The number belongs to the year starting that autumn: 2006 gives 5767.
    EXPECT_EQ(h.number, c.y + 3761);
    EXPECT_EQ(DateText(h.roshHashanah), DateText(c.rosh)) << c.y;
    // A length of 0 marks a row that checks only the number and Rosh Hashanah; its next Pesach is
    // left empty.
    if (c.length) {
      EXPECT_EQ(h.length, c.length) << c.y;
      EXPECT_EQ(h.pesachNext, c.pesachNext) << c.y;
    }
  }
}

#ifdef LUACH_HAVE_LIBHDATE
// Every supported year against libhdate: Pesach is 15 Nisan, Rosh Hashanah is 1 Tishrei
// of the year after, the length is the oracle's and one of the six.
TEST(HebrewYearOf, SweepAgainstLibhdate) {
  // The sweep ends one year past the window's last year, 2230, whose next Pesach falls in 2231.
  for (int y = 1601; y <= 2231; ++y) {
    const auto p = OracleHebrewDate(PesachDate(y));
    ASSERT_EQ(p.day, 15) << y;
    ASSERT_EQ(p.month, 7) << y;  // Nisan
    // Spring still belongs to the Hebrew year begun the autumn before, hence 3760 here and 3761
    // for Rosh Hashanah below.
    ASSERT_EQ(p.year, y + 3760) << y;

    const HebrewYear h = HebrewYearOf(y);
    const auto r = OracleHebrewDate(h.roshHashanah);
    ASSERT_EQ(r.day, 1) << y;
    ASSERT_EQ(r.month, 1) << y;
    ASSERT_EQ(r.year, y + 3761) << y;
    ASSERT_EQ(h.length, r.yearLength) << y;
    // Common years have 353 to 355 days, leap years 383 to 385.
    ASSERT_TRUE(h.length == 353 || h.length == 354 || h.length == 355 || h.length == 383 ||
                h.length == 384 || h.length == 385)
        << y;

    // The bounds the rest of the calendar relies on.
    const Date pesach = PesachDate(y);
    // Both ends are reached, in 1652 and 2214. Rosh Hashanah's bounds lie 163 days later: 24 March
    // gives 3 September, 26 April gives 6 October.
    ASSERT_GE(pesach, Ymd(y, 3, 24)) << y;
    ASSERT_LE(pesach, Ymd(y, 4, 26)) << y;
    ASSERT_GE(h.roshHashanah, Ymd(y, 9, 3)) << y;
    ASSERT_LE(h.roshHashanah, Ymd(y, 10, 6)) << y;
  }
}
#endif

// The year computation as the window runs it, header texts included.
class YearComputation : public ::testing::Test {
 protected:
  // The fixed clock keeps the results independent of the day the tests run.
  WindowModel model{FixedClock(Ymd(2000, 1, 1)), nullptr};
  void SetUp() override { model.grid.Build(); }
  void Compute(int year) {
    model.state.CurMonth = 11;
    model.state.CurYear = year;
    model.Drow_Cal();
    model.Command8_Click();
  }
};

TEST_F(YearComputation, HeaderFor2006) {
  Compute(2006);
  EXPECT_EQ(model.Text4, "התשסז");
  EXPECT_EQ(model.Text7, "2006");
  // This is the Pesach inside Hebrew year 5767, so it falls in the spring after the civil year
  // shown in Text7.
  EXPECT_EQ(model.txtPesach, "03/04/2007");
  EXPECT_EQ(model.txtT, "23/09/2006");
  EXPECT_EQ(model.Text3, "355");
  EXPECT_EQ(model.state.YearLen, 355);
  EXPECT_EQ(model.state.RoshDate, Ymd(2006, 9, 23));
}

TEST_F(YearComputation, ClampsToTheSupportedYears) {
  struct Case {
    int in, out;
    const char* numeral;
  } cases[] = {{1600, 1601, "השסב"},
               {-5, 1601, "השסב"},
               {2231, 2230, "התתקצא"},
               {2232, 2230, "התתקצא"},
               {99999, 2230, "התתקצא"}};
  for (const Case& c : cases) {
    model.state.CurYear = c.in;
    model.Command8_Click();
    // The clamped year is written back to the state, so the header, numeral and length all follow
    // from it: 2231 becomes 2230, which is Hebrew year 5991.
    EXPECT_EQ(model.state.CurYear, c.out) << c.in;
    EXPECT_EQ(model.Text7, std::to_string(c.out)) << c.in;
    EXPECT_EQ(model.Text4, c.numeral) << c.in;
    EXPECT_EQ(model.state.YearLen, HebrewYearOf(c.out).length) << c.in;
  }
}

TEST_F(YearComputation, RunningTwiceGivesTheSameState) {
  Compute(2007);
  // A full copy, so the second run cannot alter what it is compared with; text added twice to a
  // cell would show up below.
  const WindowModel first = model;
  model.Command8_Click();
  EXPECT_EQ(model.Text3, first.Text3);
  EXPECT_EQ(model.txtT, first.txtT);
  EXPECT_EQ(model.txtPesach, first.txtPesach);
  EXPECT_EQ(model.Text4, first.Text4);
  EXPECT_EQ(model.grid.Text5, first.grid.Text5);
  for (int i = 0; i < kCells; ++i) EXPECT_EQ(model.grid.cells[i].hodaa, first.grid.cells[i].hodaa);
}

}  // namespace
}  // namespace luach
