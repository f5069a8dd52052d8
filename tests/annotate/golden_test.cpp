// SPDX-License-Identifier: GPL-3.0-or-later
// Whole Hebrew years as text, one line per dated cell, compared with files under
// tests/golden/. Set LUACH_UPDATE_GOLDEN=1 to write the files anew after a deliberate
// change, and read the diff before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/text_number.h"
#include "model/window_model.h"
#include "support/ymd.h"

namespace luach {
namespace {

using namespace std::chrono;

std::string Line(const WindowModel& m, const Cell& c) {
  std::string note;
  for (char ch : c.hodaa) note += ch == '\n' ? std::string(" · ") : std::string(1, ch);
  return DateText(MakeDate(m.state.CurYear, m.state.CurMonth, LeadingNumber(c.d))) + " " +
         std::string(c.dh) + " | " + note + " |" + (c.bold ? " bold |" : " |") + " " +
         HexColor(c.dColor) + " " + HexColor(c.dhColor) + " " + HexColor(c.hodaaColor);
}

// Every month the window can show for the Hebrew year `hebrewYear`: the year is chosen
// by typing its Gregorian year, then the month buttons go back and forward as far as
// they are shown.
std::string YearAsText(int hebrewYear) {
  WindowModel m(FixedClock(NoToday()), nullptr);
  m.Form1_Load();
  m.Text7 = std::to_string(hebrewYear - 3761);
  m.Command9_Click();
  while (m.grid.Command4Visible) m.Command4_Click();
  std::ostringstream out;
  for (;;) {
    out << "# " << m.Text1 << '\n';
    for (const Cell& c : m.grid.cells)
      if (!c.d.empty()) out << Line(m, c) << '\n';
    if (!m.grid.Command3Visible) break;
    m.Command3_Click();
  }
  return out.str();
}

class Golden : public ::testing::TestWithParam<int> {};

TEST_P(Golden, WholeYearMatches) {
  const std::string path =
      std::string(LUACH_GOLDEN_DIR) + "/" + std::to_string(GetParam()) + ".txt";
  const std::string actual = YearAsText(GetParam());
  if (std::getenv("LUACH_UPDATE_GOLDEN")) {
    std::ofstream(path) << actual;
    GTEST_SKIP() << "wrote " << path;
  }
  std::ifstream in(path);
  ASSERT_TRUE(in) << "missing " << path;
  std::stringstream expected;
  expected << in.rdbuf();
  if (expected.str() == actual) return;
  // Show the first line that differs; the whole text goes beside the golden file.
  std::istringstream e(expected.str()), a(actual);
  std::string le, la;
  for (int n = 1; e || a; ++n) {
    le.clear(), la.clear();
    std::getline(e, le), std::getline(a, la);
    if (le != la) {
      ADD_FAILURE() << path << ":" << n << "\n  expected: " << le << "\n  actual:   " << la;
      break;
    }
  }
  std::ofstream(path + ".actual") << actual;
  FAIL() << "actual text written to " << path << ".actual";
}

INSTANTIATE_TEST_SUITE_P(HebrewYears, Golden, ::testing::Values(5767, 5768, 5772, 5773, 5779));

}  // namespace
}  // namespace luach
