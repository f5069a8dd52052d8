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
#include <vector>

#include "core/clock.h"
#include "model/window_model.h"

namespace luach {

// FNV-1a of a text: the UIDs take it of the day's name, so they are the same in every run.
std::uint64_t Fnv1a(std::string_view s);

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
  // descriptionLine_ for the day's value: the Hebrew day, month and year.
  void DescriptionLine(std::string_view day, std::string_view month, std::string_view year);
  bool PartAsIs(std::string_view part);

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
  // DESCRIPTION's line around its value, if libical writes the parts of a value as they
  // are (partsAsIs_) and values of a length unfolded (sizesAsIs_, by the value's size).
  struct Transparent {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  bool descriptionAsIs_ = false;
  std::string toDescription_, afterDescription_, descriptionText_;
  std::unordered_map<std::string, bool, Transparent, std::equal_to<>> partsAsIs_;
  enum SizeSeen : unsigned char { Unseen, AsIs, NotAsIs };
  std::vector<SizeSeen> sizesAsIs_;
};

// The calendar's name.
inline constexpr std::string_view kCalendarName = "לוח עברי";

}  // namespace luach
