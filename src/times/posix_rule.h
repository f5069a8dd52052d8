// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A zone's clock after the last change its tzdata file lists: the file's closing POSIX
// rule ("IST-2IDT,M3.4.4/26,M10.5.0"), read by date/tz's Posix::time_zone. date/tz over
// the system's files stops at the last listed change (2037 in Debian's tzdata) and does
// not read that rule itself.
#include <chrono>
#include <memory>
#include <string_view>

namespace luach {

class PosixRule {
 public:
  // The rule that closes the zone's file under the system's zoneinfo folder (or TZDIR);
  // null when the file cannot be read or has none.
  static std::shared_ptr<const PosixRule> OfZone(std::string_view zoneName);
  virtual ~PosixRule() = default;
  // The offset from UTC the rule gives at an instant.
  virtual std::chrono::seconds OffsetAt(std::chrono::time_point<std::chrono::system_clock, std::chrono::seconds> t) const = 0;
};

}  // namespace luach
