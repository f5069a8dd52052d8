// SPDX-License-Identifier: GPL-3.0-or-later
// The system's zone as TZ sets it (Zone::System): whatever TZ holds, the zone is one the
// database finds again by its name, which has no control byte; a TZ that is a database
// name (after libc's leading colon) is that zone, and any other is UTC.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "times/zone.h"

using luach::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The environment holds C strings: TZ ends at the first NUL. It is set in place, in one
  // buffer given to putenv once, for setenv keeps every value it was ever given.
  static char variable[8192] = "TZ=";
  static const bool put = putenv(variable) == 0;
  if (!put || size + 4 > sizeof variable) return 0;
  std::string tz(reinterpret_cast<const char*>(data), size);
  tz.resize(tz.find('\0') == std::string::npos ? tz.size() : tz.find('\0'));
  std::memcpy(variable + 3, tz.c_str(), tz.size() + 1);
  const luach::Zone zone = luach::Zone::System();
  const std::string_view name = zone.Name();
  Require(!name.empty() && !luach::HasControlByte(name), "the zone has a name of one line");
  const auto again = luach::Zone::Find(name);
  Require(again && again->Name() == name, "the system's zone is found again by its name");
  const std::string_view asked = std::string_view(tz).substr(tz.starts_with(':') ? 1 : 0);
  if (!asked.empty() && !asked.starts_with('/')) {
    Require(name == (luach::Zone::Find(asked) ? asked : std::string_view("UTC")),
            "TZ's database name is the zone, any other is UTC");
  }
  const luach::Instant noon{std::chrono::sys_days(std::chrono::year(2024) / 6 / 21)};
  Require(zone.Offset(noon) == again->Offset(noon), "the zone found again keeps the clock");
  return 0;
}
