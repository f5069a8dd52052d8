// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/day_count.h"

#include <gtest/gtest.h>

#include "model/window_model.h"

namespace luach {
namespace {

// Checks day counting in two places: CountDays itself, which reads its texts as day/month/year,
// and the window model, where Command1_Click takes the first two txtTo boxes and writes the count
// to the third.
TEST(CountDays, Cases) {
  struct Case {
    const char *from, *to;
    long days;
  } cases[] = {
      {"1/2/2004", "1/3/2004", 29},           {"1/3/2004", "1/2/2004", -29},
      {"1/1/2006", "1/1/2007", 365},          {"1/1/2004", "1/1/2005", 366},
      {"5/7/2006", "05/07/2006", 0},          {"1/1/1000", "31/12/9999", 3287181},
      {"1/1/2006 23:59", "2/1/2006 0:01", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(CountDays(c.from, c.to), c.days) << c.from << " " << c.to;
}

TEST(Command1, BadInputLeavesTheResult) {
  WindowModel m(FixedClock({}), nullptr);
  m.txtTo = {"1/2/2004", "1/3/2004", ""};
  m.Command1_Click();
  EXPECT_EQ(m.txtTo[2], "29");
  const std::string bad[] = {"",           "abc",       "1e400",
                             "2010.5",     "-5",        std::string(10000, '1'),
                             "31/04/2007", "1/1/99999", "1/1/2004 xx"};
  for (const std::string& b : bad) {
    // The third box is filled again before each click, so a bad date on either side must leave the
    // 29 standing, neither clearing it nor writing another count.
    m.txtTo = {b, "1/3/2004", "29"};
    m.Command1_Click();
    EXPECT_EQ(m.txtTo[2], "29") << b.substr(0, 20);
    m.txtTo = {"1/3/2004", b, "29"};
    m.Command1_Click();
    EXPECT_EQ(m.txtTo[2], "29") << b.substr(0, 20);
  }
}

}  // namespace
}  // namespace luach
