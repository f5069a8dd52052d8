// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window opens, and the settings file that remembers it.
#include "model/placement.h"

#include <gtest/gtest.h>

#include "model/settings_file.h"

namespace luach {
namespace {

const PixelRect kFullHd{0, 0, 1920, 1050}, kSmall{0, 0, 1024, 740};
const PixelRect kRightOfFullHd{1920, 0, 1280, 1000};

TEST(Placement, KeepsAPlaceMostlyOnAScreenElseCentresOrMaximises) {
  struct Case {
    const char* what;
    PixelRect saved;
    std::vector<PixelRect> screens;
    PixelRect expected;
  } cases[] = {
      {"wholly on screen", {100, 80, 1000, 700}, {kFullHd}, {100, 80, 1000, 700}},
      {"exactly 3/4 on screen", {1170, 0, 1000, 700}, {kFullHd}, {1170, 0, 1000, 700}},
      {"just under 3/4", {1171, 0, 1000, 700}, {kFullHd}, {460, 175, 1000, 700}},
      // Only the corner on the screen: 100 × 50 pixels of it showed.
      {"corner only", {1900, 1050, 1000, 700}, {kFullHd}, {460, 175, 1000, 700}},
      // Saved on a larger screen: a quarter would show on 1024 × 740.
      {"from a bigger screen", {512, 370, 1000, 700}, {kSmall}, {12, 20, 1000, 700}},
      {"larger than the screen", {0, 0, 2000, 1050}, {kFullHd}, {0, 0, 1920, 1050}},
      {"off every screen, too large", {5000, 5000, 2500, 1200}, {kFullHd}, {}},
      {"on the second screen",
       {2000, 100, 1000, 700},
       {kFullHd, kRightOfFullHd},
       {2000, 100, 1000, 700}},
      // Half on each: no one screen holds 3/4 of it.
      {"across two screens",
       {1420, 100, 1000, 700},
       {kFullHd, kRightOfFullHd},
       {460, 175, 1000, 700}},
      {"no place saved", {}, {kFullHd}, {}},
      {"no screens", {100, 80, 1000, 700}, {}, {}},
      {"far out, no overflow", {2147480000, -2147480000, 100000, 100000}, {kFullHd}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Placement(c.saved, c.screens), c.expected) << c.what;
}

TEST(SettingsFile, ReadsBackWhatItWrites) {
  const WindowSettings cases[] = {
      {{-8, 30, 1016, 760}, 1000, 700, false},
      {{100, 80, 1000, 700}, 1000, 700, true},
      {{100, 80, 1000, 700}, 1000, 700, true, false, "חיפה"},  // the panel hidden, a city kept
      // Whose days, as chosen in the menu: the diaspora's, or Israel's at a place abroad.
      {{}, 0, 0, true, true, "חיפה", true},
      {{}, 0, 0, true, true, "40.71,-74.01,America/New_York", false},
      {{}, 0, 0, true},
      {{}, 0, 0, false},
  };
  for (const WindowSettings& s : cases)
    EXPECT_EQ(ParseWindowSettings(WindowSettingsText(s)), s) << WindowSettingsText(s);
}

TEST(SettingsFile, MalformedValuesGiveTheDefaults) {
  struct Case {
    const char* ini;
    WindowSettings expected;
  } cases[] = {
      // As Qt's QSettings wrote it before the frame was kept: the frame is the inside.
      {"[window]\nmaximised=false\nposition=@Point(10 20)\nsize=@Size(900 700)\n",
       {{10, 20, 900, 700}, 900, 700, false}},
      {"[window]\r\nposition = @Point(10 20)\r\nsize=@Size(900 700)\r\nframe=@Size(902 730)\r\n",
       {{10, 20, 902, 730}, 900, 700, true}},
      {"[window]\nsize=abc\nposition=@Point(10 10)\nmaximised=perhaps\n", {}},
      {"[window]\nsize=@Size(0 10)\nposition=@Point(10 10)\nmaximised=false\n", {{}, 0, 0, false}},
      {"[window]\nsize=@Size(2000000 700)\nposition=@Point(10 10)\n", {}},
      {"[window]\nsize=@Size(900 700)\nposition=@Point(99999999999 10)\n", {}},
      {"[other]\nsize=@Size(900 700)\nposition=@Point(10 10)\nmaximised=false\n", {}},
      // A frame smaller than the inside, or absurdly thick, is taken as the inside.
      {"[window]\nsize=@Size(900 700)\nposition=@Point(1 2)\nframe=@Size(800 700)\n",
       {{1, 2, 900, 700}, 900, 700, true}},
      {"[window]\nsize=@Size(900 700)\nposition=@Point(1 2)\nframe=@Size(9000 700)\n",
       {{1, 2, 900, 700}, 900, 700, true}},
      {"\xff\xfe[window\n=size=@Size(", {}},
      // Neither true nor false: the place decides.
      {"[window]\ndiaspora=yes\n", {}},
      {"[window]\ndiaspora=false\n", {{}, 0, 0, true, true, "", false}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseWindowSettings(c.ini), c.expected) << c.ini;
}

TEST(SettingsFile, FollowsTheXdgRules) {
  struct Case {
    const char *xdg, *home, *expected;
  } cases[] = {
      {nullptr, "/home/dina", "/home/dina/.config/luach/luach.ini"},
      {"", "/home/dina/", "/home/dina/.config/luach/luach.ini"},
      {"/srv/conf", "/home/dina", "/srv/conf/luach/luach.ini"},
      {"conf", "/home/dina", "/home/dina/.config/luach/luach.ini"},  // relative: ignored
      {nullptr, nullptr, ""},  // no home: nowhere, rather than /.config
      {"conf", "home", ""},
      {nullptr, "/", "/.config/luach/luach.ini"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SettingsPath(c.xdg, c.home), c.expected)
        << (c.xdg ? c.xdg : "-") << " " << (c.home ? c.home : "-");
}

}  // namespace
}  // namespace luach
