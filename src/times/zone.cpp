// SPDX-License-Identifier: GPL-3.0-or-later
#include "times/zone.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace luach {

namespace {

// A name of the database, not a path that leads out of it: cctz opens any file it is given.
bool IsDatabaseName(std::string_view name) {
  if (name.empty() || name.front() == '/') return false;
  for (size_t at = 0; at <= name.size();) {
    const size_t end = std::min(name.find('/', at), name.size());
    const std::string_view part = name.substr(at, end - at);
    if (part.empty() || part == "." || part == "..") return false;
    at = end + 1;
  }
  return true;
}

}  // namespace

std::optional<Zone> Zone::Find(std::string_view name) {
  if (!IsDatabaseName(name)) return std::nullopt;
  std::string text(name);
  cctz::time_zone zone;
  if (!cctz::load_time_zone(text, &zone)) return std::nullopt;
  return Zone(zone, std::move(text));
}

Zone Zone::System() {
  // By the database name, which the times' heading and iCalendar's TZID show (cctz's own
  // local zone is called "localtime"): TZ's name, or the name in the path of the file that
  // TZ or /etc/localtime leads to.
  const char* tz = std::getenv("TZ");
  std::string name = tz && *tz ? (tz[0] == ':' ? tz + 1 : tz) : "/etc/localtime";
  if (name.front() == '/') {
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(name, error);
    const std::string path =
        error ? name
              : (std::filesystem::path(name).parent_path() / target).lexically_normal().string();
    const size_t at = path.find("zoneinfo/");
    name = at == std::string::npos ? std::string() : path.substr(at + 9);
  }
  if (auto zone = Find(name)) return *std::move(zone);
  return Zone(cctz::utc_time_zone(), "UTC");
}

WallTime Zone::ToWall(Instant t) const { return WallTime{(t + Offset(t)).time_since_epoch()}; }

Instant Zone::StartOfDay(Date day) const {
  const std::chrono::year_month_day ymd{day};
  const cctz::civil_second midnight(static_cast<int>(ymd.year()),
                                    static_cast<unsigned>(ymd.month()),
                                    static_cast<unsigned>(ymd.day()));
  const auto found = zone_.lookup(midnight);
  // A day that starts twice starts the first time; a clock that jumps over midnight
  // starts the day at the jump.
  return found.kind == cctz::time_zone::civil_lookup::SKIPPED ? found.trans : found.pre;
}

std::chrono::seconds Zone::Offset(Instant t) const {
  if (t >= held_.from && t < held_.until) return held_.offset;
  const std::chrono::seconds offset{zone_.lookup(t).offset};
  cctz::time_zone::civil_transition next;
  // The instant of the next change, as cctz's own example finds it.
  held_ = {t, zone_.next_transition(t, &next) ? zone_.lookup(next.to).trans : Instant::max(),
           offset};
  return offset;
}

}  // namespace luach
