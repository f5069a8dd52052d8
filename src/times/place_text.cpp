// SPDX-License-Identifier: GPL-3.0-or-later
#include "times/place_text.h"

#include <algorithm>
#include <cmath>

#include "times/cities.h"
#include "times/zone.h"

namespace luach {

namespace {

// Carries a place between three typed fields, one line of text and a looked-up Place.
// CheckTypedPlace gives each field its own message, PlaceText joins the fields, and SplitPlaceText
// parts them again without checking them. ReadPlaceText sorts a line by its commas: with none it
// is a city's name, otherwise ReadPlace takes the numbers and Zone::Find must know the zone.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The Hebrew messages put a left-to-right mark before a negative number: in a right-to-left
// line the minus sign would otherwise stand on the number's right ("90-").
constexpr std::string_view kLrm = "\u200E";

std::string DegreesProblem(std::string_view typed, double largest, const char* field,
                           const char* positive, const char* example) {
  const auto degrees = ReadDegrees(typed);
  if (degrees && std::fabs(*degrees) <= largest) return {};
  // The cast makes the message say 90; to_string of the double would give 90.000000.
  const std::string range = std::to_string(static_cast<int>(largest));
  return std::string(field) + ": מספר מעלות בין " + std::string(kLrm) + "-" + range + " ל־" +
         range + " (" + positive + " חיובי), כמו " + example;
}

}  // namespace

TypedPlaceProblems CheckTypedPlace(const TypedPlace& typed) {
  TypedPlaceProblems p;
  p.latitude = DegreesProblem(typed.latitude, 90, "קו רוחב", "צפון", "31.778");
  p.longitude = DegreesProblem(typed.longitude, 180, "קו אורך", "מזרח", "35.235");
  const std::string_view zone = Trim(typed.zone);
  if (HasControlByte(zone))
    p.zone = "אזור זמן: יש בשם תו בקרה; שם כמו Asia/Jerusalem";
  else if (zone.empty())
    p.zone = "אזור זמן: שם של אזור ממאגר אזורי הזמן, כמו Asia/Jerusalem";
  else if (zone.find(',') != std::string_view::npos || !Zone::Find(zone))
    p.zone = "אזור זמן: אין אזור כזה במאגר אזורי הזמן של המערכת; שם כמו Asia/Jerusalem";
  return p;
}

// Joins without checking, so CheckTypedPlace belongs first: a latitude of "31,7" would shift the
// fields when the line is split again.
std::string PlaceText(const TypedPlace& typed) {
  std::string text(Trim(typed.latitude));
  text += ',';
  text += Trim(typed.longitude);
  text += ',';
  text += Trim(typed.zone);
  return text;
}

std::optional<TypedPlace> SplitPlaceText(std::string_view text) {
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const std::string_view rest = text.substr(comma + 1);
  const size_t comma2 = rest.find(',');
  TypedPlace typed{
      std::string(Trim(text.substr(0, comma))), std::string(Trim(rest.substr(0, comma2))), {}};
  // All after the second comma is the zone, further commas included: "1,2,a,b" gives "a,b", which
  // CheckTypedPlace refuses.
  if (comma2 != std::string_view::npos) typed.zone = Trim(rest.substr(comma2 + 1));
  return typed;
}

KeptPlace ReadPlaceText(std::string_view text) {
  // A control byte is in no city's name, number or zone, and echoed it could break the
  // line; a tab is a blank, as around the fields.
  const bool control = std::any_of(text.begin(), text.end(), [](char c) {
    return c != '\t' && HasControlByte(std::string_view(&c, 1));
  });
  if (control) return {std::nullopt, "the place holds a control character"};
  if (Trim(text).empty()) return {DefaultPlace(), {}};
  if (text.find(',') == std::string_view::npos) {
    if (auto city = FindCity(Trim(text))) return {std::move(city), {}};
    return {std::nullopt, "no city is called '" + std::string(text) + "'"};
  }
  // Name() is a view into the temporary Zone, which lives until this statement ends; ReadPlace has
  // copied the name into the place by then.
  auto place = ReadPlace(text, Zone::System().Name());
  if (!place)
    return {std::nullopt, "'" + std::string(text) +
                              "' is no LAT,LON,ZONE (latitude -90 to 90, longitude -180 to 180)"};
  // ReadPlace keeps blanks in the zone: from "31.8,35.2, Asia/Jerusalem" it returns "
  // Asia/Jerusalem", which Zone::Find would refuse and OnIsraelsClock would not match.
  place->zone = std::string(Trim(place->zone));
  if (!Zone::Find(place->zone))
    return {std::nullopt, "the system's tzdata has no time zone '" + place->zone + "'"};
  return {std::move(place), {}};
}

}  // namespace luach
