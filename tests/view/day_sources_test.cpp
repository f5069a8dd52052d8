// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/day_sources.h"

#include <gtest/gtest.h>

#include "support/ymd.h"

namespace luach {
namespace {

// The window reads the engine's one layer of the day's items; a few days of each sort.
TEST(EngineItems, TheDaysItemsAsTheEngineGivesThem) {
  const ItemSource items = EngineItems();
  struct Case {
    Date day;
    std::vector<ShownItem> expected;
  } cases[] = {
      {Ymd(2024, 3, 23), {{"portion", "פרשת ויקרא", false}, {"portion", "שבת זכור", false}}},
      {Ymd(2006, 12, 2), {{"portion", "פרשת ויצא", false}}},
      {Ymd(2024, 3, 22), {}},  // a Friday
      // Shabbat in Pesach: the festival's reading, no portion; the Omer.
      {Ymd(2007, 4, 7), {{"festival", "חול המועד פסח", false}, {"omer", "יום ד׳ לעומר", false}}},
      // Ta'anit Esther, moved to Thursday from the Saturday 13 Adar II.
      {Ymd(2024, 3, 21), {{"fast", "תענית אסתר (מוקדמת)", false}}},
  };
  for (const Case& c : cases) EXPECT_EQ(items(c.day, ""), c.expected) << DateText(c.day);
}

TEST(EngineItems, HebrewDatesBothWays) {
  EXPECT_EQ(EngineHebrewDay()(Ymd(2022, 2, 26)), "כ״ה באדר א׳ תשפ״ב");
  EXPECT_EQ(EngineHebrewDay()(Ymd(1500, 1, 1)), "");  // outside the span
  const HebrewDateReader read = EngineHebrewReader();
  EXPECT_EQ(read("ט״ו בשבט תשפ״ז").date, Ymd(2027, 1, 23));
  EXPECT_EQ(read("15 שבט 5787").date, Ymd(2027, 1, 23));
  const TypedHebrewDate refused = read("ל׳ בטבת תשפ״ז");  // Tevet has 29 days
  EXPECT_FALSE(refused.date);
  EXPECT_FALSE(refused.error.empty());
  EXPECT_EQ(refused.error.find('\n'), std::string::npos);  // one line
}

}  // namespace
}  // namespace luach
