// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/portion.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>
#include <string>

#include "core/hebrew_year.h"
#include "support/span_saturdays.h"
#include "support/ymd.h"

namespace luach {
namespace {

// The portion's name, or the festival's when its reading takes the Shabbat.
std::string_view What(const ShabbatReading& r) { return r.name.empty() ? r.festival : r.name; }

struct Case {
  Date saturday;
  std::string_view israel, diaspora, special;
};

// clang-format off
const Case kCases[] = {
    // 5765: leap, Rosh Hashanah on Thursday. No pair is joined before Pesach, so Achrei
    // Mot falls on Shabbat HaGadol.
    {Ymd(2004, 9, 11), "נצבים-וילך", "נצבים-וילך", ""},  // the next Rosh Hashanah is a Thursday
    {Ymd(2004, 9, 18), "האזינו", "האזינו", "שבת שובה"},
    {Ymd(2004, 9, 25), "יום הכפורים", "יום הכפורים", ""},
    {Ymd(2005, 4, 2), "שמיני", "שמיני", "שבת פרה"},
    {Ymd(2005, 4, 23), "אחרי מות", "אחרי מות", "שבת הגדול"},
    {Ymd(2005, 4, 30), "שביעי של פסח", "שביעי של פסח", ""},
    {Ymd(2005, 5, 7), "קדושים", "קדושים", ""},
    // 5779: leap, Pesach on Shabbat. The diaspora's 8th day is a Shabbat, and Israel stays
    // a portion ahead, past Shavuot, until the diaspora joins Matot-Masei.
    {Ymd(2019, 4, 20), "פסח", "פסח", ""},
    {Ymd(2019, 4, 27), "אחרי מות", "אחרון של פסח", ""},
    {Ymd(2019, 5, 4), "קדושים", "אחרי מות", ""},
    {Ymd(2019, 6, 8), "נשא", "במדבר", ""},
    {Ymd(2019, 7, 27), "מטות", "פנחס", ""},
    {Ymd(2019, 8, 3), "מסעי", "מטות-מסעי", ""},
    {Ymd(2019, 8, 10), "דברים", "דברים", "שבת חזון"},  // Tisha B'Av itself
    // 5775: common, Pesach on Shabbat. Israel, a portion ahead, reads Behar and
    // Bechukotai apart and meets the diaspora at Bamidbar.
    {Ymd(2015, 4, 11), "שמיני", "אחרון של פסח", ""},
    {Ymd(2015, 4, 18), "תזריע-מצורע", "שמיני", ""},
    {Ymd(2015, 5, 9), "בהר", "אמור", ""},
    {Ymd(2015, 5, 16), "בחוקותי", "בהר-בחוקותי", ""},
    {Ymd(2015, 5, 23), "במדבר", "במדבר", ""},
    // 5783: common, the 2nd day of Shavuot on Shabbat: the diaspora catches up with
    // Chukat-Balak.
    {Ymd(2023, 5, 27), "נשא", "שבועות", ""},
    {Ymd(2023, 6, 24), "חוקת", "קרח", ""},
    {Ymd(2023, 7, 1), "בלק", "חוקת-בלק", ""},
    {Ymd(2023, 7, 15), "מטות-מסעי", "מטות-מסעי", ""},
    // 5784: leap, Rosh Hashanah on Shabbat, and every special Shabbat of the year.
    {Ymd(2023, 9, 16), "ראש השנה", "ראש השנה", ""},
    {Ymd(2023, 9, 23), "האזינו", "האזינו", "שבת שובה"},
    {Ymd(2023, 9, 30), "סוכות", "סוכות", ""},
    {Ymd(2023, 10, 7), "שמיני עצרת", "שמיני עצרת", ""},
    {Ymd(2023, 10, 14), "בראשית", "בראשית", ""},
    {Ymd(2024, 1, 27), "בשלח", "בשלח", "שבת שירה"},
    {Ymd(2024, 3, 9), "ויקהל", "ויקהל", "שבת שקלים"},
    {Ymd(2024, 3, 23), "ויקרא", "ויקרא", "שבת זכור"},
    {Ymd(2024, 3, 30), "צו", "צו", "שבת פרה"},
    {Ymd(2024, 4, 6), "שמיני", "שמיני", "שבת החודש"},
    {Ymd(2024, 4, 20), "מצורע", "מצורע", "שבת הגדול"},
    {Ymd(2024, 4, 27), "חול המועד פסח", "חול המועד פסח", ""},
    {Ymd(2024, 8, 10), "דברים", "דברים", "שבת חזון"},
    {Ymd(2024, 8, 17), "ואתחנן", "ואתחנן", "שבת נחמו"},
    // 5785: common and full, Rosh Hashanah on Thursday: Yom Kippur on Shabbat, and 25
    // Shabbatot before Pesach, so Vayakhel and Pekudei are read apart.
    {Ymd(2024, 10, 5), "האזינו", "האזינו", "שבת שובה"},
    {Ymd(2024, 10, 12), "יום הכפורים", "יום הכפורים", ""},
    {Ymd(2024, 10, 19), "חול המועד סוכות", "חול המועד סוכות", ""},
    {Ymd(2025, 3, 22), "ויקהל", "ויקהל", "שבת פרה"},
    {Ymd(2025, 3, 29), "פקודי", "פקודי", "שבת החודש"},
    {Ymd(2025, 4, 12), "צו", "צו", "שבת הגדול"},
    // 5786: Rosh Hashanah on Tuesday, two Shabbatot before Sukkot: Nitzavim alone before
    // it, Vayeilech on Shabbat Shuva.
    {Ymd(2025, 9, 20), "נצבים", "נצבים", ""},
    {Ymd(2025, 9, 27), "וילך", "וילך", "שבת שובה"},
    {Ymd(2025, 10, 4), "האזינו", "האזינו", ""},
};
// clang-format on

TEST(Portion, TrickyYearTypes) {
  for (const Case& c : kCases) {
    const auto israel = Portion(c.saturday, Schedule::kIsrael);
    const auto diaspora = Portion(c.saturday, Schedule::kDiaspora);
    ASSERT_TRUE(israel && diaspora) << DateText(c.saturday);
    EXPECT_EQ(What(*israel), c.israel) << DateText(c.saturday);
    EXPECT_EQ(What(*diaspora), c.diaspora) << DateText(c.saturday);
    EXPECT_EQ(israel->special, c.special) << DateText(c.saturday);
    EXPECT_EQ(diaspora->special, c.special) << DateText(c.saturday);
  }
}

TEST(Portion, NumbersNameAndFestivalAgree) {
  const auto joined = Portion(Ymd(2023, 7, 1), Schedule::kDiaspora);  // Chukat-Balak
  ASSERT_TRUE(joined);
  EXPECT_EQ(joined->first, 38);
  EXPECT_EQ(joined->last, 39);
  EXPECT_TRUE(joined->festival.empty());
  const auto festival = Portion(Ymd(2023, 5, 27), Schedule::kDiaspora);  // Shavuot
  ASSERT_TRUE(festival);
  EXPECT_EQ(festival->first, -1);
  EXPECT_EQ(festival->last, -1);
  EXPECT_TRUE(festival->name.empty());
}

// A day that is not a Saturday of the span has no reading, and asking never fails.
TEST(Portion, NothingOutsideTheSaturdaysOfTheSpan) {
  const Date first = FirstSaturday();
  const Date last = AddDays(-7, AddDays((7 - DayOfWeek(SpanEnd())) % 7, SpanEnd()));
  EXPECT_TRUE(Portion(first, Schedule::kIsrael));
  EXPECT_TRUE(Portion(last, Schedule::kDiaspora));
  for (Schedule s : {Schedule::kIsrael, Schedule::kDiaspora}) {
    EXPECT_FALSE(Portion(AddDays(-7, first), s));
    EXPECT_FALSE(Portion(AddDays(7, last), s));
    for (int n = 1; n < 7; ++n) EXPECT_FALSE(Portion(AddDays(n, Ymd(2024, 3, 9)), s)) << n;
    for (Date d : {Date::min(), Date::max(), Ymd(-32767, 1, 1), Ymd(32767, 12, 31), Date{}})
      EXPECT_FALSE(Portion(d, s));
  }
}

TEST(PortionName, TheFiftyFourAndNothingElse) {
  EXPECT_EQ(PortionName(0), "בראשית");
  EXPECT_EQ(PortionName(21), "ויקהל");
  EXPECT_EQ(PortionName(53), "וזאת הברכה");
  std::set<std::string_view> names;
  for (int i = 0; i < kPortionCount; ++i) names.insert(PortionName(i));
  EXPECT_EQ(names.size(), static_cast<size_t>(kPortionCount));
  EXPECT_FALSE(names.contains(""));
  for (int n : {-1, kPortionCount, INT_MIN, INT_MAX}) EXPECT_EQ(PortionName(n), "") << n;
}

class EverySaturday : public ::testing::TestWithParam<Schedule> {};

// From each Bereshit to the next, the portions 0 to 52 are read once each, in order;
// Vezot HaBracha is read on Simchat Torah, never on a Shabbat. A joined pair is named as
// its two portions.
TEST_P(EverySaturday, EachCycleReadsEveryPortionOnceInOrder) {
  int next = -1, cycles = 0;
  ForEverySaturday([&](Date d) {
    const auto r = Portion(d, GetParam());
    ASSERT_TRUE(r) << DateText(d);
    if (r->first < 0) {
      EXPECT_FALSE(r->festival.empty()) << DateText(d);
      return;
    }
    if (r->first == 0) {
      if (next >= 0) {
        EXPECT_EQ(next, 53) << DateText(d);
      }
      next = 0;
      ++cycles;
    }
    // Before the first Bereshit: the end of the previous cycle.
    if (next >= 0) {
      EXPECT_EQ(r->first, next) << DateText(d);
    }
    next = r->last + 1;
    EXPECT_TRUE(r->last == r->first || r->last == r->first + 1) << DateText(d);
    if (r->last == r->first) {
      EXPECT_EQ(r->name, PortionName(r->first)) << DateText(d);
    } else {
      EXPECT_EQ(r->name,
                std::string(PortionName(r->first)) + "-" + std::string(PortionName(r->last)))
          << DateText(d);
    }
  });
  EXPECT_EQ(cycles, kLastYear - kFirstYear + 1);
}

// Each special Shabbat once in every Hebrew year, with the portion that goes with it.
TEST_P(EverySaturday, EachSpecialShabbatOnceAYear) {
  std::map<int, std::map<std::string_view, int>> byYear;
  ForEverySaturday([&](Date d) {
    const auto r = Portion(d, GetParam());
    ASSERT_TRUE(r);
    if (r->special.empty()) return;
    const int y = Split(d).year;
    const HebrewYear h = HebrewYearOf(d < HebrewYearOf(y).roshHashanah ? y - 1 : y);
    ++byYear[h.number][r->special];
    EXPECT_TRUE(r->festival.empty()) << DateText(d);
    // The portions that can go with it.
    static const std::map<std::string_view, std::pair<int, int>> kWith = {{"שבת שירה", {15, 15}},
                                                                          {"שבת חזון", {43, 43}},
                                                                          {"שבת נחמו", {44, 44}},
                                                                          {"שבת שובה", {51, 52}}};
    if (const auto it = kWith.find(r->special); it != kWith.end()) {
      EXPECT_GE(r->first, it->second.first) << DateText(d);
      EXPECT_LE(r->first, it->second.second) << DateText(d);
    }
  });
  ASSERT_EQ(byYear.size(), static_cast<size_t>(kLastYear - kFirstYear + 1));
  for (const auto& [year, specials] : byYear) {
    EXPECT_EQ(specials.size(), 9u) << year;
    for (const auto& [name, count] : specials) EXPECT_EQ(count, 1) << year << " " << name;
  }
}

INSTANTIATE_TEST_SUITE_P(BothSchedules, EverySaturday,
                         ::testing::Values(Schedule::kIsrael, Schedule::kDiaspora),
                         [](const auto& info) {
                           return info.param == Schedule::kIsrael ? "Israel" : "diaspora";
                         });

// The schedules part only when the diaspora keeps a Shabbat as the 8th day of Pesach or
// the 2nd day of Shavuot, and meet again by Shabbat Chazon at the latest.
TEST(Portion, SchedulesDifferOnlyBetweenPesachAndTishaBav) {
  long apart = 0;
  ForEverySaturday([&](Date d) {
    const auto israel = Portion(d, Schedule::kIsrael);
    const auto diaspora = Portion(d, Schedule::kDiaspora);
    ASSERT_TRUE(israel && diaspora);
    EXPECT_EQ(israel->special, diaspora->special) << DateText(d);
    if (israel->first == diaspora->first && israel->last == diaspora->last) return;
    ++apart;
    const int y = Split(d).year;
    const long fromPesach = DaysBetween(PesachDate(y), d);
    EXPECT_TRUE(fromPesach >= 7 && fromPesach < 106) << DateText(d);  // 22 Nisan to 3 Av
  });
  EXPECT_GT(apart, 0);
}

}  // namespace
}  // namespace luach
