// SPDX-License-Identifier: GPL-3.0-or-later
#include "annotate/annotation.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/hebrew_date.h"
#include "annotate/hebrew_months.h"
#include "core/hebrew_year.h"
#include "core/span.h"
#include "model/month_browser.h"
#include "support/ymd.h"

namespace luach {
namespace {

using namespace std::chrono;

const Date kNoToday = Ymd(1500, 1, 1);

// Colours by letter: White, Light, Festival, Mourning, Shabbat, Today.
Rgb Color(char c) {
  const CalendarState s;
  switch (c) {
    case 'L':
      return s.LightColor;
    case 'F':
      return s.FestivalColor;
    case 'M':
      return s.MourningColor;
    case 'S':
      return s.ShabbatColor;
    case 'T':
      return kTodayTint;
    default:
      return kWhite;
  }
}

int CellIndexOf(const WindowModel& m, int day) {
  for (int i = 0; i < kCells; ++i)
    if (m.grid.cells[i].d == std::to_string(day)) return i;
  return -1;
}

struct CellCase {
  int inForce;  // Gregorian year whose autumn starts the Hebrew year in force
  int y, m, d;
  const char* dh;
  const char* note;
  bool bold;
  const char* colors;  // d, dh, hodaa
};

void ExpectCell(const CellCase& c, Date today = kNoToday, bool diaspora = false) {
  MonthBrowser browser(today, diaspora);
  const WindowModel& model = browser.Show(c.m, c.y, c.inForce);
  const int i = CellIndexOf(model, c.d);
  ASSERT_GE(i, 0);
  const Cell& cell = model.grid.cells[i];
  const std::string where =
      std::to_string(c.d) + "/" + std::to_string(c.m) + "/" + std::to_string(c.y);
  EXPECT_EQ(cell.dh, c.dh) << where;
  EXPECT_EQ(cell.hodaa, c.note) << where;
  EXPECT_EQ(cell.bold, c.bold) << where;
  EXPECT_EQ(cell.dColor, Color(c.colors[0])) << where << " d";
  EXPECT_EQ(cell.dhColor, Color(c.colors[1])) << where << " dh";
  EXPECT_EQ(cell.hodaaColor, Color(c.colors[2])) << where << " hodaa";
}

// The mapping of offsets to Hebrew dates: Elul counted back, month ends, leap years,
// the day after the year in force.
TEST(Annotation, HebrewDaysAtTheEdges) {
  const CellCase cases[] = {
      {2006, 2006, 9, 22, "כט", "אלול\nערב ראש השנה", false, "LLL"},
      {2006, 2006, 9, 1, "ח", "אלול", false, "LLL"},
      {2006, 2006, 9, 23, "א", "תשרי\nא' ראש השנה", true, "FFF"},
      {2006, 2006, 9, 30, "ח", "תשרי", false, "SSS"},
      {2006, 2006, 12, 21, "ל", "כסלו\nו חנוכה\nנר שבעי", false, "WLW"},
      {2006, 2006, 12, 22, "א", "טבת\nז חנוכה\nנר שמני", true, "LLL"},
      {2006, 2007, 2, 19, "א", " ר'ח אדר", true, "WWW"},
      {2006, 2007, 9, 12, "כט", "אלול\nערב ראש השנה", false, "LLL"},
      {2018, 2019, 8, 31, "ל", "אב", false, "SSS"},
      {2018, 2019, 9, 1, "א", " ר'ח אלול", true, "WWW"},
      {2018, 2019, 9, 29, "כט", "אלול\nערב ראש השנה", false, "LLL"},
      {2018, 2019, 9, 30, "", "אלול", false, "WWW"},  // on the next Rosh Hashanah
      {2007, 2007, 12, 10, "א", "טבת\nו חנוכה\nנר שבעי", true, "WLW"},
      {2007, 2008, 2, 7, "א", " ר'ח אדר א", true, "WWW"},
      {2007, 2008, 3, 8, "א", " ר'ח אדר ב", true, "SSS"},
      {2007, 2008, 3, 21, "יד", "אדר ב\nפורים", false, "LFL"},
      {2012, 2012, 12, 13, "כט", "כסלו\n  ה חנוכה\nנר ששי", false, "WLW"},
      {2012, 2012, 12, 14, "א", "טבת\nו חנוכה\nנר שבעי", true, "LLL"},
      {2006, 2006, 8, 1, "", "אלול", false, "WWW"},  // before 1 Elul: no Hebrew day
  };
  for (const CellCase& c : cases) ExpectCell(c);
}

TEST(Annotation, TishreiFestivals) {
  const CellCase cases[] = {
      {2007, 2007, 9, 15, "ג", "תשרי\nצום גדליהו", false, "SSS"},
      {2007, 2007, 9, 22, "י", "תשרי\nיום הכפורים", false, "FFF"},
      {2007, 2007, 9, 21, "ט", "תשרי\nערב יום הכפורים", false, "LLL"},
      {2007, 2007, 9, 29, "יז", "תשרי\nחול המועד", false, "SLS"},
      {2006, 2006, 10, 6, "יד", "תשרי\nערב סוכות ", false, "LLL"},
      {2006, 2006, 10, 7, "טו", "תשרי\nסוכות", false, "FFF"},
      {2006, 2006, 10, 13, "כא", "תשרי\nחול המועד\nהושענה רבא", false, "LLL"},
      {2006, 2006, 10, 14, "כב", "תשרי\nשמיני עצרת שמחת תורה", false, "FFF"},
      {2006, 2006, 10, 15, "כג", "תשרי\nאסרו חג", false, "WWW"},
      {2006, 2006, 10, 16, "כד", "תשרי", false, "WWW"},
      {2006, 2006, 9, 24, "ב", "תשרי\nב' ראש השנה", false, "FFF"},
  };
  for (const CellCase& c : cases) ExpectCell(c);
}

TEST(Annotation, Chanukah) {
  const CellCase cases[] = {
      {2006, 2006, 12, 15, "כד", "כסלו\nערב חנוכה\nנר ראשון", false, "LLL"},
      {2006, 2006, 12, 16, "כה", "כסלו\nא חנוכה\nנר שני", false, "SLS"},
      {2006, 2006, 12, 17, "כו", "כסלו\n  ב חנוכה\nנר שלשי", false, "WLW"},
      {2006, 2006, 12, 23, "ב", "טבת\nח חנוכה ", false, "SLS"},
      {2006, 2006, 12, 24, "ג", "טבת", false, "WWW"},
      {2012, 2012, 12, 15, "ב", "טבת\nז חנוכה\nנר שמני", false, "SLS"},
      {2012, 2012, 12, 16, "ג", "טבת\nח חנוכה ", false, "WLW"},
      {2007, 2007, 12, 9, "כט", "כסלו\n  ה חנוכה\nנר ששי", false, "WLW"},
      {2007, 2007, 12, 12, "ג", "טבת\nח חנוכה ", false, "WLW"},
  };
  for (const CellCase& c : cases) ExpectCell(c);
}

TEST(Annotation, WinterDates) {
  const CellCase cases[] = {
      {2006, 2006, 12, 31, "י", "טבת\nצום עשרה בטבת", false, "WWW"},
      {2010, 2010, 12, 17, "י", "טבת\nצום עשרה בטבת", false, "LLL"},
      {2006, 2007, 2, 3, "טו", "שבט\nטו בשבט", false, "SLS"},
      {2006, 2007, 3, 1, "יא", "אדר\nיום תל חי", false, "WLW"},
      {2006, 2007, 3, 3, "יג", "אדר\nתענית אסתר", false, "SLS"},
      {2006, 2007, 3, 4, "יד", "אדר\nפורים", false, "WFW"},
      {2006, 2007, 3, 5, "טו", "אדר\nשושן פורים", false, "WWW"},
      {2007, 2008, 2, 17, "יא", "אדר א\nיום תל חי", false, "WLW"},
      {2007, 2008, 2, 20, "יד", "אדר א", false, "WWW"},
      {2007, 2008, 3, 18, "יא", "אדר ב", false, "WWW"},
      {2007, 2008, 3, 20, "יג", "אדר ב\nתענית אסתר", false, "WWW"},
      {2007, 2008, 3, 22, "טו", "אדר ב\nשושן פורים", false, "SSS"},
      {2010, 2011, 3, 19, "יג", "אדר ב\nתענית אסתר", false, "SSS"},
  };
  for (const CellCase& c : cases) ExpectCell(c);
}

TEST(Annotation, PesachAndLagBaOmer) {
  const CellCase cases[] = {
      {2006, 2007, 4, 2, "יד", "ניסן\n פסח\nליל הסדר", false, "LLL"},
      {2006, 2007, 4, 3, "טו", "ניסן\n פסח\nחג הפסח", false, "FFF"},
      {2006, 2007, 4, 4, "טז", "ניסן\n פסח\nא' דחול המועד", false, "LLL"},
      {2006, 2007, 4, 7, "יט", "ניסן\n פסח\nד' דחול המועד", false, "LLL"},
      {2006, 2007, 4, 9, "כא", "ניסן\n פסח\nשביעי של פסח", false, "FFF"},
      {2006, 2007, 4, 10, "כב", "ניסן\nאסרו חג", false, "WWW"},
      {2007, 2008, 4, 19, "יד", "ניסן\n פסח\nליל הסדר", false, "LLL"},
      {2007, 2008, 4, 20, "טו", "ניסן\n פסח\nחג הפסח", false, "FFF"},
      {2007, 2008, 4, 26, "כא", "ניסן\n פסח\nשביעי של פסח", false, "FFF"},
      {2007, 2008, 4, 27, "כב", "ניסן\nאסרו חג", false, "WWW"},
      {2011, 2012, 4, 13, "כא", "ניסן\n פסח\nשביעי של פסח", false, "FFF"},
      {2011, 2012, 4, 14, "כב", "ניסן\nאסרו חג", false, "SSS"},
      {2007, 2008, 5, 23, "יח", "אייר\nלג בעומר", false, "LLL"},
  };
  for (const CellCase& c : cases) ExpectCell(c);
}

TEST(Annotation, NationalDaysMoveOffWeekends) {
  const CellCase cases[] = {
      // 27 Nisan on a Sunday goes to the Monday.
      {2006, 2007, 4, 15, "כז", "ניסן", false, "WWW"},
      {2006, 2007, 4, 16, "כח", "ניסן\nיום השואה והגבורה", false, "WMW"},
      // On a Friday, to the Thursday.
      {2007, 2008, 5, 2, "כז", "ניסן", false, "LLL"},
      {2007, 2008, 5, 1, "כו", "ניסן\nיום השואה והגבורה", false, "WMW"},
      // On a Tuesday it stays.
      {2005, 2006, 4, 25, "כז", "ניסן\nיום השואה והגבורה", false, "WMW"},
      // 5 Iyar on a Wednesday: Independence Day itself, Memorial Day the day before.
      {2005, 2006, 5, 3, "ה", "אייר\nיום העצמאות", false, "SSS"},
      {2005, 2006, 5, 2, "ד", "אייר\nיום הזכרון לחללי מערכות ישראל", false, "WMW"},
      // On a Monday, both move a day on.
      {2006, 2007, 4, 23, "ה", "אייר\nיום הזכרון לחללי מערכות ישראל", false, "WMW"},
      {2006, 2007, 4, 24, "ו", "אייר\nיום העצמאות", false, "SSS"},
      // On a Friday, back to Thursday and Wednesday.
      {2011, 2012, 4, 27, "ה", "אייר", false, "LLL"},
      {2011, 2012, 4, 26, "ד", "אייר\nיום העצמאות", false, "SSS"},
      {2011, 2012, 4, 25, "ג", "אייר\nיום הזכרון לחללי מערכות ישראל", false, "WMW"},
      // On a Saturday, back two and three days.
      {2007, 2008, 5, 10, "ה", "אייר", false, "SSS"},
      {2007, 2008, 5, 8, "ג", "אייר\nיום העצמאות", false, "SSS"},
      {2007, 2008, 5, 7, "ב", "אייר\nיום הזכרון לחללי מערכות ישראל", false, "WMW"},
  };
  for (const CellCase& c : cases) ExpectCell(c);
}

// A day moved across the edge of a Gregorian month lands on its own dated cell in the
// grid of the month it is moved into, and never on a blank cell of either grid.
TEST(Annotation, NationalDaysMovedAcrossAMonthsEdge) {
  const CellCase cases[] = {
      // 5 Iyar 5785 on Saturday 3 May 2025: back to Thursday 1 May and Wednesday 30 April.
      {2024, 2025, 4, 30, "ב", "אייר\nיום הזכרון לחללי מערכות ישראל", false, "WMW"},
      {2024, 2025, 5, 1, "ג", "אייר\nיום העצמאות", false, "SSS"},
      {2024, 2025, 5, 3, "ה", "אייר", false, "SSS"},
      // 5 Iyar 5758 on Friday 1 May 1998: the April grid marks 29 and 30 April.
      {1997, 1998, 4, 29, "ג", "אייר\nיום הזכרון לחללי מערכות ישראל", false, "WMW"},
      {1997, 1998, 4, 30, "ד", "אייר\nיום העצמאות", false, "SSS"},
      {1997, 1998, 5, 1, "ה", "אייר", false, "LLL"},
      // 27 Nisan 5741 on Friday 1 May 1981: back to Thursday 30 April.
      {1980, 1981, 4, 30, "כו", "ניסן\nיום השואה והגבורה", false, "WMW"},
      // 27 Nisan 5770 on Sunday 11 April 2010: on to Monday 12 April.
      {2009, 2010, 4, 11, "כז", "ניסן", false, "WWW"},
      {2009, 2010, 4, 12, "כח", "ניסן\nיום השואה והגבורה", false, "WMW"},
      // 5 Iyar 5784 on Monday 13 May 2024: Independence Day on Tuesday 14 May, Memorial Day
      // on the Monday.
      {2023, 2024, 5, 13, "ה", "אייר\nיום הזכרון לחללי מערכות ישראל", false, "WMW"},
      {2023, 2024, 5, 14, "ו", "אייר\nיום העצמאות", false, "SSS"},
  };
  for (const CellCase& c : cases) ExpectCell(c);

  MonthBrowser browser(kNoToday);
  const struct {
    int m, y;
    std::vector<int> cells;
  } blanks[] = {{5, 1998, {3, 4}}, {5, 1981, {4}}};
  for (const auto& [m, y, cells] : blanks) {
    const WindowModel& model = browser.Show(m, y);
    for (int i : cells) {
      const Cell& c = model.grid.cells[i];
      EXPECT_TRUE(c.d.empty()) << m << "/" << y << " cell " << i;
      EXPECT_EQ(c.hodaa, "") << m << "/" << y << " cell " << i;
      EXPECT_TRUE(c.dColor == kWhite && c.dhColor == kWhite && c.hodaaColor == kWhite)
          << m << "/" << y << " cell " << i;
    }
  }
}

// The days are marked from the years they were first kept, and moved by the law as it
// stood: the Monday move of 5 Iyar from 5764, the Sunday move of 27 Nisan from 5757.
TEST(Annotation, NationalDaysAsTheLawStoodInTheirYear) {
  const CellCase cases[] = {
      // 27 Nisan 5676 on Sunday 30 April 1916 and 5 Iyar on Monday 8 May: none kept.
      {1915, 1916, 4, 30, "כז", "ניסן", false, "WWW"},
      {1915, 1916, 5, 1, "כח", "ניסן", false, "WWW"},
      {1915, 1916, 5, 8, "ה", "אייר", false, "WWW"},
      {1915, 1916, 5, 7, "ד", "אייר", false, "WWW"},
      {1915, 1916, 5, 9, "ו", "אייר", false, "WWW"},
      // 5708: 5 Iyar on Friday 14 May 1948, Independence and Memorial Day moved back; no
      // Holocaust Remembrance Day yet.
      {1947, 1948, 5, 14, "ה", "אייר", false, "LLL"},
      {1947, 1948, 5, 13, "ד", "אייר\nיום העצמאות", false, "SSS"},
      {1947, 1948, 5, 12, "ג", "אייר\nיום הזכרון לחללי מערכות ישראל", false, "WMW"},
      {1947, 1948, 5, 6, "כז", "ניסן", false, "WWW"},
      // 5 Iyar 5750 on Monday 30 April 1990, before the Monday move: kept that Monday.
      {1989, 1990, 4, 30, "ה", "אייר\nיום העצמאות", false, "SSS"},
      {1989, 1990, 4, 29, "ד", "אייר\nיום הזכרון לחללי מערכות ישראל", false, "WMW"},
      {1989, 1990, 5, 1, "ו", "אייר", false, "WWW"},
      // 27 Nisan 5713 on Sunday 12 April 1953, before the Sunday move: kept that Sunday.
      {1952, 1953, 4, 12, "כז", "ניסן\nיום השואה והגבורה", false, "WMW"},
      {1952, 1953, 4, 13, "כח", "ניסן", false, "WWW"},
      // Jerusalem Day from 5728 (26 May 1968); not in 5727 (7 June 1967).
      {1967, 1968, 5, 26, "כח", "אייר\nיום ירושלים", false, "WLW"},
      {1966, 1967, 6, 7, "כח", "אייר", false, "WWW"},
  };
  for (const CellCase& c : cases) ExpectCell(c);
}

// Outside Israel: the second days are Yom Tov as the first, Chol HaMoed of Pesach counts
// from 17 Nisan, Shmini Atzeret and Simchat Torah are two days, Isru Chag follows the last.
TEST(Annotation, TheDiasporasFestivals) {
  const CellCase cases[] = {
      {2024, 2024, 10, 17, "טו", "תשרי\nסוכות", false, "FFF"},
      {2024, 2024, 10, 18, "טז", "תשרי\nסוכות\nיום טוב שני", false, "FFF"},
      {2024, 2024, 10, 20, "יח", "תשרי\nחול המועד", false, "WLW"},
      {2024, 2024, 10, 23, "כא", "תשרי\nחול המועד\nהושענה רבא", false, "WLW"},
      {2024, 2024, 10, 24, "כב", "תשרי\nשמיני עצרת", false, "FFF"},
      {2024, 2024, 10, 25, "כג", "תשרי\nשמחת תורה", false, "FFF"},
      {2024, 2024, 10, 26, "כד", "תשרי\nאסרו חג", false, "SSS"},
      {2023, 2024, 4, 23, "טו", "ניסן\n פסח\nחג הפסח", false, "FFF"},
      {2023, 2024, 4, 24, "טז", "ניסן\n פסח\nיום טוב שני", false, "FFF"},
      {2023, 2024, 4, 25, "יז", "ניסן\n פסח\nא' דחול המועד", false, "LLL"},
      {2023, 2024, 4, 28, "כ", "ניסן\n פסח\nד' דחול המועד", false, "LLL"},
      {2023, 2024, 4, 29, "כא", "ניסן\n פסח\nשביעי של פסח", false, "FFF"},
      {2023, 2024, 4, 30, "כב", "ניסן\n פסח\nאחרון של פסח", false, "FFF"},
      {2023, 2024, 5, 1, "כג", "ניסן\nאסרו חג", false, "WWW"},
      {2023, 2024, 6, 12, "ו", "סיון\nשבועות", false, "FFF"},
      {2023, 2024, 6, 13, "ז", "סיון\nשבועות\nיום טוב שני", false, "FFF"},
      {2023, 2024, 6, 14, "ח", "סיון", false, "LLL"},
  };
  for (const CellCase& c : cases) ExpectCell(c, kNoToday, true);
}

// The diaspora's grid is Israel's but for the days the second days move: every other cell
// of the span, its note, colours and bold alike, is the same in both.
TEST(Annotation, TheDiasporaChangesOnlyItsOwnDays) {
  MonthBrowser israel(kNoToday), outside(kNoToday, true);
  long changed = 0, cells = 0;
  ForEachMonthOfSpan([&](int m, int y) {
    const Grid& a = israel.Show(m, y).grid;
    const Grid& b = outside.Show(m, y).grid;
    for (int i = 0; i < kCells; ++i) {
      const Cell &x = a.cells[i], &z = b.cells[i];
      if (x.d.empty()) continue;
      ++cells;
      const bool same = x.hodaa == z.hodaa && x.dh == z.dh && x.bold == z.bold &&
                        x.dColor == z.dColor && x.dhColor == z.dhColor &&
                        x.hodaaColor == z.hodaaColor;
      if (same) continue;
      ++changed;
      const HebrewDate h = *ToHebrew(*x.date);
      const bool own =
          (h.month == HebMonth::Tishrei && (h.day == 16 || (h.day >= 22 && h.day <= 24))) ||
          (h.month == HebMonth::Nisan && h.day >= 16 && h.day <= 23) ||
          (h.month == HebMonth::Sivan && h.day == 7);
      EXPECT_TRUE(own) << DateText(*x.date) << ": " << x.hodaa << " / " << z.hodaa;
      // Chol HaMoed of Pesach counts from 17 Nisan, one below Israel's count.
      static constexpr std::array<std::string_view, 4> kCount = {"א", "ב", "ג", "ד"};
      if (h.month == HebMonth::Nisan && h.day >= 17 && h.day <= 20) {
        EXPECT_EQ(z.hodaa, "ניסן\n פסח\n" + std::string(kCount[h.day - 17]) + "' דחול המועד")
            << DateText(*x.date);
      }
    }
  });
  EXPECT_GT(cells, 230000);
  // Eleven days a year move, in each of the 630 Hebrew years.
  EXPECT_EQ(changed, 630L * 12);
}

TEST(Annotation, ShavuotToErevRoshHashanah) {
  const CellCase cases[] = {
      {2011, 2012, 7, 28, "ט", "אב\nתשעה באב", false, "SMS"},
      {2011, 2012, 7, 29, "י", "אב", false, "WWW"},
      {2011, 2012, 5, 26, "ה", "סיון\nערב שבועות", false, "LLL"},
      {2011, 2012, 5, 27, "ו", "סיון\nשבועות", false, "FFF"},
      {2001, 2002, 5, 17, "ו", "סיון\nשבועות", false, "FFF"},
      {2001, 2002, 5, 10, "כח", "אייר\nיום ירושלים", false, "LLL"},
      {2007, 2007, 9, 12, "כט", "אלול\nערב ראש השנה", false, "LLL"},
  };
  for (const CellCase& c : cases) ExpectCell(c);
}

TEST(Annotation, TodayTintWinsOverEveryColour) {
  // A festival on a Saturday: the tint on all three, the bold note stays.
  ExpectCell({2006, 2006, 9, 23, "א", "תשרי\nא' ראש השנה", true, "TTT"}, Ymd(2006, 9, 23));
  ExpectCell({2006, 2006, 12, 16, "כה", "כסלו\nא חנוכה\nנר שני", false, "TTT"}, Ymd(2006, 12, 16));
  // A moved national day that is today gets the tint too, like any other marked cell.
  ExpectCell({2005, 2006, 5, 2, "ד", "אייר\nיום הזכרון לחללי מערכות ישראל", false, "TTT"},
             Ymd(2006, 5, 2));
  ExpectCell({2011, 2012, 4, 26, "ד", "אייר\nיום העצמאות", false, "TTT"}, Ymd(2012, 4, 26));
  ExpectCell({2024, 2025, 4, 30, "ב", "אייר\nיום הזכרון לחללי מערכות ישראל", false, "TTT"},
             Ymd(2025, 4, 30));
  // Another month or year with the same day number is not today.
  ExpectCell({2006, 2006, 10, 16, "כד", "תשרי", false, "WWW"}, Ymd(2006, 11, 16));
  ExpectCell({2006, 2006, 10, 16, "כד", "תשרי", false, "WWW"}, Ymd(2007, 10, 16));
}

TEST(Annotation, BlankCellsGetNothingOfTheirOwn) {
  MonthBrowser browser(kNoToday);
  const WindowModel& m = browser.Show(11, 2006);  // cells 0-2 and 33-41 are blank
  for (int i : {0, 1, 2, 33, 34, 35, 36, 37, 38, 39, 40, 41}) {
    const Cell& c = m.grid.cells[i];
    EXPECT_EQ(c.dh, "") << i;
    EXPECT_EQ(c.hodaa, "") << i;
    EXPECT_FALSE(c.bold) << i;
    EXPECT_EQ(c.dColor, kWhite) << i;  // also in the Friday and Saturday columns
    EXPECT_EQ(c.hodaaColor, kWhite) << i;
  }
  // After the last cell Text2 names the month of the last day of the grid.
  EXPECT_EQ(m.grid.Text2, "כסלו");
}

TEST(Annotation, YearTypeCaption) {
  struct Case {
    int year;  // in force
    int length;
    const char* text5;
  } cases[] = {
      {2012, 353, " חסרה"},       {2011, 354, " כסידרה"},       {2006, 355, " מלאה"},
      {2007, 383, "מעוברת חסרה"}, {2021, 384, "מעוברת כסידרה"}, {2010, 385, "מעוברת מלאה"},
  };
  MonthBrowser browser(kNoToday);
  for (const Case& c : cases) {
    const WindowModel& m = browser.Show(11, c.year);
    EXPECT_EQ(m.state.YearLen, c.length) << c.year;
    EXPECT_EQ(m.grid.Text5, c.text5) << c.year;
    EXPECT_EQ(m.grid.Label3_1, "שנה") << c.year;
  }
  // Every supported year has one of the six captions.
  for (int y = kFirstYear; y <= kLastYear; ++y) {
    const WindowModel& m = browser.Show(11, y);
    const std::string t = m.grid.Text5;
    const bool leap = m.state.YearLen > 370;
    EXPECT_EQ(t.rfind(leap ? "מעוברת " : " ", 0), 0u) << y;
  }
}

// The month lengths a pass sets add up to the year, in every supported year.
TEST(Annotation, MonthsAddUpToTheYear) {
  MonthBrowser browser(kNoToday);
  for (int y = kFirstYear; y <= kLastYear; ++y) {
    const WindowModel& m = browser.Show(11, y);
    int days = 0;
    for (const HebrewMonth& month : MonthsOfYear(m.state.YearLen > 370))
      days += m.state.*month.length;
    ASSERT_EQ(days, m.state.YearLen) << y;
  }
}

TEST(Annotation, YearTypeOfAnyOtherLength) {
  struct Case {
    int length;
    const char* text5;
    const char* label;
  } cases[] = {
      {0, "", ""}, {356, "", ""}, {370, "", ""}, {371, "מעוברת", "שנה"}, {400, "מעוברת", "שנה"}};
  for (const Case& c : cases) {
    CalendarState s;
    s.CurMonth = 11;
    s.CurYear = 2006;
    s.RoshDate = Ymd(2006, 9, 23);
    s.YearLen = static_cast<std::int16_t>(c.length);
    Grid g;
    g.Build();
    AnnotateGrid(s, g, {});
    EXPECT_EQ(g.Text5, c.text5) << c.length;
    EXPECT_EQ(g.Label3_1, c.label) << c.length;
  }
}

TEST(Annotation, MonthButtons) {
  struct Case {
    int inForce, m, y;
    bool next, prev;
  } cases[] = {
      {2006, 9, 2006, true, false},  // ends in Tishrei
      {2006, 10, 2006, true, true},
      {2006, 7, 2007, true, true},
      {2006, 8, 2007, false, true},  // ends in Elul
      // Rosh Hashanah on 1 October: September stops the way back.
      {1970, 9, 1970, true, false},
      {1970, 10, 1970, true, true},
      {2046, 9, 2046, true, false},
      // The grid that holds the end of the year ends in Elul.
      {2018, 9, 2019, false, true},
  };
  for (const Case& c : cases) {
    MonthBrowser browser(kNoToday);
    const WindowModel& m = browser.Show(c.m, c.y, c.inForce);
    EXPECT_EQ(m.grid.Command3Visible, c.next) << c.m << "/" << c.y;
    EXPECT_EQ(m.grid.Command4Visible, c.prev) << c.m << "/" << c.y;
  }
}

// A month far from the year in force: the 16-bit offset saturates, no Hebrew day.
TEST(Annotation, FarFromTheYearInForceGivesNoHebrewDays) {
  MonthBrowser browser(kNoToday);
  for (const auto& [m, y, inForce] :
       {std::tuple{1, 2231, 1601}, {9, 1601, 2230}, {6, 1700, 1800}}) {
    const WindowModel& model = browser.Show(m, y, inForce);
    for (const Cell& c : model.grid.cells) {
      EXPECT_EQ(c.dh, "") << m << "/" << y;
      if (!c.d.empty()) {
        EXPECT_FALSE(c.hodaa.empty());
      }
    }
  }
}

}  // namespace
}  // namespace luach
