// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ics_writer.h"

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include "almanac/day_items.h"
#include "core/span.h"
#include "core/version.h"
#include "model/month_browser.h"
#include "numerals/hebrew_numerals.h"
#include "support/hdate_oracle.h"
#include "support/ymd.h"

namespace luach {
namespace {

// 15 March 2007 00:00 UTC, the DTSTAMP of every event below.
constexpr std::int64_t kStamp = 1173916800;

struct Event {
  std::string date, summary, category;
  friend bool operator==(const Event&, const Event&) = default;
};

std::string Iso(const DayMonthYear& p) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", p.year, p.month, p.day);
  return text;
}

std::string Iso(icaltimetype t) { return Iso(DayMonthYear{t.day, t.month, t.year}); }

bool ByDefault(ItemKind k) {
  return k != ItemKind::Portion && k != ItemKind::Omer && k != ItemKind::Mevarchim;
}

// What the almanac says: every item of every day of the month that the calendar takes by
// default.
std::vector<Event> EventsOfItems(const WindowModel& m) {
  std::vector<Event> events;
  for (const Cell& c : m.grid.cells) {
    if (c.d.empty()) continue;
    const Date date = MakeDate(m.state.CurYear, m.state.CurMonth, LeadingNumber(c.d));
    for (const DayItem& i : DayItems(date, {}))
      if (ByDefault(i.kind))
        events.push_back({Iso(Split(date)), std::string(i.name), std::string(CategoryOf(i.kind))});
  }
  return events;
}

// The calendar of the Gregorian years first to last.
std::string Calendar(int first, int last, std::vector<Event>* expected = nullptr,
                     const IcsItems& items = {}) {
  IcsWriter writer(kStamp);
  writer.WithItems(items);
  std::string ics(writer.Head());
  MonthBrowser browser(FixedToday());
  ForEachMonthOfSpan([&](int month, int year) {
    if (year < first || year > last) return;
    const WindowModel& m = browser.Show(month, year, InForceYear(month, year));
    ics += writer.Write(m);
    if (expected)
      for (Event& e : EventsOfItems(m)) expected->push_back(std::move(e));
  });
  ics += writer.Tail();
  return ics;
}

struct Free {
  void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};

// The events as libical reads them back, in the file's order.
std::vector<Event> ReadBack(icalcomponent* cal) {
  std::vector<Event> events;
  for (icalcomponent* e = icalcomponent_get_first_component(cal, ICAL_VEVENT_COMPONENT); e;
       e = icalcomponent_get_next_component(cal, ICAL_VEVENT_COMPONENT)) {
    icalproperty* category = icalcomponent_get_first_property(e, ICAL_CATEGORIES_PROPERTY);
    events.push_back({Iso(icalcomponent_get_dtstart(e)), icalcomponent_get_summary(e),
                      category ? icalproperty_get_categories(category) : ""});
  }
  return events;
}

TEST(IcsWriter, EveryItemOfTheSpanParsesBackAsAnEvent) {
  std::vector<Event> expected;
  const std::string ics = Calendar(kFirstSpanYear, kLastSpanYear, &expected);
  ASSERT_GT(expected.size(), 40000u);  // some 70 a year

  std::unique_ptr<icalcomponent, Free> cal(icalparser_parse_string(ics.c_str()));
  ASSERT_TRUE(cal);
  ASSERT_EQ(icalcomponent_isa(cal.get()), ICAL_VCALENDAR_COMPONENT);
  // libical's own check of the RFC's rules: no X-LIC-ERROR properties appear.
  EXPECT_EQ(icalcomponent_count_errors(cal.get()), 0);
  EXPECT_STREQ(
      icalproperty_get_version(icalcomponent_get_first_property(cal.get(), ICAL_VERSION_PROPERTY)),
      "2.0");
  icalproperty* name = icalcomponent_get_first_property(cal.get(), ICAL_NAME_PROPERTY);
  ASSERT_TRUE(name);
  EXPECT_STREQ(icalproperty_get_name(name), std::string(kCalendarName).c_str());

  std::set<std::string> uids;
  for (icalcomponent* e = icalcomponent_get_first_component(cal.get(), ICAL_VEVENT_COMPONENT); e;
       e = icalcomponent_get_next_component(cal.get(), ICAL_VEVENT_COMPONENT)) {
    const icaltimetype start = icalcomponent_get_dtstart(e);
    const icaltimetype end = icalcomponent_get_dtend(e);
    ASSERT_TRUE(start.is_date && end.is_date);
    icaltimetype next = start;
    icaltime_adjust(&next, 1, 0, 0, 0);
    ASSERT_EQ(icaltime_compare_date_only(end, next), 0) << Iso(start);
    const icaltimetype dtstamp = icalcomponent_get_dtstamp(e);
    ASSERT_TRUE(icaltime_is_utc(dtstamp));
    ASSERT_EQ(icaltime_as_timet(dtstamp), kStamp);
    ASSERT_TRUE(uids.insert(icalcomponent_get_uid(e)).second) << icalcomponent_get_uid(e);
  }
  EXPECT_EQ(ReadBack(cal.get()), expected);
  // The writer puts an event together from lines libical serialised one by one, some kept
  // from earlier events: what it wrote is exactly what libical writes for these events.
  char* again = icalcomponent_as_ical_string_r(cal.get());
  ASSERT_TRUE(again);
  const bool same = ics == again;
  std::free(again);
  EXPECT_TRUE(same);
}

// The days as they are kept, read back from the file: a fast moved off Shabbat stands on
// the day it is kept, and its date has only the notice of the move; both days of Rosh Chodesh; no
// heading line of the grid's Pesach notes as an event of its own; the readings, the Omer and the
// molad only when asked for; the diaspora's second days and the modern days as the options say.
TEST(IcsWriter, EventsFollowObservance) {
  struct Case {
    DayMonthYear day;
    IcsItems items;
    std::vector<std::pair<std::string, std::string>> events;  // summary, category
  };
  const IcsItems israel{}, diaspora{{true, true}}, noModern{{false, false}};
  const IcsItems all{{}, true, true, true};
  const Case cases[] = {
      // Ta'anit Esther on Saturday 23 March 2024 kept on Thursday 21 March.
      {{21, 3, 2024}, israel, {{"תענית אסתר (מוקדמת)", "צום"}}},
      {{23, 3, 2024},
       israel,
       {{"ערב פורים", "חג ומועד"}, {"תענית אסתר מוקדמת ליום חמישי", "יום מיוחד"}}},
      // Tzom Gedaliah on Saturday 5 October 2024 kept on Sunday; Tisha B'Av 5782 likewise.
      {{5, 10, 2024}, israel, {{"צום גדליהו נדחה ליום ראשון", "יום מיוחד"}}},
      {{6, 10, 2024}, israel, {{"צום גדליהו (נדחה)", "צום"}}},
      {{6, 8, 2022},
       israel,
       {{"תשעה באב נדחה ליום ראשון", "יום מיוחד"}, {"ערב תשעה באב", "יום מיוחד"}}},
      {{7, 8, 2022}, israel, {{"תשעה באב (נדחה)", "צום"}}},
      // 17 Tammuz, which the grid does not note.
      {{23, 7, 2024}, israel, {{"צום שבעה עשר בתמוז", "צום"}}},
      // Rosh Chodesh Tevet 5785 on 30 Kislev (the sixth day of Chanukah) and 1 Tevet.
      {{31, 12, 2024},
       israel,
       {{"חנוכה, יום ו׳", "חג ומועד"}, {"ראש חודש טבת, יום א׳", "ראש חודש"}}},
      {{1, 1, 2025}, israel, {{"חנוכה, יום ז׳", "חג ומועד"}, {"ראש חודש טבת, יום ב׳", "ראש חודש"}}},
      // Erev Pesach: its own name and the firstborn's fast, no "פסח"; Pesach once.
      {{22, 4, 2024}, israel, {{"ערב פסח", "חג ומועד"}, {"תענית בכורות", "צום"}}},
      {{23, 4, 2024}, israel, {{"פסח", "חג ומועד"}}},
      {{24, 4, 2024}, israel, {{"חול המועד פסח", "חג ומועד"}}},
      {{24, 4, 2024}, diaspora, {{"פסח, יום טוב שני", "חג ומועד"}}},
      {{24, 4, 2024}, all, {{"חול המועד פסח", "חג ומועד"}, {"יום א׳ לעומר", "ספירת העומר"}}},
      // A Shabbat with no festival: nothing, unless its readings and its molad are asked for.
      {{6, 4, 2024}, israel, {}},
      {{6, 4, 2024},
       all,
       {{"שבת מברכים חודש ניסן", "שבת מברכים"},
        {"מולד חודש ניסן: יום שני, 22:57 ו־7 חלקים", "שבת מברכים"},
        {"פרשת שמיני", "פרשת השבוע"},
        {"שבת החודש", "פרשת השבוע"}}},
      // The modern days by law, and without them.
      {{28, 11, 2024}, israel, {{"סיגד", "יום לאומי"}}},
      {{28, 11, 2024}, noModern, {}},
      {{22, 5, 2024}, israel, {{"פסח שני", "יום מיוחד"}}},
      // Independence Day only from 1948: 5 Iyar 5460 was Wednesday 5 May 1700.
      {{5, 5, 1700}, israel, {}},
      {{14, 5, 2024}, israel, {{"יום העצמאות", "יום לאומי"}}},
  };
  for (const Case& c : cases) {
    IcsWriter writer(kStamp);
    writer.WithItems(c.items);
    MonthBrowser browser(FixedToday());
    const std::string ics = std::string(writer.Head()) +
                            std::string(writer.Write(browser.Show(c.day.month, c.day.year))) +
                            std::string(writer.Tail());
    std::unique_ptr<icalcomponent, Free> cal(icalparser_parse_string(ics.c_str()));
    ASSERT_TRUE(cal);
    std::vector<std::pair<std::string, std::string>> got;
    for (const Event& e : ReadBack(cal.get()))
      if (e.date == Iso(c.day)) got.emplace_back(e.summary, e.category);
    EXPECT_EQ(got, c.events) << Iso(c.day);
  }
}

// Every UID is the date and the item's key: the same in every run, and the same when an
// item's name is mended, so that a calendar imported again updates its events.
TEST(IcsWriter, UidsAreTheDateAndTheItemsKey) {
  IcsWriter writer(kStamp);
  MonthBrowser browser(FixedToday());
  const std::string month(writer.Write(browser.Show(4, 2024)));
  for (const char* uid :
       {"UID:20240422-erev-pesach@luach\r\n", "UID:20240422-taanit-bechorot@luach\r\n",
        "UID:20240409-rosh-chodesh@luach\r\n"})
    EXPECT_NE(month.find(uid), std::string::npos) << uid;
}

#ifdef LUACH_HAVE_LIBHDATE
// Every event's DESCRIPTION is the Hebrew date of its day as libhdate gives it: the day,
// the month and the year, also for the days of Elul before Rosh Hashanah, which belong
// to the year before the one in force.
TEST(IcsWriter, EveryDescriptionIsTheHebrewDateOfItsDay) {
  const std::string ics = Calendar(kFirstSpanYear, kLastSpanYear);
  std::unique_ptr<icalcomponent, Free> cal(icalparser_parse_string(ics.c_str()));
  ASSERT_TRUE(cal);
  int events = 0;
  for (icalcomponent* e = icalcomponent_get_first_component(cal.get(), ICAL_VEVENT_COMPONENT); e;
       e = icalcomponent_get_next_component(cal.get(), ICAL_VEVENT_COMPONENT)) {
    const icaltimetype start = icalcomponent_get_dtstart(e);
    const testing::HebrewDate h =
        testing::OracleHebrewDate(Ymd(start.year, start.month, start.day));
    ASSERT_EQ(icalcomponent_get_description(e),
              toHebAB(h.day) + " " + testing::MonthName(h.month) + " " + AB_Meot(h.year))
        << Iso(start) << " " << icalcomponent_get_summary(e);
    ++events;
  }
  EXPECT_GT(events, 40000);
}
#endif

// One whole year as it is written, byte for byte but for the version PRODID names: a
// change shows as the first line that differs.
TEST(IcsWriter, TheYear2024AsWritten) {
  std::ifstream file(LUACH_GOLDEN_DIR "/2024.ics", std::ios::binary);
  ASSERT_TRUE(file) << "tests/golden/2024.ics";
  std::string golden((std::istreambuf_iterator<char>(file)), {});
  const std::string_view kVersionMark = "@VERSION@";
  golden.replace(golden.find(kVersionMark), kVersionMark.size(), kVersion);
  const std::string ics = Calendar(2024, 2024);
  std::istringstream a(ics), b(golden);
  int line = 1;
  for (std::string x, y; std::getline(a, x) && std::getline(b, y); ++line)
    ASSERT_EQ(x, y) << "line " << line;
  EXPECT_EQ(ics.size(), golden.size());
}

TEST(IcsWriter, TheStampIsUtc) {
  IcsWriter writer(kStamp + 13 * 3600 + 5 * 60);
  MonthBrowser browser(FixedToday());
  const std::string month(writer.Write(browser.Show(11, 2006, 2006)));
  EXPECT_NE(month.find("\r\nDTSTAMP:20070315T130500Z\r\n"), std::string::npos) << month;
}

}  // namespace
}  // namespace luach
