// SPDX-License-Identifier: GPL-3.0-or-later
// Every month from September 1601 to August 2231, as the window shows it, against
// libhdate.
#include <gtest/gtest.h>

#include <map>

#include "annotate/rules.h"
#include "core/text_number.h"
#include "numerals/hebrew_numerals.h"
#include "support/hdate_oracle.h"
#include "model/month_browser.h"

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

// Whether a rule has a date in a Hebrew year of this length.
bool RuleInYear(const DateRule& rule, int hebrewYear, int yearLength) {
  if (rule.when == When::From5728 && hebrewYear < 5728) return false;
  const bool leap = yearLength > 370, shortKislev = yearLength == 353 || yearLength == 383;
  if (rule.when == When::Kislev30 && shortKislev) return false;
  if (rule.when == When::Kislev29 && !shortKislev) return false;
  if (rule.month == "אדר") return !leap;
  if (rule.month == "אדר א" || rule.month == "אדר ב") return leap;
  return true;
}

struct RuleRef {
  const DateRule* rule;
  int index;
};

class Sweep : public ::testing::Test {
 protected:
  template <class F>
  static void ForEveryDatedCell(F f) {
    MonthBrowser browser(sys_days(year(1500) / 1 / 1));
    for (int y = 1601; y <= 2231; ++y)
      for (int m = 1; m <= 12; ++m) {
        if (!InSpan(m, y)) continue;
        const WindowModel& model = browser.Show(m, y);
        for (const Cell& c : model.grid.cells)
          if (!c.d.empty()) f(MakeDate(y, m, LeadingNumber(c.d)), c);
      }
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
  EXPECT_EQ(days, DaysBetween(sys_days(year(1601) / 9 / 1), sys_days(year(2231) / 9 / 1)));
}

// Each festival note falls on the Hebrew date its rule names, once in every Hebrew year.
TEST_F(Sweep, EveryFestivalFallsOnItsDateOnceAYear) {
  std::vector<RuleRef> rules;
  for (auto group : {FestivalRules(), SummerRules()})
    for (const DateRule& r : group) rules.push_back({&r, static_cast<int>(rules.size())});
  std::multimap<std::string, RuleRef, std::less<>> byNote;
  for (const RuleRef& r : rules)
    byNote.emplace(std::string(r.rule->month) + "\n" + std::string(r.rule->text), r);

  std::map<std::pair<int, int>, int> seen;  // (Hebrew year, rule) -> cells
  std::map<int, int> yearLength;
  ForEveryDatedCell([&](Date date, const Cell& c) {
    const auto [first, last] = byNote.equal_range(c.hodaa);
    if (first == last) return;
    const HebrewDate h = OracleHebrewDate(date);
    yearLength[h.year] = h.yearLength;
    bool matched = false;
    for (auto it = first; it != last; ++it) {
      const DateRule& r = *it->second.rule;
      if (r.month == MonthName(h.month) && r.day == toHebAB(h.day) && RuleInYear(r, h.year, h.yearLength)) {
        ++seen[{h.year, it->second.index}];
        matched = true;
      }
    }
    ASSERT_TRUE(matched) << DateText(date) << " " << c.hodaa;
  });

  for (int hy = 5362; hy <= 5990; ++hy) {
    for (const RuleRef& r : rules) {
      const DateRule& rule = *r.rule;
      const bool expected = RuleInYear(rule, hy, yearLength.at(hy));
      const auto it = seen.find({hy, r.index});
      EXPECT_EQ(it == seen.end() ? 0 : it->second, expected ? 1 : 0)
          << hy << " " << rule.month << " " << rule.day << " " << rule.text;
    }
  }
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
    const int back = DayOfWeek(iyar5) == kFriday                  ? -1
                     : DayOfWeek(iyar5) == kSaturday              ? -2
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
  MonthBrowser browser(sys_days(year(1500) / 1 / 1));
  for (int y = 1601; y <= 2231; ++y)
    for (int m = 1; m <= 12; ++m) {
      if (!InSpan(m, y)) continue;
      const WindowModel& model = browser.Show(m, y);
      for (int i = 0; i < kCells; ++i) {
        const Cell& c = model.grid.cells[i];
        if (!c.d.empty()) continue;
        ASSERT_TRUE(c.hodaa.empty() && c.dh.empty() && c.dColor == kWhite && c.dhColor == kWhite &&
                    c.hodaaColor == kWhite)
            << m << "/" << y << " cell " << i << " " << c.hodaa;
      }
    }
}

}  // namespace
}  // namespace luach
