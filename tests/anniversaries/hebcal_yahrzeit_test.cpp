// SPDX-License-Identifier: GPL-3.0-or-later
#include "anniversaries/hebcal_yahrzeit.h"

#include <gtest/gtest.h>

#include "support/user_dates.h"
#include "support/ymd.h"

namespace luach {
namespace {

using enum HebMonth;

// Checks the reader and the writer of hebcal's yahrzeit lines, "month day year text", first each
// alone and then the writer's output fed back through the reader. The reader gives either dates or
// an error that names the line, and the writer gives the text and a count of the dates it left
// out.
TEST(HebcalImport, ReadsTheManualsExample) {
  const HebcalImport r = ReadHebcalYahrzeits(
      "12 29 1957 Menachem Mendel's yahrtzeit.\n"
      "\n"
      "5 15 1930\tBenjamin's yahrtzeit.  \r\n"
      "  1 2 2001 אבא");
  ASSERT_EQ(r.error, "");
  ASSERT_EQ(r.dates.size(), 3u);
  EXPECT_EQ(r.dates[0].name, "Menachem Mendel's yahrtzeit.");
  EXPECT_EQ(r.dates[0].kind, DateKind::kYahrzeit);
  // The day is kept as the Gregorian date that was read, not turned into a Hebrew one.
  EXPECT_EQ(r.dates[0].origin,
            (std::variant<GregorianOrigin, HebrewDate>(GregorianOrigin{Ymd(1957, 12, 29), false})));
  EXPECT_EQ(r.dates[1].name, "Benjamin's yahrtzeit.");
  EXPECT_EQ(r.dates[2].name, "אבא");
  EXPECT_NE(r.dates[0].id, r.dates[1].id);
}

// The shape of the numbers is judged first: a five-digit year or a three-digit month is not a date
// line at all, while 13 1 2001 is well formed but no such day. A line with a date and no text
// fails for its empty name.
TEST(HebcalImport, RefusesTheWholeFileAtTheFirstBadLine) {
  struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"1 2 2001 a\n13 1 2001 b\n", "line 2: no such day"},
      {"2 30 2001 a\n", "line 1: no such day"},
      {"1 2 2001\n", "line 1: the name is empty"},
      {"1 2 a\n", "line 1: not \"month day year text\""},
      {"1/2/2001 a\n", "line 1: not \"month day year text\""},
      {"1 2 20011 a\n", "line 1: not \"month day year text\""},
      {"001 2 2001 a\n", "line 1: not \"month day year text\""},
      {"1 2 2001a\n", "line 1: not \"month day year text\""},
      {"1 2 1500 a\n",
       "line 1: the day is outside the calendar's span (September 1601 to August 2231)"},
      {"1 2 2001 a\xff\n", "line 1: the name is not one line of UTF-8 text"},
  };
  for (const auto& c : cases) {
    const HebcalImport r = ReadHebcalYahrzeits(c.text);
    EXPECT_EQ(r.error, c.error) << c.text;
    EXPECT_TRUE(r.dates.empty()) << c.text;
  }
}

TEST(HebcalExport, WritesTheDaytimeOfTheHebrewDate) {
  const std::vector<UserDate> dates = {
      Yahrzeit("plain").On(Ymd(1957, 12, 29)),
      // After sunset on 12 March 2024 it was 3 Adar II, whose daytime is 13 March.
      Yahrzeit("evening").AfterSunset(Ymd(2024, 3, 12)),
      Yahrzeit("hebrew").On(HebrewDate{5784, AdarII, 3}),
      Birthday("birthday").On(Ymd(2000, 1, 1)),
      // A birthday that asks for its bar mitzvah is a birthday still: hebcal has no such line.
      Birthday("bar mitzvah").On(HebrewDate{5770, Nisan, 5}).Bar(),
  };
  const HebcalExport e = WriteHebcalYahrzeits(dates);
  EXPECT_EQ(e.text, "12 29 1957 plain\n3 13 2024 evening\n3 13 2024 hebrew\n");
  // The two skipped are the birthdays. They stand last in the list, so the indexes of the dates
  // read back match those of the originals.
  EXPECT_EQ(e.skipped, 2);
  // And back: the same Hebrew dates.
  const HebcalImport back = ReadHebcalYahrzeits(e.text);
  ASSERT_EQ(back.dates.size(), 3u);
  // Origins would not compare equal: "evening" went out as 12 March after sunset and comes back as
  // plain 13 March. Only the Hebrew date survives the trip.
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(OriginalHebrewDate(back.dates[i]), OriginalHebrewDate(dates[i])) << i;
}

}  // namespace
}  // namespace luach
