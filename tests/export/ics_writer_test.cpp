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

#include "annotate/hebrew_months.h"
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
  std::string date, summary;
  friend bool operator==(const Event&, const Event&) = default;
};

std::string Iso(const DayMonthYear& p) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", p.year, p.month, p.day);
  return text;
}

std::string Iso(icaltimetype t) { return Iso(DayMonthYear{t.day, t.month, t.year}); }

// What the grid says: every line of every dated cell's note that is no month name.
std::vector<Event> EventsOfGrid(const WindowModel& m) {
  std::vector<Event> events;
  for (const Cell& c : m.grid.cells) {
    if (c.d.empty()) continue;
    const std::string date = Iso(Split(MakeDate(m.state.CurYear, m.state.CurMonth, LeadingNumber(c.d))));
    std::istringstream lines{std::string(c.hodaa)};
    for (std::string line; std::getline(lines, line);) {
      line.erase(0, line.find_first_not_of(' '));
      line.erase(line.find_last_not_of(' ') + 1);
      if (!line.empty() && !IsMonthName(line)) events.push_back({date, line});
    }
  }
  return events;
}

// The calendar of the Gregorian years first to last.
std::string Calendar(int first, int last, std::vector<Event>* expected = nullptr) {
  IcsWriter writer(kStamp);
  std::string ics(writer.Head());
  MonthBrowser browser(FixedToday());
  ForEachMonthOfSpan([&](int month, int year) {
    if (year < first || year > last) return;
    const WindowModel& m = browser.Show(month, year, InForceYear(month, year));
    ics += writer.Write(m);
    if (expected)
      for (Event& e : EventsOfGrid(m)) expected->push_back(std::move(e));
  });
  ics += writer.Tail();
  return ics;
}

struct Free {
  void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};

TEST(IcsWriter, EveryNoteLineOfTheSpanParsesBackAsAnEvent) {
  std::vector<Event> expected;
  const std::string ics = Calendar(kFirstSpanYear, kLastSpanYear, &expected);
  ASSERT_GT(expected.size(), 40000u);  // some 75 a year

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

  std::vector<Event> got;
  std::set<std::string> uids;
  for (icalcomponent* e = icalcomponent_get_first_component(cal.get(), ICAL_VEVENT_COMPONENT); e;
       e = icalcomponent_get_next_component(cal.get(), ICAL_VEVENT_COMPONENT)) {
    const icaltimetype start = icalcomponent_get_dtstart(e);
    const icaltimetype end = icalcomponent_get_dtend(e);
    ASSERT_TRUE(start.is_date && end.is_date);
    icaltimetype next = start;
    icaltime_adjust(&next, 1, 0, 0, 0);
    ASSERT_EQ(icaltime_compare_date_only(end, next), 0) << Iso(start);
    got.push_back({Iso(start), icalcomponent_get_summary(e)});
    const icaltimetype dtstamp = icalcomponent_get_dtstamp(e);
    ASSERT_TRUE(icaltime_is_utc(dtstamp));
    ASSERT_EQ(icaltime_as_timet(dtstamp), kStamp);
    ASSERT_TRUE(uids.insert(icalcomponent_get_uid(e)).second) << icalcomponent_get_uid(e);
  }
  EXPECT_EQ(got, expected);
  // The writer puts an event together from lines libical serialised one by one, some kept
  // from earlier events: what it wrote is exactly what libical writes for these events.
  char* again = icalcomponent_as_ical_string_r(cal.get());
  ASSERT_TRUE(again);
  const bool same = ics == again;
  std::free(again);
  EXPECT_TRUE(same);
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
    const testing::HebrewDate h = testing::OracleHebrewDate(Ymd(start.year, start.month, start.day));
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
