// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A place's clock: the tz database's zone, read by Google's cctz from the system's tzdata,
// so that Israel's summer-time rules of every year come from the database (the years after
// the file's last listed change from its closing rule, which cctz reads too).
#include <cctz/time_zone.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "core/date.h"

namespace luach {

// Whether the text holds a control byte (below 0x20, or DEL): no name of a zone, a city or
// a place holds one, and a message that echoed it could break its line.
bool HasControlByte(std::string_view text);

using Instant = std::chrono::sys_seconds;
// A wall-clock reading: seconds from the local midnight of 1 January 1970.
using WallTime = std::chrono::local_seconds;

class Zone {
 public:
  // The zone of that name ("Asia/Jerusalem"), read from its one file; nothing when the
  // database has none, or for a name that is no database name (a path of its own, a byte
  // no name of the database holds, such as a NUL, a control byte or cctz's "file:").
  static std::optional<Zone> Find(std::string_view name);
  // The zone the system's clock is set to (TZ, or where /etc/localtime leads); UTC when
  // the system names no zone of the database (a POSIX rule in TZ, an unknown name), which
  // the run then says once on stderr, for libc's clock keeps TZ all the same.
  static Zone System();

  // The wall clock at an instant.
  WallTime ToWall(Instant t) const;
  // The instant the local day `day` begins (its first wall-clock second, which summer
  // time never skips in Israel but may elsewhere: then the first second there is).
  Instant StartOfDay(Date day) const;
  // Whether the zone's clock never showed the day: it jumped over the whole of it, as
  // Pacific/Apia's did over 30 December 2011, from the 29th to the 31st.
  bool Skips(Date day) const;
  // The zone's offset from UTC at an instant.
  std::chrono::seconds Offset(Instant t) const;
  // The database name of the zone.
  std::string_view Name() const { return name_; }

 private:
  Zone(cctz::time_zone zone, std::string name) : zone_(zone), name_(std::move(name)) {}
  cctz::time_zone zone_;  // a handle to the library's copy, kept for the run
  std::string name_;
  // The offset found for the last instant asked about holds from it to the zone's next
  // transition: the times of a table are asked for in order, so the database is searched
  // twice a year instead of for every time. A Zone is used by one thread at a time.
  struct HeldOffset {
    Instant from = Instant::max();  // empty until the first question
    Instant until = Instant::min();
    std::chrono::seconds offset{0};
  };
  mutable HeldOffset held_;
};

}  // namespace luach
