// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/day_sources.h"

#include <gtest/gtest.h>

#include "support/ymd.h"

namespace luach {
namespace {

TEST(EngineItems, TheSaturdaysPortionAndSpecialShabbat) {
  const ItemSource items = EngineItems();
  struct Case {
    Date day;
    std::vector<ShownItem> expected;
  } cases[] = {
      {Ymd(2024, 3, 23), {{"portion", "פרשת ויקרא", false}, {"portion", "שבת זכור", false}}},
      {Ymd(2006, 12, 2), {{"portion", "פרשת ויצא", false}}},
      {Ymd(2024, 3, 22), {}},  // a Friday
      {Ymd(2007, 4, 7), {}},   // Shabbat in Pesach: the festival's reading, no portion
  };
  for (const Case& c : cases) EXPECT_EQ(items(c.day, ""), c.expected) << DateText(c.day);
}

}  // namespace
}  // namespace luach
