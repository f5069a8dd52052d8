// SPDX-License-Identifier: GPL-3.0-or-later
// The place of the day's times as one line of text: the typed fields checked with their
// Hebrew messages, the line as luach-cli --place takes it, and a kept line read back.
#include "times/place_text.h"

#include <gtest/gtest.h>

#include <string>

namespace luach {
namespace {

// Each wrong field gets a message naming the field and its range; the others none.
TEST(TypedPlace, EachWrongFieldIsNamedWithWhatItTakes) {
  const std::string latitude = "קו רוחב: מספר מעלות בין \u200E-90 ל־90 (צפון חיובי), כמו 31.778";
  const std::string longitude = "קו אורך: מספר מעלות בין \u200E-180 ל־180 (מזרח חיובי), כמו 35.235";
  const std::string noZone = "אזור זמן: שם של אזור ממאגר אזורי הזמן, כמו Asia/Jerusalem";
  const std::string unknownZone =
      "אזור זמן: אין אזור כזה במאגר אזורי הזמן של המערכת; שם כמו Asia/Jerusalem";
  const std::string controlZone = "אזור זמן: יש בשם תו בקרה; שם כמו Asia/Jerusalem";
  struct Case {
    TypedPlace typed;
    std::string latitude, longitude, zone;
  } cases[] = {
      {{"31.778", "35.235", "Asia/Jerusalem"}, "", "", ""},
      {{" -90 ", "180", "UTC"}, "", "", ""},
      {{"+40.71", "-74.01", " America/New_York "}, "", "", ""},
      {{"90.0001", "35", "Asia/Jerusalem"}, latitude, "", ""},
      {{"", "35", "Asia/Jerusalem"}, latitude, "", ""},
      {{"31,7", "35", "Asia/Jerusalem"}, latitude, "", ""},  // a decimal comma
      {{"31.7N", "35", "Asia/Jerusalem"}, latitude, "", ""},
      {{"nan", "35", "Asia/Jerusalem"}, latitude, "", ""},
      {{"31", "-180.5", "Asia/Jerusalem"}, "", longitude, ""},
      {{"31", "1e2", "Asia/Jerusalem"}, "", longitude, ""},
      {{"31", "35", ""}, "", "", noZone},
      {{"31", "35", "  "}, "", "", noZone},
      {{"31", "35", "Mars/Olympus_Mons"}, "", "", unknownZone},
      {{"31", "35", "asia/jerusalem"}, "", "", unknownZone},
      {{"31", "35", "/etc/localtime"}, "", "", unknownZone},
      {{"31", "35", "../zoneinfo/UTC"}, "", "", unknownZone},
      {{"31", "35", "Asia/Jerusalem,40"}, "", "", unknownZone},
      {{"100", "200", "Nowhere"}, latitude, longitude, unknownZone},
      // cctz reads a name as a C string: "UTC\0…" is no UTC, and no control byte is in a name.
      {{"31", "35", std::string("UTC\0junk", 8)}, "", "", controlZone},
      {{"31", "35", "Asia/Jerusalem\n"}, "", "", controlZone},
      {{"31", "35", "Asia/\x1bJerusalem"}, "", "", controlZone},
      {{"31", "35", "\tAsia/Jerusalem\t"}, "", "", ""},  // tabs are blanks
      {{"31\n", "35", "UTC"}, latitude, "", ""},
  };
  for (const Case& c : cases) {
    const TypedPlaceProblems p = CheckTypedPlace(c.typed);
    const std::string what = c.typed.latitude + "|" + c.typed.longitude + "|" + c.typed.zone;
    EXPECT_EQ(p.latitude, c.latitude) << what;
    EXPECT_EQ(p.longitude, c.longitude) << what;
    EXPECT_EQ(p.zone, c.zone) << what;
    EXPECT_EQ(p.None(), c.latitude.empty() && c.longitude.empty() && c.zone.empty()) << what;
  }
}

// A right typed place's line is what luach-cli --place takes, and it reads back as the same
// point and zone; its fields come back as they were typed, blanks aside.
TEST(TypedPlace, TheLineReadsBackAsThePlace) {
  const TypedPlace typed{" 40.71", "-74.01 ", " America/New_York"};
  ASSERT_TRUE(CheckTypedPlace(typed).None());
  const std::string line = PlaceText(typed);
  EXPECT_EQ(line, "40.71,-74.01,America/New_York");
  EXPECT_EQ(SplitPlaceText(line), (TypedPlace{"40.71", "-74.01", "America/New_York"}));
  const KeptPlace kept = ReadPlaceText(line);
  ASSERT_TRUE(kept.place) << kept.problem;
  EXPECT_DOUBLE_EQ(kept.place->latitude, 40.71);
  EXPECT_DOUBLE_EQ(kept.place->longitude, -74.01);
  EXPECT_EQ(kept.place->zone, "America/New_York");
  EXPECT_TRUE(kept.place->hebrewName.empty());
  // A city's name is no typed place.
  EXPECT_FALSE(SplitPlaceText("חיפה"));
  EXPECT_EQ(SplitPlaceText("1,2"), (TypedPlace{"1", "2", ""}));
}

// A kept line names a city in any spelling, or a point and a zone; one that no longer reads
// says why in one line, for the message on stderr.
TEST(KeptPlace, ACityAPointOrWhyNeither) {
  struct Case {
    std::string line;
    const char* place;    // the place's English or typed name; nullptr: none
    const char* problem;  // the reason given when there is none
  } cases[] = {
      {"", "Jerusalem", ""},
      {"חיפה", "Haifa", ""},
      {"tel aviv", "Tel Aviv", ""},
      {"31.5,34.9,Asia/Jerusalem", "31.5,34.9", ""},
      {"31.5, 34.9, Asia/Jerusalem", "31.5, 34.9", ""},
      {"Atlantis", nullptr, "no city is called 'Atlantis'"},
      {"91,35,Asia/Jerusalem", nullptr,
       "'91,35,Asia/Jerusalem' is no LAT,LON,ZONE (latitude -90 to 90, longitude -180 to 180)"},
      {"x,35,Asia/Jerusalem", nullptr,
       "'x,35,Asia/Jerusalem' is no LAT,LON,ZONE (latitude -90 to 90, longitude -180 to 180)"},
      {"31,35,Mars/Olympus_Mons", nullptr,
       "the system's tzdata has no time zone 'Mars/Olympus_Mons'"},
      {"31,35,", nullptr,
       "'31,35,' is no LAT,LON,ZONE (latitude -90 to 90, longitude -180 to 180)"},
      // A control byte is refused before it could be echoed into the message's line.
      {std::string("31,35,UTC\0junk", 14), nullptr, "the place holds a control character"},
      {"31,35,Asia/Jerusalem\nsecond line", nullptr, "the place holds a control character"},
      {std::string("\0", 1), nullptr, "the place holds a control character"},
      {"Haifa\r", nullptr, "the place holds a control character"},
      {"\tHaifa\t", "Haifa", ""},
  };
  for (const Case& c : cases) {
    const KeptPlace kept = ReadPlaceText(c.line);
    EXPECT_EQ(kept.problem, c.problem) << c.line;
    ASSERT_EQ(kept.place.has_value(), c.place != nullptr) << c.line;
    if (c.place) {
      EXPECT_EQ(kept.place->name, c.place) << c.line;
    }
  }
}

}  // namespace
}  // namespace luach
