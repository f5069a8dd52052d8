// SPDX-License-Identifier: GPL-3.0-or-later
// The place dialog's three fields (CheckTypedPlace), cut from the input at each '|': every
// message is one line; a place without a problem makes the line that the kept place reads
// back, as the same point and zone, and its fields split from that line check as right.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "times/place.h"
#include "times/place_text.h"

using luach::fuzz::Require;

namespace {

bool OneLine(const std::string& message) {
  return message.find_first_of(std::string_view("\n\r\0", 3)) == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto fields =
      luach::fuzz::Split(std::string_view(reinterpret_cast<const char*>(data), size), '|');
  const luach::TypedPlace typed{fields[0], fields.size() > 1 ? fields[1] : "",
                                fields.size() > 2 ? fields[2] : ""};
  const luach::TypedPlaceProblems problems = luach::CheckTypedPlace(typed);
  Require(OneLine(problems.latitude) && OneLine(problems.longitude) && OneLine(problems.zone),
          "each field's message is one line");
  if (problems.latitude.empty()) {
    const auto latitude = luach::ReadDegrees(typed.latitude);
    Require(latitude && *latitude >= -90 && *latitude <= 90,
            "a right latitude is a number of degrees");
  }
  if (!problems.None()) return 0;
  const std::string line = luach::PlaceText(typed);
  const luach::KeptPlace kept = luach::ReadPlaceText(line);
  Require(kept.place.has_value(), "a right typed place's line reads as a place");
  Require(kept.place->latitude == *luach::ReadDegrees(typed.latitude) &&
              kept.place->longitude == *luach::ReadDegrees(typed.longitude),
          "the line reads back as the typed point");
  const auto split = luach::SplitPlaceText(line);
  Require(split && luach::CheckTypedPlace(*split).None() && kept.place->zone == split->zone,
          "the line's fields check as right, with the zone typed");
  return 0;
}
