// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ics_writer.h"

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include "annotate/annotation.h"
#include "annotate/hebrew_months.h"
#include "export/month_span.h"

namespace luach {
namespace {

struct Event {
  std::string date, summary;
  friend bool operator==(const Event&, const Event&) = default;
};

std::string Iso(Date d) {
  const DayMonthYear p = Split(d);
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", p.year, p.month, p.day);
  return text;
}

std::string Iso(icaltimetype t) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", t.year, t.month, t.day);
  return text;
}

bool IsMonth(std::string_view line) {
  for (bool leap : {false, true})
    for (const HebrewMonth& hm : MonthsOfYear(leap))
      if (line == hm.name) return true;
  return false;
}

// What the grid says: every line of every dated cell's note that is no month name.
std::vector<Event> EventsOfGrid(const WindowModel& m, std::map<std::string, std::string>* dh) {
  std::vector<Event> events;
  for (const Cell& c : m.grid.cells) {
    if (c.d.empty()) continue;
    const std::string date = Iso(MakeDate(m.state.CurYear, m.state.CurMonth, LeadingNumber(c.d)));
    std::string note(c.hodaa);
    size_t from = 0;
    while (from <= note.size()) {
      size_t to = note.find('\n', from);
      if (to == std::string::npos) to = note.size();
      std::string line = note.substr(from, to - from);
      from = to + 1;
      line.erase(0, line.find_first_not_of(' '));
      line.erase(line.find_last_not_of(' ') + 1);
      if (line.empty() || IsMonth(line)) continue;
      events.push_back({date, line});
      if (dh) (*dh)[date] = c.dh;
    }
  }
  return events;
}

std::string WholeSpan(LocalDateTime stamp) {
  IcsWriter writer(stamp);
  std::string ics(writer.Head());
  ForEachMonth(FixedToday(), [&](const WindowModel& m, int) { ics += writer.Write(m); });
  ics += writer.Tail();
  return ics;
}

struct Free {
  void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};

TEST(IcsWriter, EveryNoteLineOfTheSpanParsesBackAsAnEvent) {
  const LocalDateTime stamp{FixedToday(), std::chrono::hours(13) + std::chrono::minutes(5)};
  const std::string ics = WholeSpan(stamp);
  std::vector<Event> expected;
  std::map<std::string, std::string> hebrewDay;
  ForEachMonth(FixedToday(), [&](const WindowModel& m, int) {
    for (Event& e : EventsOfGrid(m, &hebrewDay)) expected.push_back(std::move(e));
  });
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
    const std::string summary = icalcomponent_get_summary(e);
    got.push_back({Iso(start), summary});
    // The Hebrew date: the cell's Hebrew day first.
    const std::string description = icalcomponent_get_description(e);
    ASSERT_EQ(description.rfind(hebrewDay[Iso(start)] + " ", 0), 0u) << description;
    icalproperty* categories = icalcomponent_get_first_property(e, ICAL_CATEGORIES_PROPERTY);
    ASSERT_TRUE(categories);
    EXPECT_EQ(icalproperty_get_categories(categories), KindName(KindOf(summary)));
    const icaltimetype dtstamp = icalcomponent_get_dtstamp(e);
    ASSERT_EQ(Iso(dtstamp), "20070315");
    ASSERT_EQ(dtstamp.hour * 60 + dtstamp.minute, 13 * 60 + 5);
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
  // The same calendar from run to run.
  EXPECT_EQ(WholeSpan(stamp), ics);
}

// The events of the whole span, byte for byte (UIDs, Hebrew dates, line order), as
// `luach-cli --ics --today 15/3/2007 1601 --years 631` wrote them before the writer
// kept serialised lines, less the national days and Jerusalem Day of the years before they
// were first kept; the calendar's own lines name the version and are left out.
TEST(IcsWriter, TheEventsOfTheWholeSpanStayAsTheyWere) {
  const std::string ics = WholeSpan(LocalDateTime{FixedToday()});
  const size_t from = ics.find("BEGIN:VEVENT"), to = ics.rfind("END:VCALENDAR");
  ASSERT_NE(from, std::string::npos);
  ASSERT_NE(to, std::string::npos);
  const std::string_view events = std::string_view(ics).substr(from, to - from);
  EXPECT_EQ(events.size(), 11709271u);
  EXPECT_EQ(Fnv1a(events), 0xd3e0f4c7575f2bc4u);
}

TEST(IcsWriter, KindsOfDays) {
  using enum DayKind;
  const std::vector<std::pair<std::string_view, DayKind>> cases = {
      {"ר'ח כסלו", RoshChodesh},
      {"נר ראשון", Candle},
      {"ערב יום הכפורים", Eve},
      {"ליל הסדר", Eve},
      {"צום גדליהו", Fast},
      {"תענית אסתר", Fast},
      {"תשעה באב", Fast},
      {"יום השואה והגבורה", NationalDay},
      {"יום הזכרון לחללי מערכות ישראל", NationalDay},
      {"יום העצמאות", NationalDay},
      {"יום ירושלים", NationalDay},
      {"סוכות", Festival},
      {"א חנוכה", Festival},
      {"ח חנוכה", Festival},
      {"פורים", Festival},
  };
  for (const auto& [line, kind] : cases) EXPECT_EQ(KindOf(line), kind) << line;
}

}  // namespace
}  // namespace luach
