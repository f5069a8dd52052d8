// SPDX-License-Identifier: GPL-3.0-or-later
#include "anniversaries/dates_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/user_dates.h"
#include "support/ymd.h"

namespace luach {
namespace {

using enum HebMonth;

// The three dates cover three kinds, both forms of origin and three Adar rules, and the names hold
// Hebrew letters, a comma, quotation marks and a backslash, so that escaping is tested too. The
// ids are set by hand because the written text is compared byte for byte. Each month must exist in
// its year: 5783 is a common year with a single Adar, 5784 a leap year with an Adar II. A change
// here needs the same change in kSampleText.
std::vector<UserDate> Sample() {
  return {
      Yahrzeit("אבא, יוסף בן משה")
          .AfterSunset(Ymd(1990, 12, 15))
          .Id("00000000000000000000000000000001"),
      Birthday("Dana \"Dee\" \\ Levi")
          .On(HebrewDate{5783, Adar, 15})
          .Adar(AdarRule::kBoth)
          .Id("00000000000000000000000000000002"),
      Anniversary("חתונה")
          .On(HebrewDate{5784, AdarII, 1})
          .Adar(AdarRule::kAdarII)
          .Id("00000000000000000000000000000003"),
  };
}

// The documented form, byte for byte (docs/dates-file.md shows its first two dates).
constexpr std::string_view kSampleText = R"({
  "format": "luach-dates",
  "version": 1,
  "dates": [
    {
      "id": "00000000000000000000000000000001",
      "name": "אבא, יוסף בן משה",
      "kind": "yahrzeit",
      "gregorian": "1990-12-15",
      "after_sunset": true,
      "adar": "default"
    },
    {
      "id": "00000000000000000000000000000002",
      "name": "Dana \"Dee\" \\ Levi",
      "kind": "birthday",
      "hebrew": {
        "year": 5783,
        "month": "adar",
        "day": 15
      },
      "adar": "both"
    },
    {
      "id": "00000000000000000000000000000003",
      "name": "חתונה",
      "kind": "anniversary",
      "hebrew": {
        "year": 5784,
        "month": "adar2",
        "day": 1
      },
      "adar": "adar2"
    }
  ]
}
)";

TEST(DatesFile, WritesTheDocumentedForm) { EXPECT_EQ(WriteDatesFile(Sample()), kSampleText); }

// Goes round from text to dates and back to text. Equal dates show that the reader loses no field,
// and equal text shows that a file read and saved without a change keeps its bytes.
TEST(DatesFile, ReadsWhatItWrites) {
  const DatesRead r = ReadDatesFile(kSampleText);
  ASSERT_EQ(r.status, DatesRead::Status::kRead) << r.reason;
  EXPECT_EQ(r.dates, Sample());
  EXPECT_EQ(WriteDatesFile(r.dates), kSampleText);
  // An empty list, and a file mended by hand with other spacing and member order.
  EXPECT_EQ(ReadDatesFile(R"({"format":"luach-dates","version":1,"dates":[]})").status,
            DatesRead::Status::kRead);
  // "version" and "format" come after "dates" here, so the reader may not count on having met them
  // before the list. The \r\n at the end shows that white space may follow the root object, while
  // the "text after" case below shows that another value may not.
  const DatesRead hand = ReadDatesFile(
      "{\"dates\":[{\"adar\":\"default\",\"after_sunset\":false,\"gregorian\":\"2001-02-03\","
      "\"kind\":\"yahrzeit\",\"name\":\"x\",\"id\":\"0123456789abcdef0123456789abcdef\"}],"
      "\"version\":1,\"format\":\"luach-dates\"}\r\n");
  // Must stop the test on failure, since the next line indexes dates[0], and a broken file gives
  // an empty list.
  ASSERT_EQ(hand.status, DatesRead::Status::kRead) << hand.reason;
  // std::get also checks which origin was read: it throws std::bad_variant_access, which fails the
  // test, if the date came back with a Hebrew origin.
  EXPECT_EQ(std::get<GregorianOrigin>(hand.dates[0].origin).day, Ymd(2001, 2, 3));
}

