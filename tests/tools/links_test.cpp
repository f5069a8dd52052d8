// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/links.h"

#include <gtest/gtest.h>

namespace luach {
namespace {

// Checks the links SiteFor builds: a given web address is used and the directory ignored, while an
// empty address turns the directory into file links. A closing slash makes no difference to
// either.
TEST(SiteFor, WebSite) {
  for (const char* address : {"https://www.example.org", "https://www.example.org/"}) {
    const Site s = SiteFor(address, "/unused");
    EXPECT_EQ(s.home, "https://www.example.org/");
    EXPECT_EQ(s.calendar, "https://www.example.org/calendar/calendar.htm");
    EXPECT_EQ(s.caption, "www.example.org");
  }
  // A path in the address stays in the calendar link but is left out of the caption.
  EXPECT_EQ(SiteFor("https://example.org/luach/", "").calendar,
            "https://example.org/luach/calendar/calendar.htm");
  EXPECT_EQ(SiteFor("https://example.org/luach/", "").caption, "example.org");
}

TEST(SiteFor, BundledSite) {
  for (const char* dir : {"/usr/share/luach/site", "/usr/share/luach/site/"}) {
    const Site s = SiteFor("", dir);
    EXPECT_EQ(s.home, "file:///usr/share/luach/site/index.html");
    EXPECT_EQ(s.calendar, "file:///usr/share/luach/site/calendar/calendar.htm");
    EXPECT_EQ(s.caption, "Luach");
  }
}

}  // namespace
}  // namespace luach
