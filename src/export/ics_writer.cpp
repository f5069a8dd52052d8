// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ics_writer.h"

#include <fmt/format.h>
#include <libical/ical.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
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

std::string Serialised(icalproperty* p) {
  char* text = icalproperty_as_ical_string_r(p);
  std::string s = text ? text : "";
  std::free(text);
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

// libical's text of a property's value, as it stands in the property's line, unfolded.
std::string ValueText(icalproperty* p) {
  char* text = icalvalue_as_ical_string_r(icalproperty_get_value(p));
  std::string s = text ? text : "";
  std::free(text);
  return s;
}

// libical's text of a date, as in a DATE value.
std::string DateText(icaltimetype date) {
  char* text = icaltime_as_ical_string_r(date);
  std::string s = text ? text : "";
  std::free(text);
  return s;
}

// A date's value, YYYYMMDD, written out here for speed (libical's snprintf takes long for
// it); used only once libical has been seen writing the same text for sample dates.
constexpr size_t kDateSize = 8;
void DigitsOf(const DayMonthYear& dmy, char* at) {
  auto digits = [](char* to, unsigned n, int count) {
    for (int i = count - 1; i >= 0; --i, n /= 10) to[i] = static_cast<char>('0' + n % 10);
  };
  digits(at, static_cast<unsigned>(dmy.year), 4);
  digits(at + 4, static_cast<unsigned>(dmy.month), 2);
  digits(at + 6, static_cast<unsigned>(dmy.day), 2);
}

std::string DigitsText(Date d) {
  std::string s(kDateSize, '0');
  DigitsOf(Split(d), s.data());
  return s;
}

// libical's line of a property around its value, if the value is in it as it is.
struct Around {
  bool asIs = false;
  std::string before, after;
};
Around AroundValue(icalproperty* p, std::string_view value) {
  const std::string line = Serialised(p);
  const size_t at = line.find(value);
  if (at == std::string::npos) return {};
  return {true, line.substr(0, at), line.substr(at + value.size())};
}

// The UID's value, the same in every run: the date and the hash of the name,
// YYYYMMDD-hhhhhhhhhhhhhhhh@luach, written out here for speed (fmt takes long for it).
constexpr size_t kUidSize = 31;
void UidOf(const DayMonthYear& dmy, std::uint64_t hash, char (&uid)[kUidSize + 1]) {
  auto digits = [](char* at, unsigned n, int count) {
    for (int i = count - 1; i >= 0; --i, n /= 10) at[i] = static_cast<char>('0' + n % 10);
  };
  digits(uid, static_cast<unsigned>(dmy.year), 4);
  digits(uid + 4, static_cast<unsigned>(dmy.month), 2);
  digits(uid + 6, static_cast<unsigned>(dmy.day), 2);
  uid[8] = '-';
  for (int i = 15; i >= 0; --i, hash >>= 4) uid[9 + i] = "0123456789abcdef"[hash & 15];
  std::memcpy(uid + 25, "@luach", 7);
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

void IcsWriter::ComponentFree::operator()(icalcomponent* c) const { icalcomponent_free(c); }
void IcsWriter::PropertyFree::operator()(icalproperty* p) const { icalproperty_free(p); }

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
  // The events go between the calendar's own lines and its END line.
  const std::string whole = Serialised(cal.get());
  const size_t end = whole.rfind("END:VCALENDAR");
  calendarHead_ = whole.substr(0, end);
  calendarTail_ = whole.substr(end);

  // An event is written line by line, each line as libical serialises its property. A
  // property's serialisation depends on nothing but its own value (the escaping and folding
  // of a line never look at the lines around it), so a line whose value repeats is
  // serialised once and kept: the lines every event has, SUMMARY and CATEGORIES per note
  // line, DESCRIPTION per day.
  const Component event(icalcomponent_new_vevent());
  const std::string empty = Serialised(event.get());  // BEGIN:VEVENT, END:VEVENT
  const size_t endLine = empty.find("END:VEVENT");
  const icaltimetype stampTime = icaltime_from_timet_with_zone(static_cast<time_t>(stamp_), 0,
                                                               icaltimezone_get_utc_timezone());
  eventEnd_ = Once(icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT)) + empty.substr(endLine);
  // Every UID has the same length and is made of digits, a to f, '-', '@' and "luach". If
  // libical writes a UID of that length holding all those characters as they are and
  // unfolded, it writes every UID so (no character's escaping depends on its neighbours,
  // the folding only on the length), and a UID line is libical's text around the value.
  // A date's value is libical's text of the date (the same as of its DATE value, seen on
  // the sample), made once for the day's DTSTART and once for the DTEND of the day before,
  // and put between the text of libical's own DTSTART and DTEND lines:
  // every date's value has the same length (eight digits), so no line is folded at some
  // dates and not at others. Should libical write the samples otherwise, every UID and
  // date line is serialised whole.
  uid_.reset(icalproperty_new_uid("-"));
  start_.reset(icalproperty_new_dtstart(icaltime_null_date()));
  end_.reset(icalproperty_new_dtend(icaltime_null_date()));
  constexpr std::string_view kEveryUidCharacter = "01234567-89abcdef01234567@luach";
  static_assert(kEveryUidCharacter.size() == kUidSize);
  icalproperty_set_uid(uid_.get(), kEveryUidCharacter.data());
  const icaltimetype sample = DateOnly(MakeDate(2000, 1, 1));
  icalproperty_set_dtstart(start_.get(), sample);
  icalproperty_set_dtend(end_.get(), sample);
  const std::string sampleValue = ValueText(start_.get());
  const Around uid = AroundValue(uid_.get(), kEveryUidCharacter);
  const Around start = AroundValue(start_.get(), sampleValue);
  const Around dtend = AroundValue(end_.get(), sampleValue);
  uidAsIs_ = uid.asIs;
  datesAsIs_ = start.asIs && dtend.asIs && DateText(sample) == sampleValue;
  // The years written are 1601 to 2232: four digits, as libical writes them.
  for (const Date d :
       {MakeDate(2000, 1, 1), MakeDate(1601, 1, 1), MakeDate(2232, 12, 31), MakeDate(1999, 10, 9)})
    datesAsIs_ = datesAsIs_ && DateText(DateOnly(d)) == DigitsText(d);
  toUid_ = empty.substr(0, endLine) + uid.before;
  toStart_ = uid.after + Once(icalproperty_new_dtstamp(stampTime));
  if (datesAsIs_) {
    toStart_ += start.before;
    toEnd_ = start.after + dtend.before;
    afterEnd_ = dtend.after;
  }
  description_.reset(icalproperty_new_description("-"));
  // The same for DESCRIPTION: its line is libical's text around the value when libical
  // writes each part of the value as it is (no character's escaping depends on its
  // neighbours) and writes a value of that length unfolded (the folding depends on the
  // length only); both are seen on libical's own text of the first value of each length
  // and of each part.
  icalproperty_set_description(description_.get(), "-");
  const Around description = AroundValue(description_.get(), "-");
  descriptionAsIs_ = description.asIs;
  toDescription_ = description.before;
  afterDescription_ = description.after;
}

