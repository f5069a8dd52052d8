// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The notes of the months as an RFC 5545 calendar, built and serialised by libical: one
// all-day event per note line that names a day (festivals, fasts, Chanukah candles,
// national days, Rosh Chodesh, eves), never a plain month name.
#include <libical/ical.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/clock.h"
#include "view/window_model.h"

namespace luach {

// What kind of day a note line names; CATEGORIES carries its Hebrew word.
enum class DayKind { Festival, Fast, Candle, NationalDay, RoshChodesh, Eve };
DayKind KindOf(std::string_view line);
std::string_view KindName(DayKind kind);

// Streams a calendar: Head() once, Write() for each month, Tail() once. Each call's text
// stays valid until the next call.
class IcsWriter {
 public:
  // `stamp` is the creation time of every event (DTSTAMP), taken as UTC.
  explicit IcsWriter(LocalDateTime stamp);
  std::string_view Head();
  std::string_view Write(const WindowModel& m);
  std::string_view Tail();

 private:
  struct ComponentFree {
    void operator()(icalcomponent* c) const;
  };
  using Component = std::unique_ptr<icalcomponent, ComponentFree>;
  struct PropertyFree {
    void operator()(icalproperty* p) const;
  };
  using Property = std::unique_ptr<icalproperty, PropertyFree>;
  // The lines of the events that name the same note line.
  struct NameLines {
    std::string line, summary, categories;
    std::uint64_t hash;  // of the line, for the UID
    bool monthName;      // a month's name: no event
  };
  const NameLines& LinesOf(std::string_view line);
  void DatesFrom(Date d);

  std::string calendarHead_, calendarTail_;
  std::string out_;
  long long stamp_;
  // An event's lines, the UID and the dates as libical serialises them put between:
  // toUid_, UID, toStart_, DTSTART, toEnd_, DTEND, afterEnd_, then the name's SUMMARY,
  // the day's DESCRIPTION, the name's CATEGORIES and eventEnd_. If uidAsIs_, the UID is
  // its value, else its whole line; the same for the dates with datesAsIs_.
  std::string toUid_, toStart_, toEnd_, afterEnd_, eventEnd_;
  bool uidAsIs_ = false, datesAsIs_ = false;
  std::unordered_map<std::uint64_t, NameLines> names_;  // by the line's hash
  // The day's DTSTART and the DTEND, kept for the next day's DTSTART.
  std::string startText_, endText_;
  Date endDate_{};
  Property uid_, start_, end_, description_;
  std::string descriptionLine_;
};

// The calendar's name.
inline constexpr std::string_view kCalendarName = "לוח עברי";

}  // namespace luach
