// SPDX-License-Identifier: GPL-3.0-or-later
#include "anniversaries/anniversary_calendar.h"

#include <gtest/gtest.h>

#include "support/ymd.h"

namespace luach {
namespace {

using enum HebMonth;

UserDate Date_(const char* name, DateKind kind, std::variant<GregorianOrigin, HebrewDate> o,
               AdarRule adar = AdarRule::kDefault) {
  UserDate u;
  u.id = NewDateId();
  u.name = name;
  u.kind = kind;
  u.origin = o;
  u.adar = adar;
  return u;
}

TEST(AnniversaryCalendar, AMonthsDatesInOrderWithTheirNumbers) {
  const AnniversaryCalendar cal({
      // 15 December 1990 was 28 Kislev 5751: in 5786 on 18 December 2025.
      Date_("אבא", DateKind::kYahrzeit, GregorianOrigin{Ymd(1990, 12, 15), false}),
      // After sunset: 29 Kislev 5751, a day later.
      Date_("אמא", DateKind::kYahrzeit, GregorianOrigin{Ymd(1990, 12, 15), true}),
      Date_("דנה", DateKind::kBirthday, HebrewDate{5745, Tevet, 1}),
      Date_("יוסי", DateKind::kBirthday, HebrewDate{5786, Tevet, 1}),  // born that day: none
  });
  const auto month = cal.Between(Ymd(2025, 12, 1), Ymd(2025, 12, 31));
  ASSERT_EQ(month.size(), 3u);
  EXPECT_EQ(month[0].day, Ymd(2025, 12, 18));
  EXPECT_EQ(month[0].index, 0u);
  EXPECT_EQ(month[0].number, 35);
  EXPECT_EQ(AnniversaryText(cal.dates()[0], month[0].number), "יום השנה ה־35 לפטירת אבא");
  EXPECT_EQ(month[1].day, Ymd(2025, 12, 19));
  EXPECT_EQ(month[1].index, 1u);
  // 5786 has a 30 Kislev, so 1 Tevet is 21 December.
  EXPECT_EQ(month[2].day, Ymd(2025, 12, 21));
  EXPECT_EQ(month[2].number, 41);
  EXPECT_EQ(month[2].hebrew, (HebrewDate{5786, Tevet, 1}));
  // The same again, from the cache, and a range across the turn of a Hebrew year.
  EXPECT_EQ(cal.Between(Ymd(2025, 12, 1), Ymd(2025, 12, 31)).size(), 3u);
  EXPECT_EQ(cal.Between(Ymd(2025, 12, 19), Ymd(2025, 12, 19)).size(), 1u);
  // Two each of the yahrzeits (December 2025 and 2026), three of Dana's birthday (1 Tevet
  // falls on 1 January and 21 December 2025, 11 December 2026), Yossi's first.
  EXPECT_EQ(cal.Between(Ymd(2025, 1, 1), Ymd(2026, 12, 31)).size(), 8u);
}

TEST(AnniversaryCalendar, BothAdarsAndTheSpansEdges) {
  const AnniversaryCalendar cal({Date_("x", DateKind::kYahrzeit, HebrewDate{5783, Adar, 10}, AdarRule::kBoth)});
  // 5784 is a leap year: 10 Adar I (19 February 2024) and 10 Adar II (20 March 2024).
  const auto year = cal.Between(Ymd(2024, 1, 1), Ymd(2024, 12, 31));
  ASSERT_EQ(year.size(), 2u);
  EXPECT_EQ(year[0].day, Ymd(2024, 2, 19));
  EXPECT_EQ(year[1].day, Ymd(2024, 3, 20));
  EXPECT_TRUE(cal.Between(Ymd(1500, 1, 1), Ymd(1500, 12, 31)).empty());
  EXPECT_TRUE(cal.Between(Ymd(2300, 1, 1), Ymd(2300, 12, 31)).empty());
  EXPECT_TRUE(cal.Between(Ymd(2024, 3, 1), Ymd(2024, 2, 1)).empty());
  // Every year after the death to the end of the span, leap years twice.
  std::size_t expected = 0;
  for (int y = 5784; y <= kLastHebrewYear; ++y) expected += IsLeapHebrewYear(y) ? 2 : 1;
  EXPECT_EQ(cal.Between(Ymd(1500, 1, 1), Ymd(2300, 1, 1)).size(), expected);
}

}  // namespace
}  // namespace luach