bool IcsWriter::PartAsIs(std::string_view part) {
  auto it = partsAsIs_.find(part);
  if (it == partsAsIs_.end()) {
    const std::string value(part);
    icalproperty_set_description(description_.get(), value.c_str());
    it = partsAsIs_.emplace(value, ValueText(description_.get()) == value).first;
  }
  return it->second;
}

void IcsWriter::DescriptionLine(std::string_view day, std::string_view month,
                                std::string_view year) {
  descriptionText_.assign(day).append(" ").append(month).append(" ").append(year);
  const size_t size = descriptionText_.size();
  if (descriptionAsIs_ && PartAsIs(" ") && PartAsIs(day) && PartAsIs(month) && PartAsIs(year)) {
    if (sizesAsIs_.size() <= size) sizesAsIs_.resize(size + 1, Unseen);
    if (sizesAsIs_[size] == AsIs) {
      descriptionLine_.assign(toDescription_).append(descriptionText_).append(afterDescription_);
      return;
    }
    icalproperty_set_description(description_.get(), descriptionText_.c_str());
    descriptionLine_ = Serialised(description_.get());
    if (sizesAsIs_[size] == Unseen)
      sizesAsIs_[size] =
          descriptionLine_.size() == toDescription_.size() + size + afterDescription_.size() &&
                  descriptionLine_.starts_with(toDescription_) &&
                  descriptionLine_.ends_with(afterDescription_) &&
                  std::string_view(descriptionLine_).substr(toDescription_.size(), size) ==
                      descriptionText_
              ? AsIs
              : NotAsIs;
    return;
  }
  icalproperty_set_description(description_.get(), descriptionText_.c_str());
  descriptionLine_ = Serialised(description_.get());
}

