// SPDX-License-Identifier: GPL-3.0-or-later
#include "times/zone.h"

#include <date/tz.h>

#include <exception>

#include "times/posix_rule.h"

namespace luach {

namespace {

// date/tz's last period of a zone file runs on to the end of its time.
bool OpenEnded(const date::sys_info& info) {
  using namespace std::chrono;
  return info.end > sys_days{year(2200) / 1 / 1};
}

}  // namespace

Zone::Zone(const date::time_zone* zone)
    : zone_(zone), rule_(zone == nullptr ? nullptr : PosixRule::OfZone(zone->name())) {}

std::optional<Zone> Zone::Find(std::string_view name) {
  // The library throws for a name it lacks, or when the system has no tzdata at all.
  try {
    return Zone(date::locate_zone(name));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

Zone Zone::System() {
  try {
    return Zone(date::current_zone());
  } catch (const std::exception&) {
    auto utc = Find("Etc/UTC");
    return utc ? *utc : Zone(nullptr);
  }
}

WallTime Zone::ToWall(Instant t) const { return WallTime{(t + Offset(t)).time_since_epoch()}; }

Instant Zone::StartOfDay(Date day) const {
  if (zone_ == nullptr) return Instant{day};
  const date::local_seconds midnight{std::chrono::duration_cast<std::chrono::seconds>(
      day.time_since_epoch())};
  const auto info = zone_->get_info(midnight);
  if (rule_ && OpenEnded(zone_->get_info(Instant{midnight.time_since_epoch()}))) {
    // After the last listed change the closing rule tells the offset: taken at midnight
    // read as UTC, then again at the instant that offset gives (two looks suffice while
    // the rule's clocks move at night but not at midnight itself, as Israel's at 2:00).
    const Instant guess{midnight.time_since_epoch() - Offset(Instant{midnight.time_since_epoch()})};
    return Instant{midnight.time_since_epoch() - Offset(guess)};
  }
  switch (info.result) {
    case date::local_info::unique:
    case date::local_info::ambiguous:  // a day that starts twice starts the first time
      return Instant{midnight.time_since_epoch() - info.first.offset};
    case date::local_info::nonexistent:  // a clock that jumps over midnight: the jump
    default:
      return info.first.end;
  }
}

std::chrono::seconds Zone::Offset(Instant t) const {
  if (zone_ == nullptr) return std::chrono::seconds{0};
  const auto info = zone_->get_info(t);
  return rule_ && OpenEnded(info) ? rule_->OffsetAt(t) : info.offset;
}

std::string_view Zone::Name() const { return zone_ == nullptr ? std::string_view{"UTC"} : zone_->name(); }

}  // namespace luach
