// SPDX-License-Identifier: GPL-3.0-or-later
#include "anniversaries/dates_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ymd.h"

namespace luach {
namespace {

using enum HebMonth;

std::vector<UserDate> Sample() {
  UserDate a;
  a.id = "00000000000000000000000000000001";
  a.name = "אבא, יוסף בן משה";
  a.kind = DateKind::kYahrzeit;
  a.origin = GregorianOrigin{Ymd(1990, 12, 15), true};
  a.adar = AdarRule::kDefault;
  UserDate b;
  b.id = "00000000000000000000000000000002";
  b.name = "Dana \"Dee\" \\ Levi";
  b.kind = DateKind::kBirthday;
  b.origin = HebrewDate{5783, Adar, 15};
  b.adar = AdarRule::kBoth;
  UserDate c;
  c.id = "00000000000000000000000000000003";
  c.name = "חתונה";
  c.kind = DateKind::kAnniversary;
  c.origin = HebrewDate{5784, AdarII, 1};
  c.adar = AdarRule::kAdarII;
  return {a, b, c};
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

TEST(DatesFile, ReadsWhatItWrites) {
  const DatesRead r = ReadDatesFile(kSampleText);
  ASSERT_EQ(r.status, DatesRead::Status::kRead) << r.reason;
  EXPECT_EQ(r.dates, Sample());
  EXPECT_EQ(WriteDatesFile(r.dates), kSampleText);
  // An empty list, and a file mended by hand with other spacing and member order.
  EXPECT_EQ(ReadDatesFile(R"({"format":"luach-dates","version":1,"dates":[]})").status,
            DatesRead::Status::kRead);
  const DatesRead hand = ReadDatesFile(
      "{\"dates\":[{\"adar\":\"default\",\"after_sunset\":false,\"gregorian\":\"2001-02-03\","
      "\"kind\":\"yahrzeit\",\"name\":\"x\",\"id\":\"0123456789abcdef0123456789abcdef\"}],"
      "\"version\":1,\"format\":\"luach-dates\"}\r\n");
  ASSERT_EQ(hand.status, DatesRead::Status::kRead) << hand.reason;
  EXPECT_EQ(std::get<GregorianOrigin>(hand.dates[0].origin).day, Ymd(2001, 2, 3));
}

TEST(DatesFile, EveryFaultIsNamed) {
  const std::string head = R"({"format":"luach-dates","version":1,"dates":[)";
  const std::string id = R"("id":"0123456789abcdef0123456789abcdef",)";
  const std::string rest = R"("name":"x","kind":"yahrzeit","gregorian":"2001-02-03","after_sunset":false,"adar":"default")";
  struct { const char* what; std::string text; const char* reason; } cases[] = {
      {"empty", "", "not JSON: The document is empty. at byte 0"},
      {"cut short", std::string(kSampleText.substr(0, 100)), "not JSON: Missing a closing quotation mark in string. at byte 100"},
      {"bad UTF-8", head + "{" + id + "\"name\":\"\xff\"}]}", "not JSON: Invalid encoding in string. at byte 94"},
      {"text after", head + "]} x", "not JSON: The document root must not be followed by other values. at byte 48"},
      {"a list", "[]", "the file is not an object"},
      {"another format", R"({"format":"x","version":1,"dates":[]})", "the file is not a Luach dates file"},
      {"no version", R"({"format":"luach-dates","dates":[]})", "the file has no \"version\""},
      {"version 0", R"({"format":"luach-dates","version":0,"dates":[]})", "the file has an unknown version 0"},
      {"version as text", R"({"format":"luach-dates","version":"1","dates":[]})", "the file \"version\" is not a whole number"},
      {"a member twice", R"({"format":"luach-dates","version":1,"version":1,"dates":[]})", "the file has \"version\" twice"},
      {"an unknown member", R"({"format":"luach-dates","version":1,"dates":[],"x":1})", "the file has an unknown member \"x\""},
      {"dates not a list", R"({"format":"luach-dates","version":1,"dates":{}})", "the file has \"dates\" that is not a list"},
      {"a date not an object", head + "1]}", "date 1 is not an object"},
      {"no id", head + "{" + rest + "}]}", "date 1 has no \"id\""},
      {"bad id", head + R"({"id":"x",)" + rest + "}]}", "date 1: the id is not 32 hexadecimal digits"},
      {"an id twice", head + "{" + id + rest + "},{" + id + rest + "}]}", "date 2: the id 0123456789abcdef0123456789abcdef is used twice"},
      {"unknown kind", head + "{" + id + R"("name":"x","kind":"wedding","gregorian":"2001-02-03","after_sunset":false,"adar":"default"}]})",
       "date 1 has an unknown kind \"wedding\""},
      {"no such day", head + "{" + id + R"("name":"x","kind":"yahrzeit","gregorian":"2001-02-29","after_sunset":false,"adar":"default"}]})",
       "date 1 has a \"gregorian\" that is not a yyyy-mm-dd date"},
      {"outside the span", head + "{" + id + R"("name":"x","kind":"yahrzeit","gregorian":"1500-02-28","after_sunset":false,"adar":"default"}]})",
       "date 1: the day is outside the calendar's span (September 1601 to August 2231)"},
      {"sunset as text", head + "{" + id + R"("name":"x","kind":"yahrzeit","gregorian":"2001-02-03","after_sunset":"no","adar":"default"}]})",
       "date 1 has an \"after_sunset\" that is not true or false"},
      {"both origins", head + "{" + id + rest + R"(,"hebrew":{"year":5784,"month":"nisan","day":1}}]})",
       "date 1 has both \"gregorian\" and \"hebrew\""},
      {"no origin", head + "{" + id + R"("name":"x","kind":"yahrzeit","adar":"default"}]})",
       "date 1 has neither \"gregorian\" nor \"hebrew\""},
      {"30 Tevet", head + "{" + id + R"("name":"x","kind":"yahrzeit","hebrew":{"year":5784,"month":"tevet","day":30},"adar":"default"}]})",
       "date 1: no such Hebrew date"},
      {"unknown month", head + "{" + id + R"("name":"x","kind":"yahrzeit","hebrew":{"year":5784,"month":"adar3","day":1},"adar":"default"}]})",
       "date 1: \"hebrew\" has an unknown month \"adar3\""},
      {"a member in hebrew", head + "{" + id + R"("name":"x","kind":"yahrzeit","hebrew":{"year":5784,"month":"nisan","day":1,"x":0},"adar":"default"}]})",
       "date 1: \"hebrew\" has an unknown member \"x\""},
      {"unknown rule", head + "{" + id + R"("name":"x","kind":"yahrzeit","gregorian":"2001-02-03","after_sunset":false,"adar":"adar3"}]})",
       "date 1 has an unknown Adar rule \"adar3\""},
      {"a name of two lines", head + "{" + id + R"("name":"a\nb","kind":"yahrzeit","gregorian":"2001-02-03","after_sunset":false,"adar":"default"}]})",
       "date 1: the name is not one line of UTF-8 text"},
      {"a NUL in a name", head + "{" + id + R"("name":"a\u0000b","kind":"yahrzeit","gregorian":"2001-02-03","after_sunset":false,"adar":"default"}]})",
       "date 1: the name is not one line of UTF-8 text"},
      {"a lone surrogate", head + "{" + id + R"("name":"\ud800","kind":"yahrzeit","gregorian":"2001-02-03","after_sunset":false,"adar":"default"}]})",
       "not JSON: The surrogate pair in string is invalid. at byte 94"},
      {"nested deeply", std::string(100000, '['), "not JSON: Invalid value. at byte 100000"},
  };
  for (const auto& c : cases) {
    const DatesRead r = ReadDatesFile(c.text);
    EXPECT_EQ(r.status, DatesRead::Status::kBroken) << c.what;
    EXPECT_EQ(r.reason, c.reason) << c.what;
    EXPECT_TRUE(r.dates.empty()) << c.what;
  }
}

TEST(DatesFile, ANewerVersionIsNotRead) {
  const DatesRead r = ReadDatesFile(R"({"format":"luach-dates","version":2,"dates":"anything","more":1})");
  EXPECT_EQ(r.status, DatesRead::Status::kNewer);
  EXPECT_EQ(r.reason, "version 2 is newer than this program's 1");
}

}  // namespace
}  // namespace luach