// Each case is built to hold one fault, and the reason is compared word for word, JSON parser's
// message and byte offset included. Rewording a message, or a parser that words or places its
// errors differently, therefore means changing this table.
TEST(DatesFile, EveryFaultIsNamed) {
  // 45 bytes long, which the offsets in the table depend on. In "text after", the ] is byte 45,
  // the } 46, the space 47 and the stray x 48, the offset reported. Offsets count from 0.
  const std::string head = R"({"format":"luach-dates","version":1,"dates":[)";
  // 40 bytes with its closing comma. In "bad UTF-8" the head's 45, one brace, these 40 and the 8
  // of "name":" make 94, the offset of the bad byte; the lone surrogate's backslash stands at the
  // same place.
  const std::string id = R"("id":"0123456789abcdef0123456789abcdef",)";
  // Has no comma at its end, so that "{" + id + rest + "}" is a whole valid date, and "both
  // origins" can append its second origin with a comma of its own.
  const std::string rest =
      R"("name":"x","kind":"yahrzeit","gregorian":"2001-02-03","after_sunset":false,"adar":"default")";
  // The text is a std::string because most cases are joined from the pieces above. "cut short"
  // ends after 23 of the first id's 32 digits, so the parser fails inside a string at the end of
  // the input, byte 100. "nested deeply" is reported at byte 100000, also its end: the parser has
  // to get through every bracket without running out of stack.
  struct {
    const char* what;
    std::string text;
    const char* reason;
  } cases[] = {
      {"empty", "", "not JSON: The document is empty. at byte 0"},
      {"cut short", std::string(kSampleText.substr(0, 100)),
       "not JSON: Missing a closing quotation mark in string. at byte 100"},
      {"bad UTF-8", head + "{" + id + "\"name\":\"\xff\"}]}",
       "not JSON: Invalid encoding in string. at byte 94"},
      {"text after", head + "]} x",
       "not JSON: The document root must not be followed by other values. at byte 48"},
      {"a list", "[]", "the file is not an object"},
      {"another format", R"({"format":"x","version":1,"dates":[]})",
       "the file is not a Luach dates file"},
      {"no version", R"({"format":"luach-dates","dates":[]})", "the file has no \"version\""},
      {"version 0", R"({"format":"luach-dates","version":0,"dates":[]})",
       "the file has an unknown version 0"},
      {"version as text", R"({"format":"luach-dates","version":"1","dates":[]})",
       "the file \"version\" is not a whole number"},
      {"a member twice", R"({"format":"luach-dates","version":1,"version":1,"dates":[]})",
       "the file has \"version\" twice"},
      {"an unknown member", R"({"format":"luach-dates","version":1,"dates":[],"x":1})",
       "the file has an unknown member \"x\""},
      {"dates not a list", R"({"format":"luach-dates","version":1,"dates":{}})",
       "the file has \"dates\" that is not a list"},
      {"a date not an object", head + "1]}", "date 1 is not an object"},
      {"no id", head + "{" + rest + "}]}", "date 1 has no \"id\""},
      {"bad id", head + R"({"id":"x",)" + rest + "}]}",
       "date 1: the id is not 32 hexadecimal digits"},
      {"an id twice", head + "{" + id + rest + "},{" + id + rest + "}]}",
       "date 2: the id 0123456789abcdef0123456789abcdef is used twice"},
      {"unknown kind",
       head + "{" + id +
           R"("name":"x","kind":"wedding","gregorian":"2001-02-03","after_sunset":false,"adar":"default"}]})",
       "date 1 has an unknown kind \"wedding\""},
      {"no such day",
       head + "{" + id +
           R"("name":"x","kind":"yahrzeit","gregorian":"2001-02-29","after_sunset":false,"adar":"default"}]})",
       "date 1 has a \"gregorian\" that is not a yyyy-mm-dd date"},
      {"outside the span",
       head + "{" + id +
           R"("name":"x","kind":"yahrzeit","gregorian":"1500-02-28","after_sunset":false,"adar":"default"}]})",
       "date 1: the day is outside the calendar's span (September 1601 to August 2231)"},
      {"sunset as text",
       head + "{" + id +
           R"("name":"x","kind":"yahrzeit","gregorian":"2001-02-03","after_sunset":"no","adar":"default"}]})",
       "date 1 has an \"after_sunset\" that is not true or false"},
      {"both origins",
       head + "{" + id + rest + R"(,"hebrew":{"year":5784,"month":"nisan","day":1}}]})",
       "date 1 has both \"gregorian\" and \"hebrew\""},
      {"no origin", head + "{" + id + R"("name":"x","kind":"yahrzeit","adar":"default"}]})",
       "date 1 has neither \"gregorian\" nor \"hebrew\""},
      {"30 Tevet",
       head + "{" + id +
           R"("name":"x","kind":"yahrzeit","hebrew":{"year":5784,"month":"tevet","day":30},"adar":"default"}]})",
       "date 1: no such Hebrew date"},
      {"unknown month",
       head + "{" + id +
           R"("name":"x","kind":"yahrzeit","hebrew":{"year":5784,"month":"adar3","day":1},"adar":"default"}]})",
       "date 1: \"hebrew\" has an unknown month \"adar3\""},
      {"a member in hebrew",
       head + "{" + id +
           R"("name":"x","kind":"yahrzeit","hebrew":{"year":5784,"month":"nisan","day":1,"x":0},"adar":"default"}]})",
       "date 1: \"hebrew\" has an unknown member \"x\""},
      {"unknown rule",
       head + "{" + id +
           R"("name":"x","kind":"yahrzeit","gregorian":"2001-02-03","after_sunset":false,"adar":"adar3"}]})",
       "date 1 has an unknown Adar rule \"adar3\""},
      {"a name of two lines",
       head + "{" + id +
           R"("name":"a\nb","kind":"yahrzeit","gregorian":"2001-02-03","after_sunset":false,"adar":"default"}]})",
       "date 1: the name is not one line of UTF-8 text"},
      {"a NUL in a name",
       head + "{" + id +
           R"("name":"a\u0000b","kind":"yahrzeit","gregorian":"2001-02-03","after_sunset":false,"adar":"default"}]})",
       "date 1: the name is not one line of UTF-8 text"},
      {"a lone surrogate",
       head + "{" + id +
           R"("name":"\ud800","kind":"yahrzeit","gregorian":"2001-02-03","after_sunset":false,"adar":"default"}]})",
       "not JSON: The surrogate pair in string is invalid. at byte 94"},
      {"nested deeply", std::string(100000, '['), "not JSON: Invalid value. at byte 100000"},
  };
  // The checks are EXPECT, not ASSERT, so one failing case doesn't hide those after it; the case's
  // label tells which one failed.
  for (const auto& c : cases) {
    const DatesRead r = ReadDatesFile(c.text);
    EXPECT_EQ(r.status, DatesRead::Status::kBroken) << c.what;
    EXPECT_EQ(r.reason, c.reason) << c.what;
    // A broken file yields no dates at all, not those before the fault. In "an id twice" the first
    // date is good and only date 2 is refused, yet the list must be empty.
    EXPECT_TRUE(r.dates.empty()) << c.what;
  }
}

