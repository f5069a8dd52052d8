// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ics_writer.h"

#include <fmt/compile.h>
#include <fmt/format.h>
#include <libical/ical.h>

#include <cstdlib>
#include <iterator>
#include <sstream>
#include <utility>

#include "annotate/grid.h"
#include "annotate/hebrew_months.h"
#include "core/version.h"
#include "numerals/hebrew_numerals.h"

namespace luach {

namespace {

// libical's text of a component or of a property, folding and escaping included.
std::string Serialised(icalcomponent* c) {
  char* text = icalcomponent_as_ical_string_r(c);
  std::string s = text ? text : "";
  std::free(text);
  return s;
}

void AppendSerialised(std::string& out, icalproperty* p) {
  char* text = icalproperty_as_ical_string_r(p);
  if (text) out += text;
  std::free(text);
}

std::string Serialised(icalproperty* p) {
  std::string s;
  AppendSerialised(s, p);
  return s;
}

// Serialises a property made for it alone.
std::string Once(icalproperty* p) {
  std::string s = Serialised(p);
  icalproperty_free(p);
  return s;
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

constexpr std::string_view kRoshChodesh = "ר'ח ";

// The timed events, by TimedKind: the word in their UIDs and their summary.
struct TimedName {
  std::string_view uid, summary;
};
constexpr TimedName kTimedNames[] = {
    {"candles", "הדלקת נרות"},
    {"havdalah", "הבדלה"},
};
constexpr std::string_view kTimesCategory = "זמני היום";

icaltimetype DateOnly(const DayMonthYear& dmy) {
  icaltimetype t = icaltime_null_date();
  t.year = dmy.year;
  t.month = dmy.month;
  t.day = dmy.day;
  return t;
}

}  // namespace

std::uint64_t Fnv1a(std::string_view s) {
  std::uint64_t h = 0xcbf29ce484222325u;
  for (char c : s) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3u;
  }
  return h;
}

void IcsWriter::PropertyFree::operator()(icalproperty* p) const { icalproperty_free(p); }

DayKind KindOf(std::string_view line) {
  using enum DayKind;
  if (line.starts_with(kRoshChodesh)) return RoshChodesh;
  if (line.starts_with("נר ")) return Candle;
  if (line.starts_with("ערב ") || line == "ליל הסדר") return Eve;
  if (line.starts_with("צום ") || line.starts_with("תענית ") || line == "תשעה באב") return Fast;
  if (line == "יום השואה והגבורה" || line == "יום הזכרון לחללי מערכות ישראל" ||
      line == "יום העצמאות" || line == "יום ירושלים" || line == "יום תל חי")
    return NationalDay;
  return Festival;
}

std::string_view KindName(DayKind kind) {
  switch (kind) {
    case DayKind::Festival:
      return "חג ומועד";
    case DayKind::Fast:
      return "צום";
    case DayKind::Candle:
      return "נר חנוכה";
    case DayKind::NationalDay:
      return "יום לאומי";
    case DayKind::RoshChodesh:
      return "ראש חודש";
    case DayKind::Eve:
      return "ערב חג";
  }
  return {};
}

IcsWriter::IcsWriter(std::int64_t stampUtc)
    : uid_(icalproperty_new_uid("-")),
      start_(icalproperty_new_dtstart(icaltime_null_date())),
      end_(icalproperty_new_dtend(icaltime_null_date())),
      description_(icalproperty_new_description("-")) {
  icalcomponent* cal = icalcomponent_new_vcalendar();
  icalcomponent_add_property(cal, icalproperty_new_version("2.0"));
  const std::string prodid = fmt::format("-//Luach//luach-cli {}//HE", kVersion);
  icalcomponent_add_property(cal, icalproperty_new_prodid(prodid.c_str()));
  icalcomponent_add_property(cal, icalproperty_new_calscale("GREGORIAN"));
  const std::string name(kCalendarName);
  icalcomponent_add_property(cal, icalproperty_new_name(name.c_str()));
  icalproperty* wrName = icalproperty_new_x(name.c_str());
  icalproperty_set_x_name(wrName, "X-WR-CALNAME");
  icalcomponent_add_property(cal, wrName);
  // The events go between the calendar's own lines and its END line.
  const std::string whole = Serialised(cal);
  icalcomponent_free(cal);
  const size_t end = whole.rfind("END:VCALENDAR");
  calendarHead_ = whole.substr(0, end);
  calendarTail_ = whole.substr(end);

  // An event is written line by line, each line as libical serialises its property: a
  // component's text is its BEGIN line, its properties' lines and its END line, and a
  // property's line depends on its value alone. So a line whose value repeats is
  // serialised once and kept: DTSTAMP and TRANSP for every event, SUMMARY and CATEGORIES
  // for each note line, the dates and DESCRIPTION for the events of one day.
  icalcomponent* event = icalcomponent_new_vevent();
  const std::string empty = Serialised(event);  // BEGIN:VEVENT, END:VEVENT
  icalcomponent_free(event);
  const size_t endLine = empty.find("END:VEVENT");
  eventBegin_ = empty.substr(0, endLine);
  stampLine_ = Once(icalproperty_new_dtstamp(icaltime_from_timet_with_zone(
      static_cast<time_t>(stampUtc), 0, icaltimezone_get_utc_timezone())));
  eventEnd_ = Once(icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT)) + empty.substr(endLine);
}

