// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ics_writer.h"

#include <fmt/compile.h>
#include <fmt/format.h>
#include <libical/ical.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <utility>

#include "almanac/hebrew_date.h"
#include "annotate/grid.h"
#include "annotate/hebrew_months.h"
#include "core/version.h"
#include "model/day.h"
#include "numerals/hebrew_numerals.h"

namespace luach {

namespace {

// libical's text of a component or of a property, folding and escaping included.
std::string Serialised(icalcomponent* c) {
  const IcalText text(icalcomponent_as_ical_string_r(c));
  return text ? text.get() : "";
}

void AppendSerialised(std::string& out, icalproperty* p) {
  const IcalText text(icalproperty_as_ical_string_r(p));
  if (text) out += text.get();
}

std::string Serialised(icalproperty* p) {
  std::string s;
  AppendSerialised(s, p);
  return s;
}

// Serialises a property made for it alone, and frees it: `p` is the caller's new property.
std::string Once(icalproperty* p) {
  const IcalProperty owned(p);
  return Serialised(p);
}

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

void IcalFree::operator()(icalcomponent* c) const { icalcomponent_free(c); }
void IcalFree::operator()(icalproperty* p) const { icalproperty_free(p); }
// libical hands its *_r texts to the caller, allocated with malloc.
void IcalFree::operator()(char* text) const { std::free(text); }

std::string_view CategoryOf(ItemKind kind) {
  switch (kind) {
    case ItemKind::Festival:
      return "חג ומועד";
    case ItemKind::Fast:
      return "צום";
    case ItemKind::RoshChodesh:
      return "ראש חודש";
    case ItemKind::Minor:
      return "יום מיוחד";
    case ItemKind::Modern:
      return "יום לאומי";
    case ItemKind::Omer:
      return "ספירת העומר";
    case ItemKind::Mevarchim:
      return "שבת מברכים";
    case ItemKind::Portion:
      return "פרשת השבוע";
  }
  return {};
}

IcsWriter::IcsWriter(std::int64_t stampUtc)
    : uid_(icalproperty_new_uid("-")),
      start_(icalproperty_new_dtstart(icaltime_null_date())),
      end_(icalproperty_new_dtend(icaltime_null_date())),
      description_(icalproperty_new_description("-")) {
  const IcalComponent calendar(icalcomponent_new_vcalendar());
  icalcomponent* cal = calendar.get();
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
  const size_t end = whole.rfind("END:VCALENDAR");
  calendarHead_ = whole.substr(0, end);
  calendarTail_ = whole.substr(end);

  // An event is written line by line, each line as libical serialises its property: a
  // component's text is its BEGIN line, its properties' lines and its END line, and a
  // property's line depends on its value alone. So a line whose value repeats is
  // serialised once and kept: DTSTAMP and TRANSP for every event, SUMMARY for each item's name
  // and CATEGORIES for each kind, the dates and DESCRIPTION for the events of one day.
  const IcalComponent event(icalcomponent_new_vevent());
  const std::string empty = Serialised(event.get());  // BEGIN:VEVENT, END:VEVENT
  const size_t endLine = empty.find("END:VEVENT");
  eventBegin_ = empty.substr(0, endLine);
  stampLine_ = Once(icalproperty_new_dtstamp(icaltime_from_timet_with_zone(
      static_cast<time_t>(stampUtc), 0, icaltimezone_get_utc_timezone())));
  eventEnd_ = Once(icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT)) + empty.substr(endLine);
  for (auto kind = ItemKind::Festival; kind <= ItemKind::Portion;
       kind = static_cast<ItemKind>(static_cast<int>(kind) + 1)) {
    const std::string category(CategoryOf(kind));
    categories_.push_back(Once(icalproperty_new_categories(category.c_str())));
  }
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
  const IcalComponent clone(icalcomponent_new_clone(rules));
  icalcomponent* vtimezone = clone.get();
  icaltimezone_truncate_vtimezone(vtimezone,
                                  icaltime_from_timet_with_zone(static_cast<time_t>(fromUtc), 0,
                                                                icaltimezone_get_utc_timezone()),
                                  icaltime_null_time(), 0);
  icalproperty_set_tzid(icalcomponent_get_first_property(vtimezone, ICAL_TZID_PROPERTY),
                        name.c_str());
  calendarHead_ += Serialised(vtimezone);
  tzid_ = name;
  const std::string where(location);
  locationLine_ = Once(icalproperty_new_location(where.c_str()));
  placeHash_ = Fnv1a(name + '\n' + where);
  return std::nullopt;
}

std::string_view IcsWriter::Head() { return calendarHead_; }
std::string_view IcsWriter::Tail() { return calendarTail_; }

bool IcsWriter::Wanted(ItemKind kind) const {
  switch (kind) {
    case ItemKind::Portion:
      return items_.portion;
    case ItemKind::Omer:
      return items_.omer;
    case ItemKind::Mevarchim:
      return items_.molad;
    default:
      return true;
  }
}

const std::string& IcsWriter::SummaryOf(std::string_view name) {
  auto it = summaries_.find(name);
  if (it == summaries_.end()) {
    const std::string text(name);
    it = summaries_.emplace(text, Once(icalproperty_new_summary(text.c_str()))).first;
  }
  return it->second;
}

std::string_view IcsWriter::Write(const WindowModel& m) {
  out_.clear();
  std::string dates, description;  // the day's DTSTART and DTEND lines, its DESCRIPTION line
  for (const Cell& c : m.grid.cells) {
    if (c.d.empty()) continue;
    const Date date = MakeDate(m.state.CurYear, m.state.CurMonth, LeadingNumberOfDigits(c.d));
    DayInputs in;
    in.customs = items_.almanac;
    in.shown = &m;
    const Day day = BuildDay(date, in);
    const std::vector<DayItem>& items = day.items;
    if (std::none_of(items.begin(), items.end(), [&](const DayItem& i) { return Wanted(i.kind); }))
      continue;
    const std::optional<HebrewDate>& h = day.hebrew;
    if (!h) continue;
    const DayMonthYear dmy = Split(date);
    // What the day's events share: the dates and the Hebrew date, written as the grid
    // writes its days, months and years ("יד ניסן התשפד").
    icalvalue_set_date(icalproperty_get_value(start_.get()), DateOnly(dmy));
    icalvalue_set_date(icalproperty_get_value(end_.get()),
                       DateOnly(Split(date + std::chrono::days(1))));
    const std::string_view month =
        MonthsOfYear(IsLeapHebrewYear(h->year))[MonthNumberInYear(h->year, h->month) - 1].name;
    text_.clear();
    fmt::format_to(std::back_inserter(text_), FMT_COMPILE("{} {} {}"), toHebAB(h->day), month,
                   AB_Meot(h->year));
    icalvalue_set_text(icalproperty_get_value(description_.get()), text_.c_str());
    dates.clear();
    AppendSerialised(dates, start_.get());
    AppendSerialised(dates, end_.get());
    description.clear();
    AppendSerialised(description, description_.get());
    for (const DayItem& item : items) {
      if (!Wanted(item.kind)) continue;
      // The UID: the date and the item's key, the same in every run and after a name is
      // mended, so that importing again updates the event.
      text_.clear();
      fmt::format_to(std::back_inserter(text_), FMT_COMPILE("{:04}{:02}{:02}-{}@luach"), dmy.year,
                     dmy.month, dmy.day, item.id);
      icalvalue_set_text(icalproperty_get_value(uid_.get()), text_.c_str());
      out_ += eventBegin_;
      AppendSerialised(out_, uid_.get());
      out_ += stampLine_;
      out_ += dates;
      out_ += SummaryOf(item.name);
      out_ += description;
      out_ += categories_[static_cast<size_t>(item.kind)];
      out_ += eventEnd_;
    }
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
    const IcalProperty start(icalproperty_new_dtstart(t));
    icalproperty_add_parameter(start.get(), icalparameter_new_tzid(tzid_.c_str()));
    out_ += eventBegin_;
    AppendSerialised(out_, uid_.get());
    out_ += stampLine_;
    AppendSerialised(out_, start.get());
    out_ += timedLines_[kind];
    out_ += locationLine_;
    out_ += eventEnd_;
  }
  return out_;
}

std::string_view IcsWriter::WriteEvents(std::span<const AllDayEvent> events) {
  out_.clear();
  for (const AllDayEvent& e : events) {
    const DayMonthYear dmy = Split(e.day);
    icalvalue_set_date(icalproperty_get_value(start_.get()), DateOnly(dmy));
    icalvalue_set_date(icalproperty_get_value(end_.get()),
                       DateOnly(Split(e.day + std::chrono::days(1))));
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

}  // namespace luach

// The module's entry point (ics_module.h): luach-cli finds it by its name.
extern "C" __attribute__((visibility("default"))) luach::CalendarWriter* luach_make_ics_writer(
    std::int64_t stampUtc) {
  return new luach::IcsWriter(stampUtc);
}
