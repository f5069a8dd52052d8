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
  // The lines every event has: BEGIN:VEVENT, DTSTAMP, and TRANSP with END:VEVENT.
  std::string eventBegin_, stampLine_, eventEnd_;
  // A DTSTART or DTEND line is this text, the date's value, then dateAfter_.
  std::string startBefore_, endBefore_, dateAfter_;
  std::unordered_map<std::uint64_t, NameLines> names_;  // by the line's hash
  // The values of the day's date and of the next (its DTEND), kept for the next day.
  std::string startValue_, endValue_;
  Date endDate_{};
  // A UID line is this text, the UID, then uidAfter_, if uidAsIs_.
  std::string uidBefore_, uidAfter_;
  bool uidAsIs_ = false;
  Property uid_, description_;
  std::string descriptionLine_;
};

// The calendar's name.
inline constexpr std::string_view kCalendarName = "לוח עברי";

}  // namespace luach
