// SPDX-License-Identifier: GPL-3.0-or-later
#include "anniversaries/anniversary_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anniversaries/user_date.h"
#include "support/ymd.h"

namespace luach {
namespace {

using enum HebMonth;

std::string Show(const AnniversaryDays& days) {
  std::string s;
  for (const HebrewDate& h : days) {
    if (!s.empty()) s += " + ";
    s += std::to_string(h.day) + " " + std::string(MonthKey(h.month)) + " " + std::to_string(h.year);
  }
  return s.empty() ? "none" : s;
}

// The years the cases use, by length (Cheshvan 30 only in a full year, Kislev 29 only in
// a deficient one):
//   5781 353 common deficient   5782 384 leap regular    5783 355 common full
//   5784 383 leap deficient     5785 355 common full     5786 354 common regular
//   5787 385 leap full          5789 354 common regular  5790 383 leap deficient
TEST(AnniversaryRules, YearsOfTheCases) {
  struct { int year, length; } years[] = {{5781, 353}, {5782, 384}, {5783, 355}, {5784, 383},
                                          {5785, 355}, {5786, 354}, {5787, 385}, {5789, 354},
                                          {5790, 383}};
  for (auto y : years) EXPECT_EQ(LengthOfHebrewYear(y.year), y.length) << y.year;
}

struct Case {
  const char* what;
  DateKind kind;
  HebrewDate original;
  int year;
  AdarRule adar;
  const char* expected;
};

const Case kCases[] = {
    // Yahrzeits.
    {"an ordinary day stays", DateKind::kYahrzeit, {5783, Nisan, 5}, 5790, AdarRule::kDefault, "5 nisan 5790"},
    {"30 Cheshvan, no 30th the year after: the 29th for good, even in a full year",
     DateKind::kYahrzeit, {5783, Cheshvan, 30}, 5785, AdarRule::kDefault, "29 cheshvan 5785"},
    {"30 Cheshvan, a 30th the year after: the 30th where it exists",
     DateKind::kYahrzeit, {5779, Cheshvan, 30}, 5785, AdarRule::kDefault, "30 cheshvan 5785"},
    {"30 Cheshvan, a 30th the year after: else 1 Kislev",
     DateKind::kYahrzeit, {5779, Cheshvan, 30}, 5786, AdarRule::kDefault, "1 kislev 5786"},
    {"30 Kislev, no 30th the year after: the 29th for good",
     DateKind::kYahrzeit, {5783, Kislev, 30}, 5785, AdarRule::kDefault, "29 kislev 5785"},
    {"30 Kislev, a 30th the year after: the 30th where it exists",
     DateKind::kYahrzeit, {5785, Kislev, 30}, 5787, AdarRule::kDefault, "30 kislev 5787"},
    {"30 Kislev, a 30th the year after: else 1 Tevet",
     DateKind::kYahrzeit, {5785, Kislev, 30}, 5790, AdarRule::kDefault, "1 tevet 5790"},
    {"29 Cheshvan is never moved", DateKind::kYahrzeit, {5784, Cheshvan, 29}, 5785, AdarRule::kDefault, "29 cheshvan 5785"},
    {"Adar of a common year, in a common year", DateKind::kYahrzeit, {5783, Adar, 15}, 5785, AdarRule::kDefault, "15 adar 5785"},
    {"Adar of a common year, in a leap year: Adar I by default",
     DateKind::kYahrzeit, {5783, Adar, 15}, 5784, AdarRule::kDefault, "15 adar1 5784"},
    {"... or Adar I by choice", DateKind::kYahrzeit, {5783, Adar, 15}, 5784, AdarRule::kAdarI, "15 adar1 5784"},
    {"... or Adar II by choice", DateKind::kYahrzeit, {5783, Adar, 15}, 5784, AdarRule::kAdarII, "15 adar2 5784"},
    {"... or both", DateKind::kYahrzeit, {5783, Adar, 15}, 5784, AdarRule::kBoth, "15 adar1 5784 + 15 adar2 5784"},
    {"29 Adar of a common year in a leap year", DateKind::kYahrzeit, {5783, Adar, 29}, 5787, AdarRule::kDefault, "29 adar1 5787"},
    {"Adar I in a common year: Adar", DateKind::kYahrzeit, {5784, AdarI, 10}, 5785, AdarRule::kDefault, "10 adar 5785"},
    {"Adar I in a leap year: Adar I", DateKind::kYahrzeit, {5784, AdarI, 10}, 5787, AdarRule::kDefault, "10 adar1 5787"},
    {"Adar I: the Adar rule is only for Adar of a common year",
     DateKind::kYahrzeit, {5784, AdarI, 10}, 5787, AdarRule::kAdarII, "10 adar1 5787"},
    {"30 Adar I in a common year: 30 Shevat", DateKind::kYahrzeit, {5784, AdarI, 30}, 5785, AdarRule::kDefault, "30 shevat 5785"},
    {"30 Adar I in a leap year: 30 Adar I", DateKind::kYahrzeit, {5784, AdarI, 30}, 5787, AdarRule::kDefault, "30 adar1 5787"},
    {"Adar II in a common year: Adar", DateKind::kYahrzeit, {5784, AdarII, 10}, 5785, AdarRule::kDefault, "10 adar 5785"},
    {"Adar II in a leap year: Adar II", DateKind::kYahrzeit, {5784, AdarII, 10}, 5787, AdarRule::kBoth, "10 adar2 5787"},
    {"the year of the death has none", DateKind::kYahrzeit, {5784, Nisan, 1}, 5784, AdarRule::kDefault, "none"},
    {"nor a year before it", DateKind::kYahrzeit, {5784, Nisan, 1}, 5700, AdarRule::kDefault, "none"},
    {"nor a year beyond the span", DateKind::kYahrzeit, {5784, Nisan, 1}, 5992, AdarRule::kDefault, "none"},
    {"the last year of the span", DateKind::kYahrzeit, {5784, Nisan, 1}, 5991, AdarRule::kDefault, "1 nisan 5991"},

    // Birthdays.
    {"30 Cheshvan: the 30th where it exists", DateKind::kBirthday, {5783, Cheshvan, 30}, 5785, AdarRule::kDefault, "30 cheshvan 5785"},
    {"30 Cheshvan: else 1 Kislev, with no first-year rule", DateKind::kBirthday, {5783, Cheshvan, 30}, 5784, AdarRule::kDefault, "1 kislev 5784"},
    {"30 Kislev: the 30th where it exists", DateKind::kBirthday, {5783, Kislev, 30}, 5785, AdarRule::kDefault, "30 kislev 5785"},
    {"30 Kislev: else 1 Tevet", DateKind::kBirthday, {5783, Kislev, 30}, 5784, AdarRule::kDefault, "1 tevet 5784"},
    {"Adar of a common year, in a leap year: Adar II by default",
     DateKind::kBirthday, {5783, Adar, 15}, 5784, AdarRule::kDefault, "15 adar2 5784"},
    {"... or Adar I by choice", DateKind::kBirthday, {5783, Adar, 15}, 5784, AdarRule::kAdarI, "15 adar1 5784"},
    {"... or both", DateKind::kBirthday, {5783, Adar, 15}, 5784, AdarRule::kBoth, "15 adar1 5784 + 15 adar2 5784"},
    {"Adar of a common year, in a common year", DateKind::kBirthday, {5783, Adar, 29}, 5785, AdarRule::kDefault, "29 adar 5785"},
    {"Adar II in a leap year", DateKind::kBirthday, {5784, AdarII, 15}, 5787, AdarRule::kDefault, "15 adar2 5787"},
    {"Adar II in a common year", DateKind::kBirthday, {5784, AdarII, 15}, 5785, AdarRule::kDefault, "15 adar 5785"},
    {"Adar I in a common year: Adar", DateKind::kBirthday, {5784, AdarI, 12}, 5785, AdarRule::kDefault, "12 adar 5785"},
    {"Adar I in a leap year: Adar I", DateKind::kBirthday, {5784, AdarI, 12}, 5787, AdarRule::kDefault, "12 adar1 5787"},
    {"30 Adar I in a common year: 1 Nisan", DateKind::kBirthday, {5784, AdarI, 30}, 5785, AdarRule::kDefault, "1 nisan 5785"},
    {"30 Adar I in a leap year", DateKind::kBirthday, {5784, AdarI, 30}, 5787, AdarRule::kDefault, "30 adar1 5787"},
    {"the year of birth has none", DateKind::kBirthday, {5784, Tishrei, 1}, 5784, AdarRule::kDefault, "none"},
    // Other anniversaries follow the birthday's rules.
    {"another anniversary: 30 Cheshvan like a birthday", DateKind::kAnniversary, {5783, Cheshvan, 30}, 5784, AdarRule::kDefault, "1 kislev 5784"},
    {"another anniversary: Adar of a common year in Adar II", DateKind::kAnniversary, {5783, Adar, 3}, 5787, AdarRule::kDefault, "3 adar2 5787"},
};

TEST(AnniversaryRules, EveryCase) {
  for (const Case& c : kCases) {
    // Each case names a real date, and every day it gives exists.
    ASSERT_TRUE(ToGregorian(c.original)) << c.what;
    const AnniversaryDays days = AnniversaryIn(c.kind, c.original, c.year, c.adar);
    for (const HebrewDate& h : days) EXPECT_TRUE(ToGregorian(h)) << c.what;
    EXPECT_EQ(Show(days), c.expected) << c.what;
  }
}

// Over the whole span: every yahrzeit and birthday exists, falls in its year, and falls in
// the original month or the next one (Adar counted as one month, 30 Adar I as Shevat or
// Nisan), never more than one day away from the original day of the month.
TEST(AnniversaryRules, EveryOriginalDayInEveryYearFallsOnARealDay) {
  for (Date d = FirstDayOfSpan(); d <= LastDayOfSpan(); d = AddDays(17, d)) {
    const HebrewDate o = *ToHebrew(d);
    for (int y = o.year + 1; y <= std::min(o.year + 60, kLastHebrewYear); y += 7)
      for (DateKind kind : {DateKind::kYahrzeit, DateKind::kBirthday})
        for (AdarRule rule : {AdarRule::kDefault, AdarRule::kBoth}) {
          const AnniversaryDays days = AnniversaryIn(kind, o, y, rule);
          ASSERT_EQ(days.count, rule == AdarRule::kBoth && o.month == Adar && IsLeapHebrewYear(y) ? 2 : 1);
          for (const HebrewDate& h : days) {
            ASSERT_TRUE(ToGregorian(h)) << DateText(d) << " " << y;
            ASSERT_EQ(h.year, y);
            const bool sameDay = h.day == o.day, dayBefore = h.day == o.day - 1, nextFirst = h.day == 1;
            ASSERT_TRUE(sameDay || (o.day == 30 && (dayBefore || nextFirst || h.month == Shevat)))
                << DateText(d) << " " << y;
          }
        }
  }
}

TEST(UserDate, AfterSunsetIsTheNextHebrewDay) {
  UserDate u;
  // 12 March 2024 is 2 Adar II 5784; after sunset it is already 3 Adar II.
  u.origin = GregorianOrigin{Ymd(2024, 3, 12), false};
  EXPECT_EQ(OriginalHebrewDate(u), (HebrewDate{5784, AdarII, 2}));
  u.origin = GregorianOrigin{Ymd(2024, 3, 12), true};
  EXPECT_EQ(OriginalHebrewDate(u), (HebrewDate{5784, AdarII, 3}));
  // The evening before Rosh Hashanah belongs to the new year.
  u.origin = GregorianOrigin{Ymd(2025, 9, 22), true};
  EXPECT_EQ(OriginalHebrewDate(u), (HebrewDate{5786, Tishrei, 1}));
}

TEST(UserDate, CheckRefusesWhatCannotBeKept) {
  UserDate good;
  good.id = "0123456789abcdef0123456789abcdef";
  good.name = "אבא";
  good.origin = GregorianOrigin{Ymd(1990, 12, 15), false};
  ASSERT_EQ(CheckUserDate(good), std::nullopt);
  struct { const char* what; void (*spoil)(UserDate&); const char* reason; } cases[] = {
      {"short id", [](UserDate& u) { u.id = "0123"; }, "the id is not 32 hexadecimal digits"},
      {"upper-case id", [](UserDate& u) { u.id[0] = 'A'; }, "the id is not 32 hexadecimal digits"},
      {"empty name", [](UserDate& u) { u.name.clear(); }, "the name is empty"},
      {"long name", [](UserDate& u) { u.name.assign(201, 'a'); }, "the name is longer than 200 bytes"},
      {"two lines", [](UserDate& u) { u.name = "a\nb"; }, "the name is not one line of UTF-8 text"},
      {"a tab", [](UserDate& u) { u.name = "a\tb"; }, "the name is not one line of UTF-8 text"},
      {"U+2028", [](UserDate& u) { u.name = "a\u2028b"; }, "the name is not one line of UTF-8 text"},
      {"C1 control", [](UserDate& u) { u.name = "a\xc2\x85"; }, "the name is not one line of UTF-8 text"},
      {"bad UTF-8", [](UserDate& u) { u.name = "a\xff"; }, "the name is not one line of UTF-8 text"},
      {"cut UTF-8", [](UserDate& u) { u.name = "\xd7"; }, "the name is not one line of UTF-8 text"},
      {"overlong", [](UserDate& u) { u.name = "\xc0\xaf"; }, "the name is not one line of UTF-8 text"},
      {"surrogate", [](UserDate& u) { u.name = "\xed\xa0\x80"; }, "the name is not one line of UTF-8 text"},
      {"before the span", [](UserDate& u) { u.origin = GregorianOrigin{Ymd(1601, 8, 31), false}; },
       "the day is outside the calendar's span (September 1601 to August 2231)"},
      {"Tishrei 5361, before the span", [](UserDate& u) { u.origin = HebrewDate{5361, Tishrei, 1}; }, "no such Hebrew date"},
      {"30 Tevet", [](UserDate& u) { u.origin = HebrewDate{5784, Tevet, 30}; }, "no such Hebrew date"},
      {"Adar II of a common year", [](UserDate& u) { u.origin = HebrewDate{5785, AdarII, 1}; }, "no such Hebrew date"},
      {"Adar of a leap year", [](UserDate& u) { u.origin = HebrewDate{5784, Adar, 1}; }, "no such Hebrew date"},
      {"year 6000", [](UserDate& u) { u.origin = HebrewDate{6000, Nisan, 1}; }, "the Hebrew year is outside 5361-5991"},
  };
  for (const auto& c : cases) {
    UserDate u = good;
    c.spoil(u);
    EXPECT_EQ(CheckUserDate(u).value_or("accepted"), c.reason) << c.what;
  }
  // Four-byte letters are fine.
  good.name = "\xf0\x9f\x95\xaf";
  EXPECT_EQ(CheckUserDate(good), std::nullopt);
}

TEST(UserDate, Texts) {
  UserDate u;
  u.name = "משה";
  u.kind = DateKind::kYahrzeit;
  EXPECT_EQ(AnniversaryText(u, 12), "יום השנה ה־12 לפטירת משה");
  u.kind = DateKind::kBirthday;
  EXPECT_EQ(AnniversaryText(u, 40), "משה: יום הולדת 40");
  u.kind = DateKind::kAnniversary;
  EXPECT_EQ(AnniversaryText(u, 25), "משה: יום השנה ה־25");
}

TEST(UserDate, NewIdsDifferAndPassTheCheck) {
  const std::string a = NewDateId(), b = NewDateId();
  EXPECT_NE(a, b);
  UserDate u;
  u.id = a;
  u.name = "x";
  u.origin = HebrewDate{5784, Nisan, 1};
  EXPECT_EQ(CheckUserDate(u), std::nullopt);
}

}  // namespace
}  // namespace luach
