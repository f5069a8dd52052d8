// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/day_sources.h"

#include <gtest/gtest.h>

#include "support/ymd.h"

namespace luach {
namespace {

TEST(EngineSources, TypedHebrewDates) {
  const HebrewDateReader read = EngineHebrewReader();
  EXPECT_EQ(read("ט״ו בשבט תשפ״ז").date, Ymd(2027, 1, 23));
  EXPECT_EQ(read("15 שבט 5787").date, Ymd(2027, 1, 23));
  const TypedHebrewDate refused = read("ל׳ בטבת תשפ״ז");  // Tevet has 29 days
  EXPECT_FALSE(refused.date);
  EXPECT_EQ(refused.error, "בטבת 29 ימים בשנה זו");        // in Hebrew, for the window
  EXPECT_EQ(refused.error.find('\n'), std::string::npos);  // one line
  // Plain Adar of a leap year names both Adars.
  const TypedHebrewDate adar = read("ט״ו באדר תשפ״ד");
  EXPECT_EQ(adar.date, Ymd(2024, 2, 24));
  EXPECT_EQ(adar.adarII, Ymd(2024, 3, 25));
}

}  // namespace
}  // namespace luach