std::optional<std::string> IcsWriter::SetPlace(std::string_view zone, std::string_view location,
                                               std::int64_t fromUtc) {
  const std::string name(zone);
  icaltimezone* builtin = icaltimezone_get_builtin_timezone(name.c_str());
  icalcomponent* rules = builtin ? icaltimezone_get_component(builtin) : nullptr;
  if (!rules) return "libical knows no time zone '" + name + "' for the times";
  // The zone's rules from the first day on, not from the 1880s; and the zone's own name as
  // its TZID, which readers with a zone database take as it stands (libical's TZID carries
  // a prefix, and python-icalendar, khal's reader, then parses the rules, and fails on them).
  icalcomponent* vtimezone = icalcomponent_new_clone(rules);
  icaltimezone_truncate_vtimezone(
      vtimezone,
      icaltime_from_timet_with_zone(static_cast<time_t>(fromUtc), 0, icaltimezone_get_utc_timezone()),
      icaltime_null_time(), 0);
  icalproperty_set_tzid(icalcomponent_get_first_property(vtimezone, ICAL_TZID_PROPERTY),
                        name.c_str());
  calendarHead_ += Serialised(vtimezone);
  icalcomponent_free(vtimezone);
  tzid_ = name;
  const std::string where(location);
  locationLine_ = Once(icalproperty_new_location(where.c_str()));
  placeHash_ = Fnv1a(name + '\n' + where);
  return std::nullopt;
}

std::string_view IcsWriter::Head() { return calendarHead_; }
std::string_view IcsWriter::Tail() { return calendarTail_; }

const IcsWriter::NoteEvents& IcsWriter::EventsOf(std::string_view note) {
  auto found = notes_.find(note);
  if (found != notes_.end()) return found->second;
  NoteEvents events;
  // The month of the Hebrew date: the note's first line, or the month a Rosh Chodesh note
  // names.
  const std::string_view first = note.substr(0, note.find('\n')), trimmed = Trimmed(first);
  events.month = trimmed.starts_with(kRoshChodesh) ? trimmed.substr(kRoshChodesh.size()) : first;
  std::istringstream in{std::string(note)};
  for (std::string text; std::getline(in, text);) {
    const std::string_view line = Trimmed(text);
    if (line.empty() || IsMonthName(line)) continue;
    auto it = names_.find(line);
    if (it == names_.end()) {
      const std::string name(line), kind(KindName(KindOf(line)));
      it = names_
               .emplace(name, NameLines{Once(icalproperty_new_summary(name.c_str())),
                                        Once(icalproperty_new_categories(kind.c_str())),
                                        Fnv1a(line)})
               .first;
    }
    events.names.push_back(&it->second);
  }
  return notes_.emplace(note, std::move(events)).first->second;
}

