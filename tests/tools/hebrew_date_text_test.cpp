// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/hebrew_date_text.h"

#include <gtest/gtest.h>

#include "core/text_number.h"
#include "model/month_browser.h"
#include "numerals/hebrew_numerals.h"
#include "support/ymd.h"

namespace luach {
namespace {

using namespace std::chrono;

// Checks the Hebrew date text in three ways: fixed dates against whole strings, impossible or
// out-of-range dates against the empty string, and the days of the month grid against the grid's
// own day and month. The last test cuts the text at its comma and spaces, so a new layout of the
// text breaks it even when the dates are right.
TEST(toHebDate, LongDates) {
  struct Case {
    int d, m, y;
    const char* text;
  } cases[] = {
      {23, 9, 2006, "יום שבת, א׳ בתשרי תשס״ז"},
      {30, 11, 2006, "יום חמישי, ט׳ בכסלו תשס״ז"},
      {21, 3, 2008, "יום שישי, י״ד באדר ב תשס״ח"},
      // ICU 72 is a day late in these Hebrew years.
      {3, 10, 1701, "יום שני, א׳ בתשרי תס״ב"},
      {30, 9, 1799, "יום שני, א׳ בתשרי תק״ס"},
      {1, 10, 2046, "יום שני, א׳ בתשרי תת״ז"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(toHebDate(c.d, c.m, c.y), c.text) << c.d << "/" << c.m << "/" << c.y;
}

TEST(toHebDate, EmptyForNoDate) {
  EXPECT_EQ(toHebDate(31, 4, 2007), "");
  // 2100 divides by 100 but not by 400, so its February has 28 days.
  EXPECT_EQ(toHebDate(29, 2, 2100), "");
  EXPECT_EQ(toHebDate(0, 1, 2007), "");
  EXPECT_EQ(toHebDate(1, 1, 99999), "");
  EXPECT_EQ(toHebDate(-1, -1, -1), "");
  EXPECT_EQ(toHebDate(31, 12, 9999), "");  // beyond what the library computes
}

// The text of every day the grid shows, 1 September 1601 to 31 December 2230, names the
// Hebrew day and month of the grid.
TEST(toHebDate, AgreesWithTheGridEveryDay) {
  MonthBrowser browser(NoToday());
  for (int y = 1601; y <= 2230; ++y)
    for (int m = 1; m <= 12; ++m) {
      if (!InSpan(m, y)) continue;
      const WindowModel& model = browser.Show(m, y);
      for (const Cell& c : model.grid.cells) {
        if (c.d.empty()) continue;
        std::string text = toHebDate(static_cast<int>(LeadingNumber(c.d)), m, y);
        // "יום X, <day> ב<month> <year>"
        const size_t comma = text.find(", ");
        // The offsets below count from this comma, so the test stops here without one.
        ASSERT_NE(comma, std::string::npos) << c.d << "/" << m << "/" << y;
        const size_t space = text.find(' ', comma + 2);
        std::string day = text.substr(comma + 2, space - comma - 2), plain;
        for (size_t i = 0; i < day.size(); ++i) {
          // Each mark is two UTF-8 bytes; the extra step skips the second. Hebrew letters share
          // the first byte, so both are compared.
          if (day.compare(i, 2, "׳") == 0 || day.compare(i, 2, "״") == 0)
            ++i;
          else
            plain += day[i];
        }
        ASSERT_EQ(plain, c.dh) << text;
        const size_t lastSpace = text.rfind(' ');
        // Skips the space and the two bytes of "ב". Ending at the last space keeps a two-word
        // month whole: "י״ד באדר ב תשס״ח" gives "אדר ב".
        const std::string month = text.substr(space + 3, lastSpace - space - 3);  // after "ב"
        // Without a newline, find gives npos and the whole note is taken.
        std::string note(c.hodaa.substr(0, c.hodaa.find('\n')));
        if (note.rfind(" ר'ח ", 0) == 0) note = note.substr(std::string(" ר'ח ").size());
        ASSERT_EQ(note, month) << text << " | " << c.hodaa;
      }
    }
}

}  // namespace
}  // namespace luach
