// SPDX-License-Identifier: GPL-3.0-or-later
#include "anniversaries/anniversary_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anniversaries/user_date.h"
#include "support/user_dates.h"
#include "support/ymd.h"

namespace luach {
namespace {

using enum HebMonth;

// The tests feed fixed birth and death dates through the anniversary rules and compare the
// resulting Hebrew days with expected text. Show turns a list of days into that text, so both the
// yahrzeit and birthday table and the mitzvah table can state a day, two days or "none" as one
// string. Each table leans on leap years and month lengths that are asserted apart from the rules,
// so a calendar error shows up separately from a rule error. A sweep over the span then checks
// general properties in place of exact days. The last tests cover the stored date itself: the step
// to the next Hebrew day after sunset, the reasons for refusing a date, the display texts and new
// ids.
std::string Show(const AnniversaryDays& days) {
  std::string s;
  for (const HebrewDate& h : days) {
    // The separator goes in only before a second day, so one day prints as "5 nisan 5790" and two
    // as "15 adar1 5784 + 15 adar2 5784", in the order the rules gave them.
    if (!s.empty()) s += " + ";
    s +=
        std::to_string(h.day) + " " + std::string(MonthKey(h.month)) + " " + std::to_string(h.year);
  }
  // An empty list becomes a word, so a table row can expect no day as plainly as it expects a day.
  return s.empty() ? "none" : s;
}

// The years the cases use, by length (Cheshvan 30 only in a full year, Kislev 29 only in
// a deficient one):
//   5781 353 common deficient   5782 384 leap regular    5783 355 common full
//   5784 383 leap deficient     5785 355 common full     5786 354 common regular
//   5787 385 leap full          5789 354 common regular  5790 383 leap deficient
TEST(AnniversaryRules, YearsOfTheCases) {
  struct {
    int year, length;
  } years[] = {{5781, 353}, {5782, 384}, {5783, 355}, {5784, 383}, {5785, 355},
               {5786, 354}, {5787, 385}, {5789, 354}, {5790, 383}};
  // If a length is wrong here, failures in the cases below point at the calendar arithmetic, not
  // at the anniversary rules.
  for (auto y : years) EXPECT_EQ(LengthOfHebrewYear(y.year), y.length) << y.year;
}

// One question to the rules and its answer. The original must be a real Hebrew date, because
// EveryCase asserts that before it asks anything.
struct Case {
  const char* what;
  DateKind kind;
  HebrewDate original;
  // The Hebrew year in which the anniversary is sought, not a count of years since the original.
  int year;
  AdarRule adar;
  // Must match the text from Show exactly, month keys and " + " included.
  const char* expected;
};

// A yahrzeit of the 30th of Cheshvan or Kislev is settled by the first year after the death. From
// 30 Cheshvan 5783, 5784 has no 30th, so the day is the eve of 1 Kislev: the 29th in 5784, the
// 30th in 5785. From 5779, 5780 has a 30th, so the day is the 30th where there is one and
// otherwise 1 Kislev, as in 5786. Birthdays skip that look at the first year: 30 Cheshvan 5783
// gives 1 Kislev already in 5784.
const Case kCases[] = {
    // Yahrzeits.
    {"an ordinary day stays",
     DateKind::kYahrzeit,
     {5783, Nisan, 5},
     5790,
     AdarRule::kDefault,
     "5 nisan 5790"},
    {"30 Cheshvan, no 30th the year after: the day before 1 Kislev, the 30th in a full year",
     DateKind::kYahrzeit,
     {5783, Cheshvan, 30},
     5785,
     AdarRule::kDefault,
     "30 cheshvan 5785"},
    {"30 Cheshvan, no 30th the year after: the day before 1 Kislev, else the 29th",
     DateKind::kYahrzeit,
     {5783, Cheshvan, 30},
     5784,
     AdarRule::kDefault,
     "29 cheshvan 5784"},
    {"30 Cheshvan, a 30th the year after: the 30th where it exists",
     DateKind::kYahrzeit,
     {5779, Cheshvan, 30},
     5785,
     AdarRule::kDefault,
     "30 cheshvan 5785"},
    {"30 Cheshvan, a 30th the year after: else 1 Kislev",
     DateKind::kYahrzeit,
     {5779, Cheshvan, 30},
     5786,
     AdarRule::kDefault,
     "1 kislev 5786"},
    {"30 Kislev, no 30th the year after: the day before 1 Tevet, the 30th in a full year",
     DateKind::kYahrzeit,
     {5783, Kislev, 30},
     5785,
     AdarRule::kDefault,
     "30 kislev 5785"},
    {"30 Kislev, no 30th the year after: the day before 1 Tevet, else the 29th",
     DateKind::kYahrzeit,
     {5783, Kislev, 30},
     5784,
     AdarRule::kDefault,
     "29 kislev 5784"},
    {"30 Kislev, a 30th the year after: the 30th where it exists",
     DateKind::kYahrzeit,
     {5785, Kislev, 30},
     5787,
     AdarRule::kDefault,
     "30 kislev 5787"},
    {"30 Kislev, a 30th the year after: else 1 Tevet",
     DateKind::kYahrzeit,
     {5785, Kislev, 30},
     5790,
     AdarRule::kDefault,
     "1 tevet 5790"},
    {"29 Cheshvan is never moved",
     DateKind::kYahrzeit,
     {5784, Cheshvan, 29},
     5785,
     AdarRule::kDefault,
     "29 cheshvan 5785"},
    {"Adar of a common year, in a common year",
     DateKind::kYahrzeit,
     {5783, Adar, 15},
     5785,
     AdarRule::kDefault,
     "15 adar 5785"},
    {"Adar of a common year, in a leap year: Adar I by default",
     DateKind::kYahrzeit,
     {5783, Adar, 15},
     5784,
     AdarRule::kDefault,
     "15 adar1 5784"},
    {"... or Adar I by choice",
     DateKind::kYahrzeit,
     {5783, Adar, 15},
     5784,
     AdarRule::kAdarI,
     "15 adar1 5784"},
    {"... or Adar II by choice",
     DateKind::kYahrzeit,
     {5783, Adar, 15},
     5784,
     AdarRule::kAdarII,
     "15 adar2 5784"},
    {"... or both",
     DateKind::kYahrzeit,
     {5783, Adar, 15},
     5784,
     AdarRule::kBoth,
     "15 adar1 5784 + 15 adar2 5784"},
    {"29 Adar of a common year in a leap year",
     DateKind::kYahrzeit,
     {5783, Adar, 29},
     5787,
     AdarRule::kDefault,
     "29 adar1 5787"},
    {"Adar I in a common year: Adar",
     DateKind::kYahrzeit,
     {5784, AdarI, 10},
     5785,
     AdarRule::kDefault,
     "10 adar 5785"},
    {"Adar I in a leap year: Adar I",
     DateKind::kYahrzeit,
     {5784, AdarI, 10},
     5787,
     AdarRule::kDefault,
     "10 adar1 5787"},
    {"Adar I: the Adar rule is only for Adar of a common year",
     DateKind::kYahrzeit,
     {5784, AdarI, 10},
     5787,
     AdarRule::kAdarII,
     "10 adar1 5787"},
    {"30 Adar I in a common year: 30 Shevat",
     DateKind::kYahrzeit,
     {5784, AdarI, 30},
     5785,
     AdarRule::kDefault,
     "30 shevat 5785"},
    {"30 Adar I in a leap year: 30 Adar I",
     DateKind::kYahrzeit,
     {5784, AdarI, 30},
     5787,
     AdarRule::kDefault,
     "30 adar1 5787"},
    {"Adar II in a common year: Adar",
     DateKind::kYahrzeit,
     {5784, AdarII, 10},
     5785,
     AdarRule::kDefault,
     "10 adar 5785"},
    {"Adar II in a leap year: Adar II",
     DateKind::kYahrzeit,
     {5784, AdarII, 10},
     5787,
     AdarRule::kBoth,
     "10 adar2 5787"},
    {"the year of the death has none",
     DateKind::kYahrzeit,
     {5784, Nisan, 1},
     5784,
     AdarRule::kDefault,
     "none"},
    {"nor a year before it",
     DateKind::kYahrzeit,
     {5784, Nisan, 1},
     5700,
     AdarRule::kDefault,
     "none"},
    {"nor a year beyond the span",
     DateKind::kYahrzeit,
     {5784, Nisan, 1},
     5992,
     AdarRule::kDefault,
     "none"},
    {"the last year of the span",
     DateKind::kYahrzeit,
     {5784, Nisan, 1},
     5991,
     AdarRule::kDefault,
     "1 nisan 5991"},

    // Birthdays.
    {"30 Cheshvan: the 30th where it exists",
     DateKind::kBirthday,
     {5783, Cheshvan, 30},
     5785,
     AdarRule::kDefault,
     "30 cheshvan 5785"},
    {"30 Cheshvan: else 1 Kislev, with no first-year rule",
     DateKind::kBirthday,
     {5783, Cheshvan, 30},
     5784,
     AdarRule::kDefault,
     "1 kislev 5784"},
    {"30 Kislev: the 30th where it exists",
     DateKind::kBirthday,
     {5783, Kislev, 30},
     5785,
     AdarRule::kDefault,
     "30 kislev 5785"},
    {"30 Kislev: else 1 Tevet",
     DateKind::kBirthday,
     {5783, Kislev, 30},
     5784,
     AdarRule::kDefault,
     "1 tevet 5784"},
    {"Adar of a common year, in a leap year: Adar II by default",
     DateKind::kBirthday,
     {5783, Adar, 15},
     5784,
     AdarRule::kDefault,
     "15 adar2 5784"},
    {"... or Adar I by choice",
     DateKind::kBirthday,
     {5783, Adar, 15},
     5784,
     AdarRule::kAdarI,
     "15 adar1 5784"},
    {"... or both",
     DateKind::kBirthday,
     {5783, Adar, 15},
     5784,
     AdarRule::kBoth,
     "15 adar1 5784 + 15 adar2 5784"},
    {"Adar of a common year, in a common year",
     DateKind::kBirthday,
     {5783, Adar, 29},
     5785,
     AdarRule::kDefault,
     "29 adar 5785"},
    {"Adar II in a leap year",
     DateKind::kBirthday,
     {5784, AdarII, 15},
     5787,
     AdarRule::kDefault,
     "15 adar2 5787"},
    {"Adar II in a common year",
     DateKind::kBirthday,
     {5784, AdarII, 15},
     5785,
     AdarRule::kDefault,
     "15 adar 5785"},
    {"Adar I in a common year: Adar",
     DateKind::kBirthday,
     {5784, AdarI, 12},
     5785,
     AdarRule::kDefault,
     "12 adar 5785"},
    {"Adar I in a leap year: Adar I",
     DateKind::kBirthday,
     {5784, AdarI, 12},
     5787,
     AdarRule::kDefault,
     "12 adar1 5787"},
    {"30 Adar I in a common year: 1 Nisan",
     DateKind::kBirthday,
     {5784, AdarI, 30},
     5785,
     AdarRule::kDefault,
     "1 nisan 5785"},
    {"30 Adar I in a leap year",
     DateKind::kBirthday,
     {5784, AdarI, 30},
     5787,
     AdarRule::kDefault,
     "30 adar1 5787"},
    {"the year of birth has none",
     DateKind::kBirthday,
     {5784, Tishrei, 1},
     5784,
     AdarRule::kDefault,
     "none"},
    // Other anniversaries follow the birthday's rules.
    {"another anniversary: 30 Cheshvan like a birthday",
     DateKind::kAnniversary,
     {5783, Cheshvan, 30},
     5784,
     AdarRule::kDefault,
     "1 kislev 5784"},
    {"another anniversary: Adar of a common year in Adar II",
     DateKind::kAnniversary,
     {5783, Adar, 3},
     5787,
     AdarRule::kDefault,
     "3 adar2 5787"},
};

TEST(AnniversaryRules, EveryCase) {
  // A row whose original does not exist ends the test, since its answer would mean nothing; a
  // wrong answer is reported and the loop goes on to the next row.
  for (const Case& c : kCases) {
    // Each case names a real date, and every day it gives exists.
    ASSERT_TRUE(ToGregorian(c.original)) << c.what;
    const AnniversaryDays days = AnniversaryIn(c.kind, c.original, c.year, c.adar);
    // For the "none" rows this loop has nothing to visit, so the text comparison below is what
    // checks them.
    for (const HebrewDate& h : days) EXPECT_TRUE(ToGregorian(h)) << c.what;
    EXPECT_EQ(Show(days), c.expected) << c.what;
  }
}

// Over the whole span: every yahrzeit and birthday exists, falls in its year, and falls in
// the original month or the next one (Adar counted as one month, 30 Adar I as Shevat or
// Nisan), never more than one day away from the original day of the month.
TEST(AnniversaryRules, EveryOriginalDayInEveryYearFallsOnARealDay) {
  // A step of 17 days takes a sample of about 13,500 originals over the 630 years, which keeps the
  // nested loops affordable.
  for (Date d = FirstDayOfSpan(); d <= LastDayOfSpan(); d = AddDays(17, d)) {
    // Dereferenced without a check because d stays within the span, where each day has a Hebrew
    // date.
    const HebrewDate o = *ToHebrew(d);
    // Starts at the first anniversary and takes every seventh year, at most nine per original: 1,
    // 8, 15 and so on to 57 years later. Since 7 and 19 share no factor, those years fall at
    // different places in the 19-year leap cycle. An original in the last Hebrew year gets no turn
    // at all.
    for (int y = o.year + 1; y <= std::min(o.year + 60, kLastHebrewYear); y += 7)
      for (DateKind kind : {DateKind::kYahrzeit, DateKind::kBirthday})
        for (AdarRule rule : {AdarRule::kDefault, AdarRule::kBoth}) {
          const AnniversaryDays days = AnniversaryIn(kind, o, y, rule);
          // Two days come out only when all three conditions meet. The month value Adar exists in
          // common years alone, leap years having AdarI and AdarII, so comparing with it also
          // establishes that the original year was common.
          ASSERT_EQ(days.count,
                    rule == AdarRule::kBoth && o.month == Adar && IsLeapHebrewYear(y) ? 2 : 1);
          for (const HebrewDate& h : days) {
            ASSERT_TRUE(ToGregorian(h)) << DateText(d) << " " << y;
            // Moving a 30th to the 1st of the next month cannot spill into another year, because
            // Elul, the last month, has 29 days.
            ASSERT_EQ(h.year, y);
            const bool sameDay = h.day == o.day, dayBefore = h.day == o.day - 1,
                       nextFirst = h.day == 1;
            ASSERT_TRUE(sameDay || (o.day == 30 && (dayBefore || nextFirst || h.month == Shevat)))
                << DateText(d) << " " << y;
          }
        }
  }
}

// The day of the bar or bat mitzvah from the day of birth, as the Hebrew date and the
// Gregorian day it falls on (the Gregorian days as python3-pyluach gives them).
TEST(MitzvahDay, EveryCaseWithItsGregorianDay) {
  // The years of the cases.
  for (int y : {5755, 5760, 5763, 5768, 5771, 5779, 5784}) EXPECT_TRUE(IsLeapHebrewYear(y)) << y;
  for (int y : {5759, 5766, 5767, 5770, 5772, 5773, 5775, 5780, 5783})
    EXPECT_FALSE(IsLeapHebrewYear(y)) << y;
  // 5759, 5767 and 5771 are birth years that need a 30 Cheshvan for their cases to exist; 5780 is
  // the year of a mitzvah that keeps the 30th. The two years on the next line lack it, which sends
  // those cases to 1 Kislev.
  for (int y : {5759, 5767, 5771, 5780}) EXPECT_EQ(MonthLength(y, Cheshvan), 30) << y;
  for (int y : {5772, 5784}) EXPECT_EQ(MonthLength(y, Cheshvan), 29) << y;
  // 5760 and 5767 are birth years with a 30 Kislev. The mitzvah year 5780 has one too, while 5773
  // does not, so a birth on 30 Kislev 5760 leads to 1 Tevet 5773.
  for (int y : {5760, 5767, 5780}) EXPECT_EQ(MonthLength(y, Kislev), 30) << y;
  EXPECT_EQ(MonthLength(5773, Kislev), 29);
  using G = GregorianOrigin;
  using H = HebrewDate;
  const Mitzvah bar = Mitzvah::kBar, bat = Mitzvah::kBat;
  struct {
    const char* what;
    // Either a Hebrew date given directly or a Gregorian day with its after-sunset flag; both
    // forms pass through OriginalHebrewDate before the rule is applied.
    std::variant<GregorianOrigin, HebrewDate> birth;
    Mitzvah mitzvah;
    const char* hebrew;
    // Empty in the rows that expect "none", so both columns must agree that there is no day.
    std::optional<Date> gregorian;
  } cases[] = {
      {"an ordinary day", H{5770, Nisan, 5}, bar, "5 nisan 5783", Ymd(2023, 3, 27)},
      {"a bar mitzvah at 13", H{5771, Nisan, 10}, bar, "10 nisan 5784", Ymd(2024, 4, 18)},
      {"a bat mitzvah at 12", H{5771, Nisan, 10}, bat, "10 nisan 5783", Ymd(2023, 4, 1)},
      {"Adar of a common year, 13 in a common year: Adar", H{5770, Adar, 15}, bar, "15 adar 5783",
       Ymd(2023, 3, 8)},
      {"Adar of a common year, 13 in a leap year: Adar II", H{5766, Adar, 15}, bar, "15 adar2 5779",
       Ymd(2019, 3, 22)},
      {"Adar of a common year, 12 in a leap year: Adar II", H{5772, Adar, 5}, bat, "5 adar2 5784",
       Ymd(2024, 3, 15)},
      {"Adar II, 13 in a leap year: Adar II", H{5755, AdarII, 10}, bar, "10 adar2 5768",
       Ymd(2008, 3, 17)},
      {"Adar II, 13 in a common year: Adar", H{5760, AdarII, 10}, bar, "10 adar 5773",
       Ymd(2013, 2, 20)},
      {"Adar I, 13 in a leap year: Adar I", H{5755, AdarI, 10}, bar, "10 adar1 5768",
       Ymd(2008, 2, 16)},
      {"Adar I, 13 in a common year: Adar", H{5760, AdarI, 10}, bar, "10 adar 5773",
       Ymd(2013, 2, 20)},
      {"30 Adar I, 13 in a common year: 1 Nisan", H{5760, AdarI, 30}, bar, "1 nisan 5773",
       Ymd(2013, 3, 12)},
      {"30 Adar I, 12 in a common year: 1 Nisan", H{5763, AdarI, 30}, bat, "1 nisan 5775",
       Ymd(2015, 3, 21)},
      {"30 Adar I, 13 in a leap year: 30 Adar I", H{5771, AdarI, 30}, bar, "30 adar1 5784",
       Ymd(2024, 3, 10)},
      {"30 Cheshvan, 13 in a year that has it", H{5767, Cheshvan, 30}, bar, "30 cheshvan 5780",
       Ymd(2019, 11, 28)},
      {"30 Cheshvan, 13 in a year without it: 1 Kislev", H{5771, Cheshvan, 30}, bar,
       "1 kislev 5784", Ymd(2023, 11, 14)},
      {"30 Kislev, 13 in a year that has it", H{5767, Kislev, 30}, bar, "30 kislev 5780",
       Ymd(2019, 12, 28)},
      {"30 Kislev, 13 in a year without it: 1 Tevet", H{5760, Kislev, 30}, bar, "1 tevet 5773",
       Ymd(2012, 12, 14)},
      {"born by day on 18 November 1998, 29 Cheshvan 5759", G{Ymd(1998, 11, 18), false}, bar,
       "29 cheshvan 5772", Ymd(2011, 11, 26)},
      {"the same evening after sunset, 30 Cheshvan, which 5772 lacks", G{Ymd(1998, 11, 18), true},
       bar, "1 kislev 5772", Ymd(2011, 11, 27)},
      {"born by day on 10 September 1999, 29 Elul 5759", G{Ymd(1999, 9, 10), false}, bar,
       "29 elul 5772", Ymd(2012, 9, 16)},
      {"the same evening after sunset, 1 Tishrei 5760", G{Ymd(1999, 9, 10), true}, bar,
       "1 tishrei 5773", Ymd(2012, 9, 17)},
      {"the same evening, a bat mitzvah", G{Ymd(1999, 9, 10), true}, bat, "1 tishrei 5772",
       Ymd(2011, 9, 29)},
      {"Adar of a common year after sunset, 13 in a leap year", G{Ymd(2006, 3, 14), true}, bar,
       "15 adar2 5779", Ymd(2019, 3, 22)},
      {"the last year of the span", H{5979, Nisan, 5}, bat, "5 nisan 5991", Ymd(2231, 4, 9)},
      {"beyond the span", H{5979, Nisan, 5}, bar, "none", std::nullopt},
      {"none asked", H{5770, Nisan, 5}, Mitzvah::kNone, "none", std::nullopt},
  };
  for (const auto& c : cases) {
    UserDate u;
    u.origin = c.birth;
    // Traced for 14 March 2006 after sunset: the evening belongs to 15 Adar 5766, and 13 years on
    // is 5779, a leap year, so the day is 15 Adar II.
    const auto birth = OriginalHebrewDate(u);
    ASSERT_TRUE(birth) << c.what;
    // No day comes back when none is asked for or when the year passes the span: from 5979 a bat
    // mitzvah lands in 5991, the last year, but a bar mitzvah would need 5992.
    const std::optional<HebrewDate> day = MitzvahDay(*birth, c.mitzvah);
    AnniversaryDays shown;
    // The single day is wrapped as a list of one so that Show can print it; without a day the list
    // stays empty and prints "none".
    if (day) shown = {{*day}, 1};
    EXPECT_EQ(Show(shown), c.hebrew) << c.what;
    // Compares two optionals, so a missing day equals only a missing expectation.
    EXPECT_EQ(day ? ToGregorian(*day) : std::nullopt, c.gregorian) << c.what;
    if (day) {
      // The age is a plain difference of Hebrew years, and it holds even where the day moves to
      // the next month: 30 Kislev 5760 to 1 Tevet 5773 is still 13.
      EXPECT_EQ(day->year - birth->year, MitzvahAge(c.mitzvah)) << c.what;
    }
  }
}

TEST(UserDate, AfterSunsetIsTheNextHebrewDay) {
  UserDate u;
  // 12 March 2024 is 2 Adar II 5784; after sunset it is already 3 Adar II.
  u.origin = GregorianOrigin{Ymd(2024, 3, 12), false};
  // The result is optional, and comparing it with a plain date also fails if it is empty.
  EXPECT_EQ(OriginalHebrewDate(u), (HebrewDate{5784, AdarII, 2}));
  u.origin = GregorianOrigin{Ymd(2024, 3, 12), true};
  EXPECT_EQ(OriginalHebrewDate(u), (HebrewDate{5784, AdarII, 3}));
  // The evening before Rosh Hashanah belongs to the new year.
  u.origin = GregorianOrigin{Ymd(2025, 9, 22), true};
  // By day, 22 September 2025 is still 29 Elul 5785. The flag therefore changes the year as well
  // as the day, and with it the number of each later anniversary.
  EXPECT_EQ(OriginalHebrewDate(u), (HebrewDate{5786, Tishrei, 1}));
}

TEST(UserDate, CheckRefusesWhatCannotBeKept) {
  // It is a yahrzeit on purpose: the bar mitzvah case has only to set the choice to be wrong. The
  // case with an unknown choice first turns the date into a birthday, so that the value alone is
  // at fault.
  UserDate good = Yahrzeit("אבא").On(Ymd(1990, 12, 15)).Id("0123456789abcdef0123456789abcdef");
  // Unless the starting date is accepted, a refusal below could come from something other than the
  // spoiled field.
  ASSERT_EQ(CheckUserDate(good), std::nullopt);
  struct {
    const char* what;
    // A plain function pointer is enough because none of the lambdas captures anything.
    void (*spoil)(UserDate&);
    // The full wording is compared, so a change to a message in CheckUserDate has to be made here
    // too.
    const char* reason;
  } cases[] = {
      {"short id", [](UserDate& u) { u.id = "0123"; }, "the id is not 32 hexadecimal digits"},
      {"upper-case id", [](UserDate& u) { u.id[0] = 'A'; }, "the id is not 32 hexadecimal digits"},
      {"empty name", [](UserDate& u) { u.name.clear(); }, "the name is empty"},
      {"long name", [](UserDate& u) { u.name.assign(201, 'a'); },
       "the name is longer than 200 bytes"},
      {"two lines", [](UserDate& u) { u.name = "a\nb"; }, "the name is not one line of UTF-8 text"},
      {"a tab", [](UserDate& u) { u.name = "a\tb"; }, "the name is not one line of UTF-8 text"},
      {"U+2028", [](UserDate& u) { u.name = "a\u2028b"; },
       "the name is not one line of UTF-8 text"},
      {"C1 control", [](UserDate& u) { u.name = "a\xc2\x85"; },
       "the name is not one line of UTF-8 text"},
      {"bad UTF-8", [](UserDate& u) { u.name = "a\xff"; },
       "the name is not one line of UTF-8 text"},
      {"cut UTF-8", [](UserDate& u) { u.name = "\xd7"; }, "the name is not one line of UTF-8 text"},
      {"overlong", [](UserDate& u) { u.name = "\xc0\xaf"; },
       "the name is not one line of UTF-8 text"},
      {"surrogate", [](UserDate& u) { u.name = "\xed\xa0\x80"; },
       "the name is not one line of UTF-8 text"},
      {"before the span",
       [](UserDate& u) {
         u.origin = GregorianOrigin{Ymd(1601, 8, 31), false};
       },
       "the day is outside the calendar's span (September 1601 to August 2231)"},
      {"Tishrei 5361, before the span",
       [](UserDate& u) {
         // 5361 is an allowed year, but the span begins only near its end, in September 1601. Its
         // Tishrei fell in 1600, so the refusal is about the date and not about the year.
         u.origin = HebrewDate{5361, Tishrei, 1};
       },
       "no such Hebrew date"},
      {"30 Tevet",
       [](UserDate& u) {
         // Tevet has 29 days in every year, so this does not depend on the year chosen.
         u.origin = HebrewDate{5784, Tevet, 30};
       },
       "no such Hebrew date"},
      {"Adar II of a common year",
       [](UserDate& u) {
         // 5785 is a common year with a single Adar, which must be given as Adar.
         u.origin = HebrewDate{5785, AdarII, 1};
       },
       "no such Hebrew date"},
      {"Adar of a leap year",
       [](UserDate& u) {
         // 5784 is a leap year, so the month has to say which Adar it is; plain Adar is refused
         // rather than read as one of the two.
         u.origin = HebrewDate{5784, Adar, 1};
       },
       "no such Hebrew date"},
      {"year 6000",
       [](UserDate& u) {
         // A year outside the range gets its own reason, unlike a missing day in an allowed year.
         u.origin = HebrewDate{6000, Nisan, 1};
       },
       "the Hebrew year is outside 5361-5991"},
      {"a yahrzeit's bar mitzvah", [](UserDate& u) { u.mitzvah = Mitzvah::kBar; },
       "only a birthday has a bar or bat mitzvah"},
      {"an anniversary's bat mitzvah",
       [](UserDate& u) { u.kind = DateKind::kAnniversary, u.mitzvah = Mitzvah::kBat; },
       "only a birthday has a bar or bat mitzvah"},
      {"no such choice",
       [](UserDate& u) { u.kind = DateKind::kBirthday, u.mitzvah = static_cast<Mitzvah>(3); },
       "unknown bar or bat mitzvah"},
  };
  for (const auto& c : cases) {
    // Each case spoils a fresh copy, so the faults do not add up and the reason belongs to one
    // change.
    UserDate u = good;
    c.spoil(u);
    // A date that passes by mistake shows up as "accepted" against the expected reason, which
    // reads better than an empty optional.
    EXPECT_EQ(CheckUserDate(u).value_or("accepted"), c.reason) << c.what;
  }
  // Four-byte letters are fine.
  good.name = "\xf0\x9f\x95\xaf";
  EXPECT_EQ(CheckUserDate(good), std::nullopt);
  good.kind = DateKind::kBirthday;
  // The choice refused for a yahrzeit above is accepted once the kind is a birthday.
  good.mitzvah = Mitzvah::kBat;
  EXPECT_EQ(CheckUserDate(good), std::nullopt);
}

TEST(UserDate, Texts) {
  UserDate u;
  u.name = "משה";
  u.kind = DateKind::kYahrzeit;
  // The number comes from the caller; the date set up here has only a name and a kind, and the
  // text needs nothing more.
  EXPECT_EQ(AnniversaryText(u, 12), "יום השנה ה־12 לפטירת משה");
  u.kind = DateKind::kBirthday;
  EXPECT_EQ(AnniversaryText(u, 40), "משה: יום הולדת 40");
  u.kind = DateKind::kAnniversary;
  EXPECT_EQ(AnniversaryText(u, 25), "משה: יום השנה ה־25");
  // The kind is still an anniversary here, a pairing CheckUserDate refuses. MitzvahText words it
  // all the same, going by the choice and the name.
  u.mitzvah = Mitzvah::kBar;
  EXPECT_EQ(MitzvahText(u), "בר המצווה של משה");
  u.name = "דנה";
  u.mitzvah = Mitzvah::kBat;
  EXPECT_EQ(MitzvahText(u), "בת המצווה של דנה");
}

TEST(UserDate, NewIdsDifferAndPassTheCheck) {
  const std::string a = NewDateId(), b = NewDateId();
  EXPECT_NE(a, b);
  // Everything else in this date is valid, so acceptance shows that a generated id has the
  // required form of 32 lower-case hexadecimal digits.
  EXPECT_EQ(CheckUserDate(Yahrzeit("x").On(HebrewDate{5784, Nisan, 1}).Id(a)), std::nullopt);
}

}  // namespace
}  // namespace luach
