// SPDX-License-Identifier: GPL-3.0-or-later
// The Hebrew date value both ways, every day of the span against libhdate, and its text.
#include "almanac/hebrew_date.h"

#include <gtest/gtest.h>

#include "support/hdate_oracle.h"
#include "support/ymd.h"

namespace luach {
namespace {

using enum HebMonth;

// libhdate numbers the months 1 Tishrei .. 12 Elul, with 13 and 14 for Adar I and II.
int OracleMonth(HebMonth m) {
  static constexpr int kOracle[] = {1, 2, 3, 4, 5, 6, 13, 14, 7, 8, 9, 10, 11, 12};
  return kOracle[static_cast<int>(m)];
}

TEST(HebrewDate, EveryDayOfTheSpanBothWaysAgreesWithLibhdate) {
  long days = 0;
  for (Date d = FirstDayOfSpan(); d <= LastDayOfSpan(); d = AddDays(1, d), ++days) {
    const std::optional<HebrewDate> h = ToHebrew(d);
    ASSERT_TRUE(h) << DateText(d);
    const testing::HebrewDate o = testing::OracleHebrewDate(d);
    ASSERT_EQ(h->day, o.day) << DateText(d);
    ASSERT_EQ(OracleMonth(h->month), o.month) << DateText(d);
    ASSERT_EQ(h->year, o.year) << DateText(d);
    ASSERT_EQ(ToGregorian(*h), d) << DateText(d);
    ASSERT_EQ(testing::OracleGregorian(h->day, OracleMonth(h->month), h->year), d) << DateText(d);
    if (h->year >= kFirstHebrewYear) {
      ASSERT_EQ(LengthOfHebrewYear(h->year), o.yearLength);
    }
  }
  // 1 September 1601 to 29 Elul 5991 (28 September 2231).
  EXPECT_EQ(FirstDayOfSpan(), Ymd(1601, 9, 1));
  EXPECT_EQ(LastDayOfSpan(), Ymd(2231, 9, 28));
  EXPECT_EQ(days, DaysBetween(Ymd(1601, 9, 1), Ymd(2231, 9, 29)));
  EXPECT_FALSE(ToHebrew(Ymd(1601, 8, 31)));
  EXPECT_FALSE(ToHebrew(Ymd(2231, 9, 29)));
  EXPECT_FALSE(ToHebrew(Ymd(1500, 1, 1)));
  EXPECT_FALSE(ToHebrew(Ymd(3000, 1, 1)));
}

TEST(HebrewDate, MonthsAddUpToTheYearAndOnlyExistingDatesConvert) {
  for (int y = kFirstHebrewYear; y <= kLastHebrewYear; ++y) {
    int sum = 0;
    for (HebMonth m : MonthsOfHebrewYear(y)) sum += MonthLength(y, m);
    ASSERT_EQ(sum, LengthOfHebrewYear(y)) << y;
    ASSERT_EQ(MonthsOfHebrewYear(y).size(), IsLeapHebrewYear(y) ? 13u : 12u);
  }
  struct Case {
    HebrewDate h;
    bool exists;
  };
  const Case cases[] = {
      {{5787, Tevet, 30}, false},  // Tevet always has 29 days
      {{5786, AdarII, 1}, false},  // 5786 is a common year
      {{5786, AdarI, 1}, false},
      {{5786, Adar, 29}, true},
      {{5787, AdarII, 29}, true},  // 5787 is a leap year
      {{5784, Adar, 1}, false},    // a leap year has Adar I and II, not Adar
      {{5784, AdarI, 30}, true},
      {{5786, Cheshvan, 30}, false},  // 5786 is a regular year (354 days)
      {{5785, Cheshvan, 30}, true},   // 5785 is full (355 days)
      {{5784, Cheshvan, 30}, false},
      {{5781, Kislev, 30}, false},  // deficient (353 days): Kislev of 29
      {{5992, Tishrei, 1}, false},  // after the span
      {{5361, Tishrei, 1}, false},  // before 1 September 1601
      {{5361, Elul, 29}, true},     // the eve of Rosh Hashanah 5362, 27 September 1601
      {{5787, Shevat, 0}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ToGregorian(c.h).has_value(), c.exists) << c.h.year << ' ' << c.h.day;
  EXPECT_EQ(ToGregorian({5787, Shevat, 15}), Ymd(2027, 1, 23));
  EXPECT_EQ(ToHebrew(Ymd(2025, 9, 10)), (HebrewDate{5785, Elul, 17}));
}

TEST(HebrewDate, TextWithGeresAndGershayim) {
  struct Case {
    HebrewDate h;
    const char* text;
  };
  const Case cases[] = {
      {{5782, AdarI, 25}, "כ״ה באדר א׳ תשפ״ב"}, {{5784, AdarII, 14}, "י״ד באדר ב׳ תשפ״ד"},
      {{5787, Shevat, 15}, "ט״ו בשבט תשפ״ז"},   {{5786, Cheshvan, 16}, "ט״ז בחשון תשפ״ו"},
      {{5785, Elul, 1}, "א׳ באלול תשפ״ה"},      {{5785, Nisan, 30}, "ל׳ בניסן תשפ״ה"},
      {{5800, Tishrei, 10}, "י׳ בתשרי ת״ת"},    {{5775, Av, 9}, "ט׳ באב תשע״ה"},
      {{5776, Av, 9}, "ט׳ באב תשע״ו"},          {{5362, Tishrei, 1}, "א׳ בתשרי שס״ב"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatHebrewDate(c.h), c.text);
  EXPECT_EQ(NumeralWithGershayim(0), "");
  EXPECT_EQ(NumeralWithGershayim(1000), "");
  EXPECT_EQ(NumeralWithGershayim(49), "מ״ט");
  EXPECT_EQ(NumeralWithGershayim(115), "קט״ו");
}

TEST(HebrewDate, MonthNumbersCountFromTishrei) {
  EXPECT_EQ(MonthNumberInYear(5786, Adar), 6);
  EXPECT_EQ(MonthNumberInYear(5786, Nisan), 7);
  EXPECT_EQ(MonthNumberInYear(5784, AdarII), 7);
  EXPECT_EQ(MonthNumberInYear(5784, Elul), 13);
  EXPECT_EQ(MonthNumberInYear(5786, AdarII), 0);
  EXPECT_EQ(MonthNumberInYear(5784, Adar), 0);
}

}  // namespace
}  // namespace luach
