// SPDX-License-Identifier: GPL-3.0-or-later
#include "times/zone.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace luach {

namespace {

// A name of the database, not a path that leads out of it: cctz opens any file it is given.
// The database's names are ASCII letters, digits and "/_-+"; anything else is refused
// before cctz sees it: cctz takes the name as a C string, so "UTC\0junk" would be found as
// UTC under a name that is not UTC's, and it gives names with a colon meanings of its own
// ("file:" opens a path, "libc:" is libc's clock).
bool IsDatabaseName(std::string_view name) {
  if (name.empty() || name.front() == '/') return false;
  const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
           c == '_' || c == '-' || c == '+' || c == '.';
  });
  if (!plain) return false;
  for (size_t at = 0; at <= name.size();) {
    const size_t end = std::min(name.find('/', at), name.size());
    const std::string_view part = name.substr(at, end - at);
    if (part.empty() || part == "." || part == "..") return false;
    at = end + 1;
  }
  return true;
}

// TZ's text without libc's leading colon; empty when TZ is not set.
std::string TzText() {
  const char* tz = std::getenv("TZ");
  if (!tz) return {};
  return tz[0] == ':' ? tz + 1 : tz;
}

}  // namespace

bool HasControlByte(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  });
}

std::optional<Zone> Zone::Find(std::string_view name) {
  if (IsDatabaseName(name)) {
    std::string text(name);
    cctz::time_zone zone;
    if (cctz::load_time_zone(text, &zone)) return Zone(zone, std::move(text));
  }
  return std::nullopt;
}

Zone Zone::System() {
  // By the database name, which the times' heading and iCalendar's TZID show (cctz's own
  // local zone is called "localtime"): TZ's name, or the name in the path of the file that
  // TZ or /etc/localtime leads to.
  const std::string tz = TzText();
  std::string name = tz.empty() ? "/etc/localtime" : tz;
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
  // A POSIX rule in TZ ("EST5EDT,M3.2.0,M11.1.0"), or a name the database lacks, still
  // sets libc's clock, and so "today": the times in UTC beside it would differ without a
  // word, so the run says once which zone its times use.
  static std::once_flag said;
  std::call_once(said, [&] {
    std::string shown = tz.empty() ? "/etc/localtime" : "TZ '" + tz + "'";
    if (HasControlByte(shown)) shown = "TZ (with control characters)";
    std::fprintf(stderr, "luach: %s names no zone of the tz database; the times are in UTC\n",
                 shown.c_str());
  });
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

bool Zone::Skips(Date day) const {
  // The day's first second is then the next day's.
  return StartOfDay(day) == StartOfDay(AddDays(1, day));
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
