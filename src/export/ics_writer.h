#pragma once
// The notes of the months as an RFC 5545 calendar, built and serialised by libical: one
// all-day event per note line that names a day (festivals, fasts, Chanukah candles,
// national days, Rosh Chodesh, eves), never a plain month name.
#include <libical/ical.h>

#include <memory>
#include <string>
#include <string_view>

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

  std::string calendarHead_, calendarTail_;
  std::string out_;
  long long stamp_;
  Component event_;
  icalproperty *uid_ = nullptr, *start_ = nullptr, *end_ = nullptr, *summary_ = nullptr,
               *description_ = nullptr, *categories_ = nullptr;
};

// The calendar's name.
inline constexpr std::string_view kCalendarName = "לוח עברי";

}  // namespace luach
