// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "model/day_view.h"
#include "model/gregorian_text.h"
#include "model/month_browser.h"
#include "model/month_heading.h"
#include "support/ymd.h"

namespace luach {
namespace {

// Checks the texts for one day (Gregorian date, Hebrew date, note, items, tooltip) and the Hebrew
// month heading. Tests that need a window load one on a fixed clock, mostly with Hebrew dates from
// the LongDate table, so neither the machine's date nor its calendar matters. Form1_Load opens on
// November of the clock's year, so days in other months exercise the path where DayViewOf has to
// find the note of a month that is not on show.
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
  // Months run 1 to 12 and weekdays 1 to 7; the numbers just outside give empty text, not a
  // neighbour's name.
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
      {16, 12, 2006, "יום שבת, כ״ה בכסלו תשס״ז"},  {3, 4, 2007, "יום שלישי, ט״ו בניסן תשס״ז"},
      {21, 3, 2024, "יום חמישי, י״א באדר ב תשפ״ד"}, {24, 3, 2024, "יום ראשון, י״ד באדר ב תשפ״ד"},
      {26, 3, 2024, "יום שלישי, ט״ז באדר ב תשפ״ד"}, {1, 11, 2006, "יום רביעי, י׳ בחשון תשס״ז"},
      {1, 9, 2006, "יום שישי, ח׳ באלול תשס״ו"},     {30, 9, 2006, "יום שבת, ח׳ בתשרי תשס״ז"},
      {1, 3, 2024, "יום שישי, כ״א באדר א תשפ״ד"},  {31, 3, 2024, "יום ראשון, כ״א באדר ב תשפ״ד"},
      {1, 2, 2007, "יום חמישי, י״ג בשבט תשס״ז"},   {28, 2, 2007, "יום רביעי, י׳ באדר תשס״ז"},
  };
  // A date missing from the table yields empty text, so a test that asks about a new day needs a
  // new row. The heading test needs the first and last day of its months, such as 1 and 30
  // November 2006.
  for (const Known& k : known)
    if (k.d == d && k.mo == mo && k.y == y) return k.text;
  return {};
}

WindowModel Started(Date today) {
  WindowModel m(FixedClock(today), LongDate);
  m.Form1_Load();
  return m;
}

// NoteLine splits at line breaks, trims the pieces, drops empty ones and joins the rest with a
// middle dot, so a note of blanks alone becomes empty.
TEST(DayView, NoteOnOneLineWithoutTheGridsSpacing) {
  EXPECT_EQ(NoteLine(" ר'ח כסלו"), "ר'ח כסלו");
  EXPECT_EQ(NoteLine("ניסן\n פסח\nחג הפסח "), "ניסן · פסח · חג הפסח");
  EXPECT_EQ(NoteLine("\n \n"), "");
}

TEST(DayView, DatesAndNote) {
  const WindowModel m = Started(Ymd(2006, 12, 1));  // November 2006 on show
  struct Case {
    Date date;
    const char* gregorian;
    const char* hebrew;
    const char* note;
  } cases[] = {
      // In the month on show: the grid's own note.
      {Ymd(2006, 11, 22), "יום רביעי, 22 בנובמבר 2006", "א׳ בכסלו תשס״ז", "ר'ח כסלו"},
      {Ymd(2006, 11, 30), "יום חמישי, 30 בנובמבר 2006", "ט׳ בכסלו תשס״ז", "כסלו"},
      // Outside it (today at start, before the first arrow): its own month's note.
      {Ymd(2006, 12, 16), "יום שבת, 16 בדצמבר 2006", "כ״ה בכסלו תשס״ז", "כסלו · א חנוכה · נר שני"},
      {Ymd(2007, 4, 3), "יום שלישי, 3 באפריל 2007", "ט״ו בניסן תשס״ז", "ניסן · פסח · חג הפסח"},
  };
  for (const Case& c : cases) {
    const DayView v = DayViewOf(m, c.date);
    EXPECT_EQ(v.date, c.date);
    EXPECT_EQ(v.gregorian, c.gregorian);
    // LongDate puts the weekday first; the view keeps just what follows the comma, as the
    // Gregorian text already names the weekday.
    EXPECT_EQ(v.hebrew, c.hebrew);
    EXPECT_EQ(v.note, c.note) << c.gregorian;
    EXPECT_TRUE(v.items.empty());
    EXPECT_FALSE(v.HasHiddenItem());
  }
}

