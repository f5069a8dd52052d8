// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/date.h"

#include <gtest/gtest.h>

#include "support/ymd.h"

namespace luach {
namespace {

using namespace std::chrono;

// Checks the date helpers: building a date from numbers, counting days, numbering weekdays, and
// writing and reading day/month/year text. Tables pair inputs with expected results, and a failing
// row prints its input. IsDateText answers whether a text is a date, while ReadDate returns an
// optional holding the date itself. The closing sweep feeds DateText into ReadDate, so the written
// form must stay readable.
TEST(MakeDate, CarriesMonthAndDay) {
  // Out-of-range parts carry over: month 0 of 2006 is December 2005, so month -11 is January 2005,
  // and day 0 is the last day of the month before.
  struct Case {
    double y, m, d;
    Date expected;
  } cases[] = {
      {2006, 13, 1, Ymd(2007, 1, 1)},      {2007, 3, 0, Ymd(2007, 2, 28)},
      {2008, 2, 30, Ymd(2008, 3, 1)},      {2006, 0, 1, Ymd(2005, 12, 1)},
      {2006, -11, 1, Ymd(2005, 1, 1)},     {2006, 25, 1, Ymd(2008, 1, 1)},
      {2006, 12, 32, Ymd(2007, 1, 1)},     {2006, 1, -30, Ymd(2005, 12, 1)},
      {2006.5, 2.5, 3.5, Ymd(2006, 2, 4)},  // each argument rounds halves to even
  };
  for (const Case& c : cases)
    EXPECT_EQ(MakeDate(c.y, c.m, c.d), c.expected) << c.y << " " << c.m << " " << c.d;
}

TEST(DaysBetween, SignedWholeDays) {
  // The first date is subtracted from the second: a full year to 13 April 2007 is 365 days, less
  // 10 gives 355.
  EXPECT_EQ(DaysBetween(Ymd(2006, 4, 13), Ymd(2007, 4, 3)), 355);
  EXPECT_EQ(DaysBetween(Ymd(2007, 4, 3), Ymd(2006, 4, 13)), -355);
  EXPECT_EQ(DaysBetween(Ymd(2007, 4, 3), Ymd(2007, 4, 3)), 0);
  EXPECT_EQ(AddDays(163, Ymd(2006, 4, 13)), Ymd(2006, 9, 23));
  EXPECT_EQ(AddDays(-1, Ymd(2007, 1, 1)), Ymd(2006, 12, 31));
}

TEST(DayOfWeek, SundayIsOne) {
  EXPECT_EQ(DayOfWeek(Ymd(2006, 11, 1)), 4);
  EXPECT_EQ(DayOfWeek(Ymd(2007, 4, 1)), 1);
  EXPECT_EQ(DayOfWeek(Ymd(2006, 9, 23)), 7);
  EXPECT_EQ(DayOfWeek(Ymd(1000, 1, 1)), 4);  // proleptic Gregorian Wednesday
}

TEST(DateText, TwoDigitDayAndMonth) {
  EXPECT_EQ(DateText(Ymd(2006, 9, 23)), "23/09/2006");
  EXPECT_EQ(DateText(Ymd(2007, 3, 5)), "05/03/2007");
  EXPECT_EQ(DateText(Ymd(1000, 1, 1)), "01/01/1000");
  EXPECT_EQ(DateText(Ymd(9999, 12, 31)), "31/12/9999");
}

TEST(ReadDate, Accepts) {
  struct Case {
    const char* text;
    Date expected;
  } cases[] = {
      {"5/3/2007", Ymd(2007, 3, 5)},
      {"05/03/2007", Ymd(2007, 3, 5)},
      {"29/2/2000", Ymd(2000, 2, 29)},
      {"29/02/2004", Ymd(2004, 2, 29)},
      {"31/12/9999", Ymd(9999, 12, 31)},
      {"1/1/1000", Ymd(1000, 1, 1)},
      {"23/09/2006 14:05:09", Ymd(2006, 9, 23)},
      {"23/09/2006 0:00", Ymd(2006, 9, 23)},
      {" 23/09/2006 ", Ymd(2006, 9, 23)},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(IsDateText(c.text)) << c.text;
    // An empty optional never equals a date, so a refused text fails here without being
    // dereferenced.
    EXPECT_EQ(ReadDate(c.text), c.expected) << c.text;
  }
}

TEST(ReadDate, Refuses) {
  const std::string longNumber(5000, '7');
  const char* cases[] = {
      "",
      " ",
      "   ",
      "31/04/2007",
      "29/02/2100",
      "29/02/2007",
      "0/1/2007",
      "1/0/2007",
      "1/13/2007",
      "32/1/2007",
      "1/1/99999",
      "1/1/999",
      "1/1/07",
      "1/1/0999",
      "٣/٣/٢٠٠٧",
      "abc",
      "5/3/2007x",
      "5/3/2007 x",
      "5/3/2007 25:00",
      "5/3/2007 12:60",
      "5/3/2007 12",
      "5-3-2007",
      "5.3.2007",
      "005/3/2007",
      "5/3/+2007",
      "+5/3/2007",
      "1e400",
      "nan",
      "inf",
      "+-1",
      ".",
      "1.2.3",
      "/ /",
      "5//2007",
      "5/3/",
      "2007/3/5",
  };
  for (const char* c : cases) EXPECT_FALSE(IsDateText(c)) << c;
  EXPECT_FALSE(IsDateText(longNumber));
  EXPECT_FALSE(IsDateText(longNumber + "/1/2000"));
  // The explicit length 9 keeps the trailing NUL in the view; as a plain C string the text would
  // end before it and read as a valid date.
  EXPECT_FALSE(IsDateText(std::string_view("1/1/2000\0", 9)));
}

// Every day the date type must hold writes as text and reads back as itself.
TEST(ReadDate, EveryDayFrom1000To9999RoundTrips) {
  for (Date d = Ymd(1000, 1, 1); d <= Ymd(9999, 12, 31); d += days(1)) {
    const auto back = ReadDate(DateText(d));
    // ASSERT leaves the test at the first failure, so the next line never dereferences an empty
    // optional.
    ASSERT_TRUE(back.has_value()) << DateText(d);
    ASSERT_EQ(*back, d);
  }
}

}  // namespace
}  // namespace luach
