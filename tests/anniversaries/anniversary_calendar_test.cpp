// SPDX-License-Identifier: GPL-3.0-or-later
#include "anniversaries/anniversary_calendar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/user_dates.h"
#include "support/ymd.h"

namespace luach {
namespace {

using enum HebMonth;

TEST(AnniversaryCalendar, AMonthsDatesInOrderWithTheirNumbers) {
  const AnniversaryCalendar cal({
      // 15 December 1990 was 28 Kislev 5751: in 5786 on 18 December 2025.
      Yahrzeit("אבא").On(Ymd(1990, 12, 15)),
      // After sunset: 29 Kislev 5751, a day later.
      Yahrzeit("אמא").AfterSunset(Ymd(1990, 12, 15)),
      Birthday("דנה").On(HebrewDate{5745, Tevet, 1}),
      Birthday("יוסי").On(HebrewDate{5786, Tevet, 1}),  // born that day: none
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

TEST(AnniversaryCalendar, OneDayAtATimeAgreesWithTheRange) {
  std::vector<UserDate> list;
  for (int i = 0; i < 300; ++i)
    list.push_back(DateOfKind(static_cast<DateKind>(i % 3), "n")
                       .From(GregorianOrigin{AddDays(i * 97, Ymd(1900, 1, 1)), i % 2 == 0})
                       .Adar(static_cast<AdarRule>(i % 4)));
  const AnniversaryCalendar cal(list);
  // Across twelve Hebrew years, more than the calendar keeps laid out at once.
  const Date first = Ymd(2020, 1, 1), last = Ymd(2031, 12, 31);
  const auto all = cal.Between(first, last);
  std::size_t at = 0;
  for (Date d = first; d <= last; d = AddDays(1, d))
    for (const Occurrence& o : cal.On(d)) {
      ASSERT_LT(at, all.size());
      EXPECT_EQ(o.day, d);
      EXPECT_EQ(o.index, all[at].index);
      EXPECT_EQ(o.hebrew, all[at].hebrew);
      EXPECT_EQ(ToGregorian(o.hebrew), d);
      ++at;
    }
  EXPECT_EQ(at, all.size());
  EXPECT_GT(at, 300u * 11);
  EXPECT_TRUE(cal.On(Ymd(1601, 9, 2)).empty());
  EXPECT_TRUE(AnniversaryCalendar().On(Ymd(2020, 1, 1)).empty());
}

// Over the whole span, edges included: each date's first anniversary is where the rules
// put it, from the date's Hebrew date as OriginalHebrewDate gives it.
TEST(AnniversaryCalendar, EveryDatesFirstAnniversary) {
  std::vector<UserDate> list;
  for (Date d = FirstDayOfSpan(); d <= LastDayOfSpan(); d = AddDays(101, d))
    list.push_back(Yahrzeit("n").From(GregorianOrigin{d, list.size() % 2 == 1}));
  list.push_back(Birthday("first").On(FirstDayOfSpan()));
  list.push_back(Birthday("last").On(LastDayOfSpan()));
  list.push_back(Birthday("after the last").AfterSunset(LastDayOfSpan()));
  const AnniversaryCalendar cal(list);
  std::size_t checked = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto original = OriginalHebrewDate(list[i]);
    if (!original || original->year >= kLastHebrewYear) continue;
    for (const HebrewDate& h : AnniversaryIn(list[i].kind, *original, original->year + 1)) {
      const auto day = cal.On(*ToGregorian(h));
      const bool found = std::any_of(day.begin(), day.end(), [&](const Occurrence& o) {
        return o.index == i && o.number == 1 && o.hebrew == h;
      });
      EXPECT_TRUE(found) << DateText(std::get<GregorianOrigin>(list[i].origin).day);
      ++checked;
    }
  }
  EXPECT_GT(checked, 2200u);
}

// A birthday that asks for its bar or bat mitzvah has that day once, beside its yearly
// days; the Adar the birthday keeps does not move it.
TEST(AnniversaryCalendar, TheBarOrBatMitzvahOnce) {
  UserDate bar = Birthday("יוסי").On(HebrewDate{5766, Adar, 15}).Adar(AdarRule::kAdarI);
  bar.mitzvah = Mitzvah::kBar;
  UserDate bat = Birthday("דנה").On(HebrewDate{5767, Adar, 15}).Adar(AdarRule::kBoth);
  bat.mitzvah = Mitzvah::kBat;
  UserDate plain = Birthday("רון").On(HebrewDate{5766, Adar, 15});
  const AnniversaryCalendar cal({bar, bat, plain});
  // 5779 is a leap year: Yossi's birthday in Adar I (20 February 2019), Dana's in both, Ron's
  // in Adar II (22 March); both mitzvahs on 15 Adar II, after the day's birthdays.
  const auto year = cal.Between(Ymd(2019, 1, 1), Ymd(2019, 12, 31));
  std::vector<std::string> lines;
  for (const Occurrence& o : year)
    lines.push_back(DateText(o.day) + " " + OccurrenceText(cal.dates()[o.index], o));
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "20/02/2019 יוסי: יום הולדת 13",
                       "20/02/2019 דנה: יום הולדת 12",
                       "22/03/2019 דנה: יום הולדת 12",
                       "22/03/2019 רון: יום הולדת 13",
                       "22/03/2019 בר המצווה של יוסי",
                       "22/03/2019 בת המצווה של דנה",
                   }));
  // The occurrence says what it is, and its number is the age.
  const auto day = cal.On(Ymd(2019, 3, 22));
  ASSERT_EQ(day.size(), 4u);
  EXPECT_EQ(day[1].mitzvah, Mitzvah::kNone);
  EXPECT_EQ(day[2].mitzvah, Mitzvah::kBar);
  EXPECT_EQ(day[2].index, 0u);
  EXPECT_EQ(day[2].number, 13);
  EXPECT_EQ(day[3].mitzvah, Mitzvah::kBat);
  EXPECT_EQ(day[3].index, 1u);
  EXPECT_EQ(day[3].number, 12);
  EXPECT_EQ(day[3].hebrew, (HebrewDate{5779, AdarII, 15}));
  // Once over the whole span.
  std::size_t mitzvahs = 0;
  for (const Occurrence& o : cal.Between(FirstDayOfSpan(), LastDayOfSpan()))
    mitzvahs += o.mitzvah != Mitzvah::kNone;
  EXPECT_EQ(mitzvahs, 2u);
  // A choice on a date that is no birthday (which no file or editor lets through) shows nothing.
  UserDate yahrzeit = Yahrzeit("x").On(HebrewDate{5766, Adar, 15});
  yahrzeit.mitzvah = Mitzvah::kBar;
  const AnniversaryCalendar odd({yahrzeit});
  for (const Occurrence& o : odd.Between(FirstDayOfSpan(), LastDayOfSpan()))
    EXPECT_EQ(o.mitzvah, Mitzvah::kNone);
}

TEST(AnniversaryCalendar, BothAdarsAndTheSpansEdges) {
  const AnniversaryCalendar cal(
      {Yahrzeit("x").On(HebrewDate{5783, Adar, 10}).Adar(AdarRule::kBoth)});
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