std::string_view IcsWriter::Write(const WindowModel& m) {
  out_.clear();
  const CalendarState& s = m.state;
  const int yearInForce = Split(s.RoshDate).year + 3761;
  std::string yearBefore;  // the numeral of the year before, for Elul ahead of Rosh Hashanah
  std::string dates, description;  // the day's DTSTART and DTEND lines, its DESCRIPTION line
  for (const Cell& c : m.grid.cells) {
    if (c.d.empty() || c.hodaa.empty()) continue;
    const NoteEvents& events = EventsOf(c.hodaa);
    if (events.names.empty()) continue;
    const Date date = MakeDate(s.CurYear, s.CurMonth, LeadingNumberOfDigits(c.d));
    const DayMonthYear dmy = Split(date);
    // What the day's events share: the dates and the Hebrew date.
    icalvalue_set_date(icalproperty_get_value(start_.get()), DateOnly(dmy));
    icalvalue_set_date(icalproperty_get_value(end_.get()),
                       DateOnly(Split(date + std::chrono::days(1))));
    std::string_view year = m.Text4;
    if (date < s.RoshDate) {
      if (yearBefore.empty()) yearBefore = AB_Meot(yearInForce - 1);
      year = yearBefore;
    }
    text_.clear();
    fmt::format_to(std::back_inserter(text_), FMT_COMPILE("{} {} {}"), c.dh, events.month, year);
    icalvalue_set_text(icalproperty_get_value(description_.get()), text_.c_str());
    dates.clear();
    AppendSerialised(dates, start_.get());
    AppendSerialised(dates, end_.get());
    description.clear();
    AppendSerialised(description, description_.get());
    for (const NameLines* names : events.names) {
      // The UID: the date and the hash of the name, the same in every run.
      text_.clear();
      fmt::format_to(std::back_inserter(text_), FMT_COMPILE("{:04}{:02}{:02}-{:016x}@luach"),
                     dmy.year, dmy.month, dmy.day, names->hash);
      icalvalue_set_text(icalproperty_get_value(uid_.get()), text_.c_str());
      out_ += eventBegin_;
      AppendSerialised(out_, uid_.get());
      out_ += stampLine_;
      out_ += dates;
      out_ += names->summary;
      out_ += description;
      out_ += names->categories;
      out_ += eventEnd_;
    }
  }
  return out_;
}

std::string_view IcsWriter::WriteEvents(std::span<const AllDayEvent> events) {
  out_.clear();
  for (const AllDayEvent& e : events) {
    const DayMonthYear dmy = Split(e.day);
    icalvalue_set_date(icalproperty_get_value(start_.get()), DateOnly(dmy));
    icalvalue_set_date(icalproperty_get_value(end_.get()), DateOnly(Split(e.day + std::chrono::days(1))));
    // libical takes C strings: the texts are copied to end where they end.
    text_.assign(e.uid);
    icalvalue_set_text(icalproperty_get_value(uid_.get()), text_.c_str());
    text_.assign(e.description);
    icalvalue_set_text(icalproperty_get_value(description_.get()), text_.c_str());
    out_ += eventBegin_;
    AppendSerialised(out_, uid_.get());
    out_ += stampLine_;
    AppendSerialised(out_, start_.get());
    AppendSerialised(out_, end_.get());
    text_.assign(e.summary);
    out_ += Once(icalproperty_new_summary(text_.c_str()));
    AppendSerialised(out_, description_.get());
    text_.assign(e.category);
    out_ += Once(icalproperty_new_categories(text_.c_str()));
    out_ += eventEnd_;
  }
  return out_;
}

std::string_view IcsWriter::WriteTimed(std::span<const TimedEvent> events) {
  out_.clear();
  if (timedLines_.empty()) {
    const std::string category(kTimesCategory);
    for (const TimedName& name : kTimedNames) {
      const std::string summary(name.summary);
      timedLines_.push_back(Once(icalproperty_new_summary(summary.c_str())) +
                            Once(icalproperty_new_categories(category.c_str())));
    }
  }
  for (const TimedEvent& e : events) {
    const auto kind = static_cast<std::size_t>(e.kind);
    text_.clear();
    fmt::format_to(std::back_inserter(text_), FMT_COMPILE("{:04}{:02}{:02}-{}-{:016x}@luach"),
                   e.year, e.month, e.day, kTimedNames[kind].uid, placeHash_);
    icalvalue_set_text(icalproperty_get_value(uid_.get()), text_.c_str());
    // A time of the place's clock, without an end: the event is that moment.
    icaltimetype t = icaltime_null_time();
    t.year = e.year;
    t.month = e.month;
    t.day = e.day;
    t.hour = e.hour;
    t.minute = e.minute;
    icalproperty* start = icalproperty_new_dtstart(t);
    icalproperty_add_parameter(start, icalparameter_new_tzid(tzid_.c_str()));
    out_ += eventBegin_;
    AppendSerialised(out_, uid_.get());
    out_ += stampLine_;
    out_ += Once(start);
    out_ += timedLines_[kind];
    out_ += locationLine_;
    out_ += eventEnd_;
  }
  return out_;
}

}  // namespace luach

// The module's entry point (ics_module.h): luach-cli finds it by its name.
extern "C" __attribute__((visibility("default"))) luach::CalendarWriter* luach_make_ics_writer(
    std::int64_t stampUtc) {
  return new luach::IcsWriter(stampUtc);
}
