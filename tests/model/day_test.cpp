// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/day.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "almanac/hebrew_date.h"
#include "model/gregorian_text.h"
#include "model/month_browser.h"
#include "model/month_heading.h"
#include "support/ymd.h"

namespace luach {
namespace {

TEST(GregorianText, DayAndTitle) {
  struct Case {
    Date date;
    const char* day;
    const char* title;
  } cases[] = {
      {Ymd(2006, 11, 30), "יום חמישי, 30 בנובמבר 2006", "לוח – נובמבר 2006"},
      {Ymd(2026, 1, 4), "יום ראשון, 4 בינואר 2026", "לוח – ינואר 2026"},
      {Ymd(2024, 3, 23), "יום שבת, 23 במרץ 2024", "לוח – מרץ 2024"},
      {Ymd(1601, 9, 1), "יום שבת, 1 בספטמבר 1601", "לוח – ספטמבר 1601"},
      {Ymd(2231, 8, 31), "יום רביעי, 31 באוגוסט 2231", "לוח – אוגוסט 2231"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GregorianDayText(c.date), c.day);
    const DayMonthYear p = Split(c.date);
    EXPECT_EQ(WindowTitle(p.month, p.year), c.title);
  }
  for (int m : {0, 13}) EXPECT_EQ(GregorianMonthName(m), "");
  for (int w : {0, 8}) EXPECT_EQ(WeekdayName(w), "");
}

// The long dates of the days these tests ask about, as the desktop's Hebrew calendar writes
// them (libhdate here), so that the tests hold wherever the system calendar differs (wine).
std::string LongDate(int d, int mo, int y) {
  struct Known {
    int d, mo, y;
    const char* text;
  } known[] = {
      {22, 11, 2006, "יום רביעי, א׳ בכסלו תשס״ז"},  {30, 11, 2006, "יום חמישי, ט׳ בכסלו תשס״ז"},
      {16, 12, 2006, "יום שבת, כ״ה בכסלו תשס״ז"},   {3, 4, 2007, "יום שלישי, ט״ו בניסן תשס״ז"},
      {21, 3, 2024, "יום חמישי, י״א באדר ב תשפ״ד"}, {24, 3, 2024, "יום ראשון, י״ד באדר ב תשפ״ד"},
      {26, 3, 2024, "יום שלישי, ט״ז באדר ב תשפ״ד"}, {1, 11, 2006, "יום רביעי, י׳ בחשון תשס״ז"},
      {1, 9, 2006, "יום שישי, ח׳ באלול תשס״ו"},     {30, 9, 2006, "יום שבת, ח׳ בתשרי תשס״ז"},
      {1, 3, 2024, "יום שישי, כ״א באדר א תשפ״ד"},   {31, 3, 2024, "יום ראשון, כ״א באדר ב תשפ״ד"},
      {1, 2, 2007, "יום חמישי, י״ג בשבט תשס״ז"},    {28, 2, 2007, "יום רביעי, י׳ באדר תשס״ז"},
  };
  for (const Known& k : known)
    if (k.d == d && k.mo == mo && k.y == y) return k.text;
  return {};
}

WindowModel Started(Date today) {
  WindowModel m(FixedClock(today), LongDate);
  m.Form1_Load();
  return m;
}

// The inputs of a day in the window that shows `m`, with the user's dates `own`.
DayInputs Shown(const WindowModel& m, UserItems own = {}) {
  DayInputs in;
  in.shown = &m;
  in.own = std::move(own);
  return in;
}

DayInputs Customs(bool diaspora) {
  DayInputs in;
  in.customs.diaspora = diaspora;
  return in;
}

TEST(Day, NoteOnOneLineWithoutTheGridsSpacing) {
  EXPECT_EQ(NoteLine(" ר'ח כסלו"), "ר'ח כסלו");
  EXPECT_EQ(NoteLine("ניסן\n פסח\nחג הפסח "), "ניסן · פסח · חג הפסח");
  EXPECT_EQ(NoteLine("\n \n"), "");
}

TEST(Day, DatesAndNote) {
  const WindowModel m = Started(Ymd(2006, 12, 1));  // November 2006 on show
  struct Case {
    Date date;
    const char* hebrew;
    const char* note;
  } cases[] = {
      // In the month on show: the grid's own note.
      {Ymd(2006, 11, 22), "א׳ בכסלו תשס״ז", "ר'ח כסלו"},
      {Ymd(2006, 11, 30), "ט׳ בכסלו תשס״ז", "כסלו"},
      // Outside it (today at start, before the first arrow): its own month's note.
      {Ymd(2006, 12, 16), "כ״ה בכסלו תשס״ז", "כסלו · א חנוכה · נר שני"},
      {Ymd(2007, 4, 3), "ט״ו בניסן תשס״ז", "ניסן · פסח · חג הפסח"},
  };
  for (const Case& c : cases) {
    const Day day = BuildDay(c.date, Shown(m));
    EXPECT_EQ(day.date, c.date);
    ASSERT_TRUE(day.hebrew);
    EXPECT_EQ(FormatHebrewDate(*day.hebrew), c.hebrew);
    EXPECT_EQ(NoteLine(day.note), c.note) << c.hebrew;
    EXPECT_FALSE(day.times);  // none asked for
  }
}

// The note of any day equals the note its cell has when its month is on show, whichever
// month the window shows, and with no window at all.
TEST(Day, NoteOutsideTheMonthIsItsCellsNote) {
  const WindowModel m = Started(Ymd(2006, 11, 30));
  MonthBrowser months(Ymd(2006, 11, 30));
  for (Date d = Ymd(2006, 9, 1); d < Ymd(2008, 9, 1); d = AddDays(3, d)) {
    const DayMonthYear p = Split(d);
    const WindowModel& shown = months.Show(p.month, p.year);
    const std::string_view cell =
        shown.grid.cells[DayOfWeek(shown.state.FirstOfMonth) - 2 + p.day].hodaa;
    ASSERT_EQ(BuildDay(d, Shown(m)).note, cell) << DateText(d);
    ASSERT_EQ(BuildDay(d).note, cell) << DateText(d);
  }
}

// The items know whether the note shows them; the mark is for those it does not, and for
// the user's own dates.
TEST(Day, ItemsOwnDatesAndTheMark) {
  const WindowModel m = Started(Ymd(2024, 3, 21));
  const UserItems own = [](Date d) {
    std::vector<UserItem> v;
    if (d == Ymd(2024, 3, 26)) v.push_back({"a1", "yahrzeit", "יום השנה ה־3 לפטירת אבא", 3, ""});
    return v;
  };
  const Day fast = BuildDay(Ymd(2024, 3, 21), Shown(m, own));
  ASSERT_FALSE(fast.items.empty());
  EXPECT_EQ(fast.items[0].id, "taanit-esther");
  EXPECT_FALSE(fast.items[0].inGrid);  // moved to Thursday: the grid keeps the 13th
  EXPECT_TRUE(HasHiddenItem(fast));
  const Day purim = BuildDay(Ymd(2024, 3, 24), Shown(m, own));
  ASSERT_FALSE(purim.items.empty());
  EXPECT_TRUE(purim.items[0].inGrid);
  EXPECT_FALSE(HasHiddenItem(purim));
  const Day mourning = BuildDay(Ymd(2024, 3, 26), Shown(m, own));
  ASSERT_EQ(mourning.own.size(), 1u);
  EXPECT_TRUE(HasHiddenItem(mourning));
}

// The coming Shabbat's reading: Thursday and Shabbat itself see that Shabbat's, Sunday the
// next one's; the diaspora reads its own schedule.
TEST(Day, TheComingShabbatsReading) {
  struct Case {
    Date day;
    bool diaspora;
    Date shabbat;
    const char* name;
    const char* special;
    const char* festival;
  } cases[] = {
      {Ymd(2024, 3, 21), false, Ymd(2024, 3, 23), "ויקרא", "שבת זכור", ""},
      {Ymd(2024, 3, 23), false, Ymd(2024, 3, 23), "ויקרא", "שבת זכור", ""},
      {Ymd(2024, 3, 24), false, Ymd(2024, 3, 30), "צו", "שבת פרה", ""},
      {Ymd(2024, 10, 12), false, Ymd(2024, 10, 12), "", "", "יום הכפורים"},
      // The diaspora's eighth day of Pesach 5782 is Shabbat: Israel reads on.
      {Ymd(2022, 4, 21), false, Ymd(2022, 4, 23), "אחרי מות", "", ""},
      {Ymd(2022, 4, 21), true, Ymd(2022, 4, 23), "", "", "אחרון של פסח"},
  };
  for (const Case& c : cases) {
    const Day day = BuildDay(c.day, Customs(c.diaspora));
    EXPECT_EQ(day.shabbat, c.shabbat) << DateText(c.day);
    ASSERT_TRUE(day.reading) << DateText(c.day);
    EXPECT_EQ(day.reading->name, c.name) << DateText(c.day);
    EXPECT_EQ(day.reading->special, c.special) << DateText(c.day);
    EXPECT_EQ(day.reading->festival, c.festival) << DateText(c.day);
  }
}

// The times' source is asked once, with the day and its items: they tell a fast and how it
// begins.
TEST(Day, TheTimesSourceIsHandedTheDaysItems) {
  std::vector<std::string> seen;
  Date asked{};
  const DayTimesSource source = [&](Date d, const std::vector<DayItem>& items) {
    asked = d;
    for (const DayItem& i : items) seen.emplace_back(i.id);
    return std::shared_ptr<const DayAtPlace>();
  };
  DayInputs in;
  in.times = source;
  const Day day = BuildDay(Ymd(2024, 10, 12), in);
  EXPECT_EQ(asked, Ymd(2024, 10, 12));
  EXPECT_NE(std::find(seen.begin(), seen.end(), "yom-kippur"), seen.end());
  EXPECT_FALSE(day.times);
}

TEST(MonthHeading, NamesTheHebrewMonthsOfTheMonth) {
  struct Case {
    int month, year;
    const char* heading;
  } cases[] = {
      {11, 2006, "חשון–כסלו תשס״ז"},
      {9, 2006, "אלול תשס״ו–תשרי תשס״ז"},
      {3, 2024, "אדר א–אדר ב תשפ״ד"},
      {2, 2007, "שבט–אדר תשס״ז"},
  };
  for (const Case& c : cases) {
    WindowModel m(FixedClock(Ymd(c.year, c.month, 1)), LongDate);
    m.Form1_Load();
    m.Today_Click();
    EXPECT_EQ(HebrewMonthsHeading(m, LongDate), c.heading) << c.month << "/" << c.year;
  }
  WindowModel plain(FixedClock(Ymd(2006, 11, 1)), nullptr);
  plain.Form1_Load();
  EXPECT_EQ(HebrewMonthsHeading(plain, nullptr), "");
}

}  // namespace
}  // namespace luach
