// SPDX-License-Identifier: GPL-3.0-or-later
// A typed name as it is shown: its direction controls left out, all else as typed.
#include "core/shown_name.h"

#include <gtest/gtest.h>

#include <string>

namespace luach {
namespace {

TEST(ShownName, WithoutItsDirectionControls) {
  const struct {
    std::string typed, shown;
  } cases[] = {
      {"אבא", "אבא"},
      {"Moshe Cohen", "Moshe Cohen"},
      {"", ""},
      {"\u202Eאבא", "אבא"},                        // RIGHT-TO-LEFT OVERRIDE
      {"a\u202Ab\u202Bc\u202Cd\u202De", "abcde"},  // the embeddings and PDF
      {"\u2066x\u2067y\u2068z\u2069", "xyz"},      // the isolates and PDI
      {"\u200Eשם\u200F", "שם"},                    // LRM, RLM
      {"اسم\u061C", "اسم"},                        // ARABIC LETTER MARK
      {"\u2069\u202E", ""},                        // only controls
      {"\u202E\u202E\u202Eabc", "abc"},
      // Their neighbours are no direction controls and stay.
      {"a\u2029b\u202Fc\u2065d\u206Ae\u200Df", "a\u2029b\u202Fc\u2065d\u206Ae\u200Df"},
      {"\u201Cquoted\u201D", "\u201Cquoted\u201D"},
      // Bytes that are not UTF-8 stay as they were, and a control cut short is no control.
      {"\xE2\x80", "\xE2\x80"},
      {"x\xE2", "x\xE2"},
      {"\xD8", "\xD8"},
      {"\xFF\xE2\x80\xAE\xFF", "\xFF\xFF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShownName(c.typed), c.shown) << c.typed;
    // Shown once is shown for good.
    EXPECT_EQ(ShownName(ShownName(c.typed)), ShownName(c.typed)) << c.typed;
  }
}

// Every code point the rule names, and none of those around them.
TEST(ShownName, TheControlsAreExactlyUnicodesExplicitOnes) {
  int controls = 0;
  for (char32_t cp = 0; cp < 0x3000; ++cp) controls += IsBidiControl(cp);
  EXPECT_EQ(controls, 3 + 5 + 4);
  for (char32_t cp :
       {U'\u200E', U'\u200F', U'\u061C', U'\u202A', U'\u202E', U'\u2066', U'\u2069'}) {
    EXPECT_TRUE(IsBidiControl(cp)) << static_cast<unsigned>(cp);
  }
  for (char32_t cp : {U'\u200D', U'\u2029', U'\u202F', U'\u2065', U'\u206A', U'\u061B'}) {
    EXPECT_FALSE(IsBidiControl(cp)) << static_cast<unsigned>(cp);
  }
}

}  // namespace
}  // namespace luach
