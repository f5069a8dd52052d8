// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A place's clock: the tz database's zone (Howard Hinnant's date/tz over the system's
// tzdata), so that Israel's summer-time rules of every year come from the database.
#include <chrono>
#include <memory>
#include <optional>
#include <string_view>

#include "core/date.h"

namespace date {
class time_zone;
}

namespace luach {

class PosixRule;

using Instant = std::chrono::sys_seconds;
// A wall-clock reading: seconds from the local midnight of 1 January 1970.
using WallTime = std::chrono::local_seconds;

class Zone {
 public:
  // The zone of that name ("Asia/Jerusalem"); nothing when the database has none.
  static std::optional<Zone> Find(std::string_view name);
  // The zone the system's clock is set to; UTC when the system does not say.
  static Zone System();

  // The wall clock at an instant.
  WallTime ToWall(Instant t) const;
  // The instant the local day `day` begins (its first wall-clock second, which summer
  // time never skips in Israel but may elsewhere: then the first second there is).
  Instant StartOfDay(Date day) const;
  // The zone's offset from UTC at an instant.
  std::chrono::seconds Offset(Instant t) const;
  // The database name of the zone.
  std::string_view Name() const;

 private:
  explicit Zone(const date::time_zone* zone);
  const date::time_zone* zone_;  // owned by the library's database, alive for the run
  // The file's closing rule, for the years after its last listed change; may be null.
  std::shared_ptr<const PosixRule> rule_;
};

}  // namespace luach
