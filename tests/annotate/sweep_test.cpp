// SPDX-License-Identifier: GPL-3.0-or-later
// Every month from September 1601 to August 2231, as the window shows it, against
// libhdate.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "annotate/rules.h"
#include "core/span.h"
#include "core/text_number.h"
#include "model/month_browser.h"
#include "numerals/hebrew_numerals.h"
#include "support/hdate_oracle.h"
#include "support/ymd.h"

namespace luach {
namespace {

using namespace std::chrono;
using testing::HebrewDate;
using testing::MonthName;
using testing::OracleHebrewDate;

// The Hebrew month a note names: its first line, after the Rosh Chodesh prefix.
std::string MonthOfNote(std::string_view note) {
  std::string first(note.substr(0, note.find('\n')));
  const std::string prefix = " ר'ח ";
  if (first.rfind(prefix, 0) == 0) first = first.substr(prefix.size());
  return first;
}

class Sweep : public ::testing::Test {
 protected:
  template <class F>
  static void ForEveryDatedCell(F f) {
    MonthBrowser browser(NoToday());
    ForEachMonthOfSpan([&](int m, int y) {
      const WindowModel& model = browser.Show(m, y);
      for (const Cell& c : model.grid.cells)
        if (!c.d.empty()) f(MakeDate(y, m, LeadingNumber(c.d)), c);
    });
  }
};

TEST_F(Sweep, EveryDayHasTheHebrewDateOfLibhdate) {
  long days = 0;
  ForEveryDatedCell([&](Date date, const Cell& c) {
    const HebrewDate h = OracleHebrewDate(date);
    ++days;
    ASSERT_EQ(c.dh, toHebAB(h.day)) << DateText(date);
    ASSERT_EQ(MonthOfNote(c.hodaa), MonthName(h.month)) << DateText(date);
  });
  // 1 September 1601 to 31 August 2231.
  EXPECT_EQ(days, DaysBetween(Ymd(1601, 9, 1), Ymd(2231, 9, 1)));
}

// The lines of a day's note after its first (the month, or Rosh Chodesh), trimmed: what
// the rules wrote. The national days have a sweep of their own below.
std::set<std::string> RuleLines(std::string_view note) {
  std::set<std::string> lines;
  std::istringstream in{std::string(note)};
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    line.erase(0, line.find_first_not_of(' '));
    line.erase(line.find_last_not_of(' ') + 1);
    if (line != "יום השואה והגבורה" && line != "יום הזכרון לחללי מערכות ישראל" &&
        line != "יום העצמאות")
      lines.insert(line);
  }
  return lines;
}

// Every festival, fast, eve and Chanukah day falls where libhdate's own holiday function
// (hdate_get_holyday, as kept in Israel) puts it, with the lines the grid writes for it;
// no other day carries such a line. Where the two differ by design:
//  - a fast that falls on a Saturday is kept on another day (Tzom Gedaliah on 4 Tishrei,
//    Ta'anit Esther on 11 Adar, Tish'a B'Av on 10 Av), and libhdate names that day; the
//    grid marks the fast on its date, as the window always has;
//  - libhdate has no eve of Rosh Hashanah, of Sukkot, of Chanukah or of Pesach, and no Isru
//    Chag: those are the days next to the holidays it names;
//  - libhdate has no Tel Hai day: the grid marks 11 Adar (Adar I in a leap year) in every
//    year, found by libhdate's calendar; Yom Yerushalayim it names from 5728, as the grid.
TEST_F(Sweep, EveryFestivalFallsWhereLibhdatePutsIt) {
  using Lines = std::set<std::string>;
  const Date first = Ymd(1601, 9, 1), last = Ymd(2231, 8, 31);
  std::map<Date, Lines> expected;
  auto add = [&](Date d, const Lines& lines) {
    if (d >= first && d <= last) expected[d].insert(lines.begin(), lines.end());
  };
  static const char* const kChanukah[] = {"א", "ב", "ג", "ד", "ה", "ו", "ז", "ח"};
  static const char* const kCandle[] = {"ראשון", "שני", "שלשי", "רביעי",
                                        "חמשי",  "ששי", "שבעי", "שמני"};
  static const char* const kCholHamoed[] = {"א", "ב", "ג", "ד", "ה"};
  int chanukahDay = 0, pesachDay = 0;
  // A margin of a month on either side, for the days next to a holiday.
  for (Date d = first - days(40); d <= last + days(40); d += days(1)) {
    const HebrewDate h = OracleHebrewDate(d);
    const int holiday = testing::OracleHoliday(d);
    if (holiday != 9) chanukahDay = 0;
    if (holiday != 16) pesachDay = 0;
    switch (holiday) {
      case 1:
        add(d, {"א' ראש השנה"});
        add(d - days(1), {"ערב ראש השנה"});
        break;
      case 2:
        add(d, {"ב' ראש השנה"});
        break;
      case 3:
        add(h.day == 4 ? d - days(1) : d, {"צום גדליהו"});
        break;
      case 37:
        add(d, {"ערב יום הכפורים"});
        break;
      case 4:
        add(d, {"יום הכפורים"});
        break;
      case 5:
        add(d, {"סוכות"});
        add(d - days(1), {"ערב סוכות"});
        break;
      case 6:
        add(d, {"חול המועד"});
        break;
      case 7:
        add(d, {"חול המועד", "הושענה רבא"});
        break;
      case 27:
        add(d, {"שמיני עצרת שמחת תורה"});
        add(d + days(1), {"אסרו חג"});
        break;
      case 9:
        if (chanukahDay == 0) add(d - days(1), {"ערב חנוכה", "נר ראשון"});
        add(d, {std::string(kChanukah[chanukahDay]) + " חנוכה"});
        if (chanukahDay < 7) add(d, {std::string("נר ") + kCandle[chanukahDay + 1]});
        ++chanukahDay;
        break;
      case 10:
        add(d, {"צום עשרה בטבת"});
        break;
      case 11:
        add(d, {"טו בשבט"});
        break;
      case 12:
        add(h.day == 11 ? d + days(2) : d, {"תענית אסתר"});
        break;
      case 13:
        add(d, {"פורים"});
        break;
      case 14:
        add(d, {"שושן פורים"});
        break;
      case 15:
        add(d, {"פסח", "חג הפסח"});
        add(d - days(1), {"פסח", "ליל הסדר"});
        break;
      case 16:
        add(d, {"פסח", std::string(kCholHamoed[pesachDay++]) + "' דחול המועד"});
        break;
      case 28:
        add(d, {"פסח", "שביעי של פסח"});
        add(d + days(1), {"אסרו חג"});
        break;
      case 18:
        add(d, {"לג בעומר"});
        break;
      case 19:
        add(d, {"ערב שבועות"});
        break;
      case 20:
        add(d, {"שבועות"});
        break;
      case 22:
        add(h.day == 10 ? d - days(1) : d, {"תשעה באב"});
        break;
      case 26:
        EXPECT_EQ(h.day, 28) << DateText(d);
        break;  // Yom Yerushalayim, as below
      default:
        break;
    }
  }
  for (int hy = 5362; hy <= 5991; ++hy) {
    const bool leap = (7 * hy + 1) % 19 < 7;
    add(testing::OracleGregorian(11, leap ? 13 : 6, hy), {"יום תל חי"});
    if (hy >= 5728) add(testing::OracleGregorian(28, 8, hy), {"יום ירושלים"});
  }
  std::map<Date, Lines> found;
  ForEveryDatedCell([&](Date date, const Cell& c) {
    if (Lines lines = RuleLines(c.hodaa); !lines.empty()) found[date] = std::move(lines);
  });
  EXPECT_GT(expected.size(), 630u * 40);
  auto text = [](const Lines& lines) {
    std::string t;
    for (const std::string& l : lines) t += "[" + l + "]";
    return t;
  };
  for (const auto& [date, lines] : expected) {
    const auto it = found.find(date);
    const std::string got = it == found.end() ? "" : text(it->second), want = text(lines);
    EXPECT_TRUE(got == want) << DateText(date) << ": the grid has " << got << ", libhdate " << want;
  }
  for (const auto& [date, lines] : found)
    EXPECT_TRUE(expected.contains(date)) << DateText(date) << " " << text(lines);
}

// The national days, from the years they were first kept and moved off weekends by the
// law of each year, each on its own dated cell, whichever grid the moved day falls in; no
// other cell carries them.
TEST_F(Sweep, NationalDaysLandOnTheirMovedDates) {
  const std::string kHolocaust = "ניסן\nיום השואה והגבורה", kIndependence = "אייר\nיום העצמאות",
                    kMemorial = "אייר\nיום הזכרון לחללי מערכות ישראל";
  enum { kSunday = 1, kMonday, kTuesday, kWednesday, kThursday, kFriday, kSaturday };
  std::map<Date, std::string> expected;
  for (int hy = 5362; hy <= 5991; ++hy) {
    // 27 Nisan from 5711: a Friday goes back to Thursday, from 5757 a Sunday on to Monday.
    const Date nisan27 = testing::OracleGregorian(27, 7, hy);
    if (hy >= 5711) {
      switch (DayOfWeek(nisan27)) {
        case kSaturday:
          break;
        case kFriday:
          expected[AddDays(-1, nisan27)] = kHolocaust;
          break;
        case kSunday:
          expected[AddDays(hy >= 5757 ? 1 : 0, nisan27)] = kHolocaust;
          break;
        default:
          expected[nisan27] = kHolocaust;
      }
    }
    // 5 Iyar from 5708: Friday and Saturday go back to Thursday, from 5764 Monday on to
    // Tuesday; Memorial Day is the day before.
    if (hy < 5708) continue;
    const Date iyar5 = testing::OracleGregorian(5, 8, hy);
    const int back = DayOfWeek(iyar5) == kFriday                 ? -1
                     : DayOfWeek(iyar5) == kSaturday             ? -2
                     : DayOfWeek(iyar5) == kMonday && hy >= 5764 ? 1
                                                                 : 0;
    expected[AddDays(back, iyar5)] = kIndependence;
    expected[AddDays(back - 1, iyar5)] = kMemorial;
  }
  const CalendarState s;
  std::map<Date, std::string> found;
  ForEveryDatedCell([&](Date date, const Cell& c) {
    if (c.hodaa != kHolocaust && c.hodaa != kIndependence && c.hodaa != kMemorial) return;
    found[date] = c.hodaa;
    if (c.hodaa == kIndependence) {
      EXPECT_TRUE(c.dColor == s.ShabbatColor && c.dhColor == s.ShabbatColor &&
                  c.hodaaColor == s.ShabbatColor)
          << DateText(date);
    } else {
      EXPECT_EQ(c.dhColor, s.MourningColor) << DateText(date);
    }
  });
  EXPECT_EQ(found.size(), expected.size());
  for (const auto& [date, note] : expected) {
    const auto it = found.find(date);
    EXPECT_TRUE(it != found.end() && it->second == note) << DateText(date) << " " << note;
  }
}

// A cell outside the month shown gets no note and keeps its white, in every grid.
TEST_F(Sweep, BlankCellsStayBlankAndWhite) {
  MonthBrowser browser(NoToday());
  ForEachMonthOfSpan([&](int m, int y) {
    const WindowModel& model = browser.Show(m, y);
    for (int i = 0; i < kCells; ++i) {
      const Cell& c = model.grid.cells[i];
      if (!c.d.empty()) continue;
      EXPECT_TRUE(c.hodaa.empty() && c.dh.empty() && c.dColor == kWhite && c.dhColor == kWhite &&
                  c.hodaaColor == kWhite)
          << m << "/" << y << " cell " << i << " " << c.hodaa;
    }
  });
}

}  // namespace
}  // namespace luach