// The note of any day equals the note its cell has when its month is on show, whichever
// month the window shows.
TEST(DayView, NoteOutsideTheMonthIsItsCellsNote) {
  const WindowModel m = Started(Ymd(2006, 11, 30));
  MonthBrowser months(Ymd(2006, 11, 30));
  // Steps of 3 days reach each weekday in turn, and the two years cross the Rosh Hashanahs of 2006
  // and 2007, so more than one Hebrew year is compared.
  for (Date d = Ymd(2006, 9, 1); d < Ymd(2008, 9, 1); d = AddDays(3, d)) {
    const DayMonthYear p = Split(d);
    const WindowModel& shown = months.Show(p.month, p.year);
    // Weekdays count from 1 for Sunday, cells from 0. November 2006 begins on a Wednesday (4), so
    // the 30th is in cell 4 - 2 + 30 = 32.
    const int i = DayOfWeek(shown.state.FirstOfMonth) - 2 + p.day;
    ASSERT_EQ(DayViewOf(m, d).note, NoteLine(shown.grid.cells[i].hodaa)) << DateText(d);
  }
}

TEST(DayView, ItemsMarkAndToolTip) {
  const WindowModel m = Started(Ymd(2024, 3, 21));
  // The last field of ShownItem tells whether the note already carries the item: false makes it a
  // hidden item, as for the fast, true does not, as for the festival.
  const ItemSource items = [](Date d, std::string_view note) {
    std::vector<ShownItem> v;
    // The source is handed each day's own note.
    if (d == Ymd(2024, 3, 24)) {
      EXPECT_NE(note.find("פורים"), std::string_view::npos);
    }
    if (d == Ymd(2024, 3, 23)) v.push_back({"portion", "צו", false});
    if (d == Ymd(2024, 3, 23)) v.push_back({"portion", "שבת זכור", false});
    if (d == Ymd(2024, 3, 21)) v.push_back({"fast", "תענית אסתר (מוקדמת)", false});
    if (d == Ymd(2024, 3, 24)) v.push_back({"festival", "פורים", true});
    return v;
  };
  // Thursday the 21st takes its portion from Saturday the 23rd, both entries joined by a comma,
  // and the tooltip leaves them out. Sunday the 24th looks ahead to the 30th, for which the source
  // returns nothing.
  const DayView fast = DayViewOf(m, Ymd(2024, 3, 21), items);
  EXPECT_TRUE(fast.HasHiddenItem());
  EXPECT_EQ(fast.portion, "צו, שבת זכור");  // the coming Shabbat's
  EXPECT_EQ(DayViewOf(m, Ymd(2024, 3, 23), items).portion, "צו, שבת זכור");  // that Shabbat
  EXPECT_EQ(DayViewOf(m, Ymd(2024, 3, 24), items).portion, "");  // the next week's
  EXPECT_EQ(fast.ToolTip(), "י״א באדר ב תשפ״ד\nתענית אסתר (מוקדמת)");
  const DayView purim = DayViewOf(m, Ymd(2024, 3, 24), items);
  EXPECT_FALSE(purim.HasHiddenItem());  // the note already says it
  EXPECT_EQ(purim.ToolTip(), "י״ד באדר ב תשפ״ד\nפורים");
  // With no items, the tooltip's second line falls back to the note.
  const DayView plain = DayViewOf(m, Ymd(2024, 3, 26), items);
  EXPECT_EQ(plain.ToolTip(), "ט״ז באדר ב תשפ״ד\n" + plain.note);
}

TEST(DayView, HebrewTextFromTheWriterWhenGiven) {
  const WindowModel m = Started(Ymd(2024, 3, 21));
  const DayView v = DayViewOf(m, Ymd(2024, 3, 21), {}, [](Date) { return std::string("written"); });
  EXPECT_EQ(v.hebrew, "written");
}

TEST(DayView, WithoutAConverterTheHebrewTextIsEmpty) {
  WindowModel m(FixedClock(Ymd(2006, 11, 30)), nullptr);
  m.Form1_Load();
  EXPECT_EQ(DayViewOf(m, Ymd(2006, 11, 30)).hebrew, "");
  EXPECT_EQ(DayViewOf(m, Ymd(2006, 11, 30)).note, "כסלו");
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
    // Loading opens on November, so Today_Click is needed to bring up the clock's month. The
    // heading writes the year once when both ends share it, and at each end when Rosh Hashanah
    // falls between them, as in September 2006.
    m.Today_Click();
    EXPECT_EQ(HebrewMonthsHeading(m, LongDate), c.heading) << c.month << "/" << c.year;
  }
  WindowModel plain(FixedClock(Ymd(2006, 11, 1)), nullptr);
  plain.Form1_Load();
  EXPECT_EQ(HebrewMonthsHeading(plain, nullptr), "");
}

}  // namespace
}  // namespace luach
