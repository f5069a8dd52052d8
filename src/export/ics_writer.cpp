#include "export/ics_writer.h"

#include <fmt/format.h>
#include <libical/ical.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "annotate/grid.h"
#include "core/version.h"
#include "export/text_writer.h"
#include "numerals/hebrew_numerals.h"

namespace luach {

namespace {

// Serialises a component with libical, folding and escaping included.
std::string Serialised(icalcomponent* c) {
  char* text = icalcomponent_as_ical_string_r(c);
  std::string s = text ? text : "";
  std::free(text);
  return s;
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.starts_with(prefix); }

constexpr std::string_view kRoshChodesh = "ר'ח ";

icaltimetype DateOnly(Date d) {
  const DayMonthYear dmy = Split(d);
  icaltimetype t = icaltime_null_date();
  t.year = dmy.year;
  t.month = dmy.month;
  t.day = dmy.day;
  return t;
}

// FNV-1a: a UID from the date and the name, the same in every run.
std::uint64_t Fnv1a(std::string_view s) {
  std::uint64_t h = 0xcbf29ce484222325u;
  for (char c : s) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3u;
  }
  return h;
}

}  // namespace

void IcsWriter::ComponentFree::operator()(icalcomponent* c) const { icalcomponent_free(c); }

DayKind KindOf(std::string_view line) {
  using enum DayKind;
  if (StartsWith(line, kRoshChodesh)) return RoshChodesh;
  if (StartsWith(line, "נר ")) return Candle;
  if (StartsWith(line, "ערב ") || line == "ליל הסדר") return Eve;
  if (StartsWith(line, "צום ") || StartsWith(line, "תענית ") || line == "תשעה באב") return Fast;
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

IcsWriter::IcsWriter(LocalDateTime stamp)
    : stamp_(
          std::chrono::duration_cast<std::chrono::seconds>(stamp.date.time_since_epoch()).count() +
          stamp.timeOfDay.count()) {
  Component cal(icalcomponent_new_vcalendar());
  icalcomponent_add_property(cal.get(), icalproperty_new_version("2.0"));
  const std::string prodid = fmt::format("-//Luach//luach-cli {}//HE", kVersion);
  icalcomponent_add_property(cal.get(), icalproperty_new_prodid(prodid.c_str()));
  icalcomponent_add_property(cal.get(), icalproperty_new_calscale("GREGORIAN"));
  const std::string name(kCalendarName);
  icalcomponent_add_property(cal.get(), icalproperty_new_name(name.c_str()));
  icalproperty* wrName = icalproperty_new_x(name.c_str());
  icalproperty_set_x_name(wrName, "X-WR-CALNAME");
  icalcomponent_add_property(cal.get(), wrName);
  // One event, its values replaced for every day: libical builds and writes each one.
  event_.reset(icalcomponent_new_vevent());
  icalcomponent* e = event_.get();
  const icaltimetype stampTime = icaltime_from_timet_with_zone(static_cast<time_t>(stamp_), 0,
                                                               icaltimezone_get_utc_timezone());
  icalcomponent_add_property(e, uid_ = icalproperty_new_uid("-"));
  icalcomponent_add_property(e, icalproperty_new_dtstamp(stampTime));
  icalcomponent_add_property(e, start_ = icalproperty_new_dtstart(icaltime_null_date()));
  icalcomponent_add_property(e, end_ = icalproperty_new_dtend(icaltime_null_date()));
  icalcomponent_add_property(e, summary_ = icalproperty_new_summary("-"));
  icalcomponent_add_property(e, description_ = icalproperty_new_description("-"));
  icalcomponent_add_property(e, categories_ = icalproperty_new_categories("-"));
  icalcomponent_add_property(e, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
  // The events go between the calendar's own lines and its END line.
  const std::string whole = Serialised(cal.get());
  const size_t end = whole.rfind("END:VCALENDAR");
  calendarHead_ = whole.substr(0, end);
  calendarTail_ = whole.substr(end);
}

std::string_view IcsWriter::Head() { return calendarHead_; }
std::string_view IcsWriter::Tail() { return calendarTail_; }

std::string_view IcsWriter::Write(const WindowModel& m) {
  out_.clear();
  const CalendarState& s = m.state;
  const int yearInForce = Split(s.RoshDate).year + 3761;
  std::string yearBefore;  // the numeral of the year before, for Elul ahead of Rosh Hashanah
  std::string text, uid;
  for (const Cell& c : m.grid.cells) {
    if (c.d.empty() || c.hodaa.empty() || IsMonthName(c.hodaa)) continue;
    const Date date = MakeDate(s.CurYear, s.CurMonth, LeadingNumberOfDigits(c.d));
    // The Hebrew date: the day, the month (the note's first line, or the month a Rosh
    // Chodesh note names) and the year.
    const std::string_view note = c.hodaa;
    const std::string_view first = note.substr(0, note.find('\n'));
    std::string_view month = first;
    if (const std::string_view t = Trimmed(first); StartsWith(t, kRoshChodesh))
      month = t.substr(kRoshChodesh.size());
    std::string_view year = m.Text4;
    if (date < s.RoshDate) {
      if (yearBefore.empty()) yearBefore = AB_Meot(yearInForce - 1);
      year = yearBefore;
    }
    const std::string description = fmt::format("{} {} {}", c.dh, month, year);
    const DayMonthYear dmy = Split(date);
    size_t from = 0;
    while (from <= note.size()) {
      size_t to = note.find('\n', from);
      if (to == std::string_view::npos) to = note.size();
      const std::string_view line = Trimmed(note.substr(from, to - from));
      from = to + 1;
      if (line.empty() || IsMonthName(line)) continue;
      uid = fmt::format("{:04}{:02}{:02}-{:016x}@luach", dmy.year, dmy.month, dmy.day, Fnv1a(line));
      icalproperty_set_uid(uid_, uid.c_str());
      icalproperty_set_dtstart(start_, DateOnly(date));
      icalproperty_set_dtend(end_, DateOnly(date + std::chrono::days(1)));
      text.assign(line);
      icalproperty_set_summary(summary_, text.c_str());
      icalproperty_set_description(description_, description.c_str());
      text.assign(KindName(KindOf(line)));
      icalproperty_set_categories(categories_, text.c_str());
      icalcomponent* event = event_.get();
      char* serialised = icalcomponent_as_ical_string_r(event);
      out_ += serialised;
      std::free(serialised);
    }
  }
  return out_;
}

}  // namespace luach