// The version has to be judged before the rest: "dates" is a text here and "more" is an unknown
// member, and either would make a version 1 file broken. A newer file gets a status of its own, so
// that a caller can tell it from a damaged one.
TEST(DatesFile, ANewerVersionIsNotRead) {
  const DatesRead r =
      ReadDatesFile(R"({"format":"luach-dates","version":3,"dates":"anything","more":1})");
  EXPECT_EQ(r.status, DatesRead::Status::kNewer);
  // The 2 is the highest version this program reads; raising it means changing this text and the
  // version 3 in the input above.
  EXPECT_EQ(r.reason, "version 3 is newer than this program's 2");
}

// Version 2: a birthday's bar or bat mitzvah (docs/dates-file.md shows its first two dates).
constexpr std::string_view kVersion2Text = R"({
  "format": "luach-dates",
  "version": 2,
  "dates": [
    {
      "id": "00000000000000000000000000000004",
      "name": "יוסי",
      "kind": "birthday",
      "gregorian": "2013-02-20",
      "after_sunset": false,
      "adar": "default",
      "mitzvah": "bar"
    },
    {
      "id": "00000000000000000000000000000005",
      "name": "דנה",
      "kind": "birthday",
      "hebrew": {
        "year": 5772,
        "month": "adar",
        "day": 5
      },
      "adar": "default",
      "mitzvah": "bat"
    },
    {
      "id": "00000000000000000000000000000006",
      "name": "רון",
      "kind": "birthday",
      "gregorian": "2015-06-01",
      "after_sunset": true,
      "adar": "default"
    }
  ]
}
)";

// Two birthdays with a mitzvah, one from each form of origin, and a third without. The third shows
// that in a version 2 file the member is simply left out for a date that has none.
std::vector<UserDate> Version2Sample() {
  return {
      Birthday("יוסי").On(Ymd(2013, 2, 20)).Bar().Id("00000000000000000000000000000004"),
      Birthday("דנה").On(HebrewDate{5772, Adar, 5}).Bat().Id("00000000000000000000000000000005"),
      Birthday("רון").AfterSunset(Ymd(2015, 6, 1)).Id("00000000000000000000000000000006"),
  };
}

