// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The place of the day's times as one line of text, as the window keeps it between runs:
// a city's name in any of its spellings, or "LAT,LON,ZONE" as luach-cli --place takes it.
// Also the three fields of a typed place, each checked with a Hebrew message for the
// window's place dialog.
#include <optional>
#include <string>
#include <string_view>

#include "times/place.h"

namespace luach {

// A place typed field by field, each as typed.
struct TypedPlace {
  std::string latitude, longitude, zone;
  bool operator==(const TypedPlace&) const = default;
};

// What is wrong with each field of a typed place, in Hebrew, naming the field and what it
// takes; empty where the field is right.
struct TypedPlaceProblems {
  std::string latitude, longitude, zone;
  bool None() const { return latitude.empty() && longitude.empty() && zone.empty(); }
};

// Latitude -90 to 90, longitude -180 to 180 (decimal degrees, north and east positive) and a
// zone the system's tzdata has.
TypedPlaceProblems CheckTypedPlace(const TypedPlace& typed);
// The place's one line: the fields without their blanks, joined as "LAT,LON,ZONE".
std::string PlaceText(const TypedPlace& typed);
// The fields of a typed place's line, as PlaceText joined them; nothing for a line without
// a comma (a city's name).
std::optional<TypedPlace> SplitPlaceText(std::string_view text);

// The place a kept line names, or one line (in English, for stderr) saying why it names none.
struct KeptPlace {
  std::optional<Place> place;
  std::string problem;
};
// Empty: Jerusalem. A line without a comma is a city's name; one with commas is read as
// luach-cli --place reads it (without a zone, the system's clock) and its zone looked up.
KeptPlace ReadPlaceText(std::string_view text);

}  // namespace luach