std::string_view IcsWriter::Head() { return calendarHead_; }
std::string_view IcsWriter::Tail() { return calendarTail_; }

const IcsWriter::NameLines& IcsWriter::LinesOf(std::string_view line) {
  const std::uint64_t hash = Fnv1a(line);
  auto it = names_.find(hash);
  if (it == names_.end() || it->second.line != line) {
    NameLines names{std::string(line), {}, {}, hash, IsMonthName(line)};
    if (!names.monthName) {
      names.summary = Once(icalproperty_new_summary(names.line.c_str()));
      names.categories =
          Once(icalproperty_new_categories(std::string(KindName(KindOf(line))).c_str()));
    }
    // Two lines of one hash would share a slot: the later one takes it.
    it = names_.insert_or_assign(hash, std::move(names)).first;
  }
  return it->second;
}

void IcsWriter::DatesFrom(Date d) {
  const Date next = d + std::chrono::days(1);
  if (!datesAsIs_) {
    icalproperty_set_dtstart(start_.get(), DateOnly(d));
    icalproperty_set_dtend(end_.get(), DateOnly(next));
    startText_ = Serialised(start_.get());
    endText_ = Serialised(end_.get());
  } else {
    if (d == endDate_)
      std::swap(startText_, endText_);
    else
      startText_ = DigitsText(d);
    endText_ = DigitsText(next);
  }
  endDate_ = next;
}

std::string_view IcsWriter::Write(const WindowModel& m) {
  out_.clear();
  const CalendarState& s = m.state;
  const int yearInForce = Split(s.RoshDate).year + 3761;
  std::string yearBefore;  // the numeral of the year before, for Elul ahead of Rosh Hashanah
  char uid[kUidSize + 1];
  for (const Cell& c : m.grid.cells) {
    if (c.d.empty() || c.hodaa.empty()) continue;
    bool dayDone = false;  // the day's date, DESCRIPTION and dates' values
    Date date;
    DayMonthYear dmy;
    const std::string_view note = c.hodaa;
    size_t from = 0;
    while (from <= note.size()) {
      size_t to = note.find('\n', from);
      if (to == std::string_view::npos) to = note.size();
      const std::string_view line = Trimmed(note.substr(from, to - from));
      from = to + 1;
      if (line.empty()) continue;
      const NameLines& names = LinesOf(line);
      if (names.monthName) continue;
      if (!dayDone) {
        dayDone = true;
        date = MakeDate(s.CurYear, s.CurMonth, LeadingNumberOfDigits(c.d));
        dmy = Split(date);
        // The Hebrew date: the day, the month (the note's first line, or the month a Rosh
        // Chodesh note names) and the year.
        const std::string_view first = note.substr(0, note.find('\n'));
        std::string_view month = first;
        if (const std::string_view t = Trimmed(first); StartsWith(t, kRoshChodesh))
          month = t.substr(kRoshChodesh.size());
        std::string_view year = m.Text4;
        if (date < s.RoshDate) {
          if (yearBefore.empty()) yearBefore = AB_Meot(yearInForce - 1);
          year = yearBefore;
        }
        DescriptionLine(c.dh, month, year);
        DatesFrom(date);
      }
      UidOf(dmy, names.hash, uid);
      out_ += toUid_;
      if (uidAsIs_) {
        out_.append(uid, kUidSize);
      } else {
        icalproperty_set_uid(uid_.get(), uid);
        char* uidLine = icalproperty_as_ical_string_r(uid_.get());
        out_ += uidLine;
        std::free(uidLine);
      }
      out_ += toStart_;
      out_ += startText_;
      out_ += toEnd_;
      out_ += endText_;
      out_ += afterEnd_;
      out_ += names.summary;
      out_ += descriptionLine_;
      out_ += names.categories;
      out_ += eventEnd_;
    }
  }
  return out_;
}

}  // namespace luach
