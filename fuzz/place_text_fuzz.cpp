// SPDX-License-Identifier: GPL-3.0-or-later
// The window's kept place line (ReadPlaceText): a place or one line saying why there is
// none, never both; a place read is on the earth with a zone the database has; a typed
// point's fields with their zone, joined again, read back as the same point and zone.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "times/place_text.h"
#include "times/zone.h"

using luach::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const luach::KeptPlace kept = luach::ReadPlaceText(text);
  Require(kept.place.has_value() == kept.problem.empty(), "a place or a reason, never both");
  Require(kept.problem.find('\n') == std::string::npos &&
              kept.problem.find('\r') == std::string::npos &&
              kept.problem.find('\0') == std::string::npos,
          "a refusal is one line");
  if (!kept.place) return 0;
  const luach::Place& place = *kept.place;
  Require(std::fabs(place.latitude) <= 90 && std::fabs(place.longitude) <= 180,
          "a place read is on the earth");
  const auto zone = luach::Zone::Find(place.zone);
  Require(zone && zone->Name() == place.zone, "a place's zone is the database's");
  // (A line without its zone takes the system's, which the fields do not hold.)
  if (const auto typed = luach::SplitPlaceText(text); typed && !typed->zone.empty()) {
    const luach::KeptPlace again = luach::ReadPlaceText(luach::PlaceText(*typed));
    Require(again.place && again.place->latitude == place.latitude &&
                again.place->longitude == place.longitude && again.place->zone == place.zone,
            "a typed point's fields, joined again, read back the same");
  }
  return 0;
}