// The writer picks the version from the contents: one date with a bar or bat mitzvah makes the
// whole file version 2.
TEST(DatesFile, ABarOrBatMitzvahMakesVersion2) {
  EXPECT_EQ(WriteDatesFile(Version2Sample()), kVersion2Text);
  const DatesRead r = ReadDatesFile(kVersion2Text);
  ASSERT_EQ(r.status, DatesRead::Status::kRead) << r.reason;
  EXPECT_EQ(r.dates, Version2Sample());
  EXPECT_EQ(WriteDatesFile(r.dates), kVersion2Text);
  // Without a bar or bat mitzvah the list is written as version 1, which every program
  // reads; a version 2 file without one reads too.
  std::vector<UserDate> none = Version2Sample();
  for (UserDate& u : none) u.mitzvah = Mitzvah::kNone;
  const std::string v1 = WriteDatesFile(none);
  EXPECT_NE(v1.find("\"version\": 1,"), std::string::npos);
  // The member's name may not appear at all, since a version 1 file that has it is refused for an
  // unknown member.
  EXPECT_EQ(v1.find("mitzvah"), std::string::npos);
  EXPECT_EQ(ReadDatesFile(v1).dates, none);
  std::string v2 = v1;
  // 13 is the length of the text searched for, up to and including its comma. Only the version
  // number changes, so the read below differs from that of v1 in nothing else. Were the text not
  // found, replace would throw std::out_of_range.
  v2.replace(v2.find("\"version\": 1,"), 13, "\"version\": 2,");
  const DatesRead plain = ReadDatesFile(v2);
  ASSERT_EQ(plain.status, DatesRead::Status::kRead) << plain.reason;
  EXPECT_EQ(plain.dates, none);
}

TEST(DatesFile, EveryMitzvahFaultIsNamed) {
  const std::string id = R"("id":"0123456789abcdef0123456789abcdef",)";
  // The mitzvah argument goes in as raw JSON, so a caller gives the quotation marks itself. That
  // lets one case pass a bare true, and "twice" pass a value followed by a whole second member.
  auto file = [&](int version, const std::string& kind, const std::string& mitzvah) {
    return R"({"format":"luach-dates","version":)" + std::to_string(version) + R"(,"dates":[{)" +
           id + R"("name":"x","kind":")" + kind +
           R"(","gregorian":"2001-02-03","after_sunset":false,"adar":"default","mitzvah":)" +
           mitzvah + "}]}";
  };
  struct {
    const char* what;
    std::string text;
    const char* reason;
  } cases[] = {
      {"in version 1", file(1, "birthday", R"("bar")"), "date 1 has an unknown member \"mitzvah\""},
      {"an unknown choice", file(2, "birthday", R"("bar-mitzvah")"),
       "date 1 has a \"mitzvah\" that is not \"bar\" or \"bat\""},
      {"none written out", file(2, "birthday", R"("")"),
       "date 1 has a \"mitzvah\" that is not \"bar\" or \"bat\""},
      {"not a text", file(2, "birthday", "true"),
       "date 1 has a \"mitzvah\" that is not \"bar\" or \"bat\""},
      {"upper case", file(2, "birthday", R"("Bat")"),
       "date 1 has a \"mitzvah\" that is not \"bar\" or \"bat\""},
      {"a yahrzeit's", file(2, "yahrzeit", R"("bar")"),
       "date 1: only a birthday has a bar or bat mitzvah"},
      {"another anniversary's", file(2, "anniversary", R"("bat")"),
       "date 1: only a birthday has a bar or bat mitzvah"},
      {"twice", file(2, "birthday", R"("bar","mitzvah":"bat")"), "date 1 has \"mitzvah\" twice"},
  };
  for (const auto& c : cases) {
    const DatesRead r = ReadDatesFile(c.text);
    EXPECT_EQ(r.status, DatesRead::Status::kBroken) << c.what;
    EXPECT_EQ(r.reason, c.reason) << c.what;
    EXPECT_TRUE(r.dates.empty()) << c.what;
  }
  // The same template with a valid choice reads, which shows that the cases above fail for the
  // fault they name and not for something in the template.
  EXPECT_EQ(ReadDatesFile(file(2, "birthday", R"("bat")")).status, DatesRead::Status::kRead);
}

}  // namespace
}  // namespace luach
