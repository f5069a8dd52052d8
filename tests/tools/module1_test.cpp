// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/module1.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>

#include "tools/hebrew_date_text.h"
#endif

namespace luach::Module1 {
namespace {

// A system that records every call with its arguments. It keeps one calendar-type setting,
// formats a date according to the type in force, and speaks a small ANSI code page of its
// own: the Hebrew letters as the single bytes 0xE0 to 0xFA, as Windows-1255 has them.
class FakeSystem {
 public:
  static constexpr Lcid kLocale = 0x40d;  // Hebrew (Israel)

  std::string type = "1";          // the user's calendar type: Gregorian
  bool readFails = false;          // GetLocaleInfoA writes nothing and answers 0
  const char* readText = nullptr;  // what GetLocaleInfoA writes instead of the type
  bool hebrewRefused = false;      // SetLocaleInfoA refuses "8"
  bool restoreRefused = false;     // SetLocaleInfoA refuses anything but "8"
  bool formatsNothing = false;     // GetDateFormatA writes nothing and answers 0
  std::vector<std::string> calls;

  SystemCalls Calls() {
    SystemCalls s;
    s.GetSystemDefaultLCID = [this] {
      calls.emplace_back("GetSystemDefaultLCID()");
      return kLocale;
    };
    s.GetLocaleInfoA = [this](Lcid locale, LcType lcType, char* data, int length) {
      calls.push_back("GetLocaleInfoA(" + Hex(locale) + ", " + Hex(lcType) + ", " +
                      Blanks(data, length) + ", " + std::to_string(length) + ")");
      if (readFails) return 0;
      const std::string text = readText ? readText : type;
      std::memcpy(data, text.c_str(), text.size() + 1);
      return static_cast<int>(text.size() + 1);
    };
    s.SetLocaleInfoA = [this](Lcid locale, LcType lcType, const char* data) {
      calls.push_back("SetLocaleInfoA(" + Hex(locale) + ", " + Hex(lcType) + ", \"" + data + "\")");
      const bool hebrew = std::string(data) == "8";
      if ((hebrew && hebrewRefused) || (!hebrew && restoreRefused)) return 0;
      type = data;
      return 1;
    };
    s.PostMessageA = [this](std::uintptr_t hwnd, std::uint32_t msg, std::uintptr_t wParam,
                            std::intptr_t lParam) {
      calls.push_back("PostMessageA(" + Hex(hwnd) + ", " + Hex(msg) + ", " +
                      std::to_string(wParam) + ", " + std::to_string(lParam) + ")");
      return 1;
    };
    s.GetDateFormatA = [this](Lcid locale, std::uint32_t flags, const SystemTime* t,
                              const char* picture, char* out, int length) {
      calls.push_back("GetDateFormatA(" + Hex(locale) + ", " + Hex(flags) + ", " + Record(*t) +
                      ", " + (picture ? picture : "null") + ", " + Nuls(out, length) + ", " +
                      std::to_string(length) + ")");
      if (formatsNothing) return 0;
      // "יום <day>/<month>/<year>" under the Hebrew calendar, the digits alone otherwise.
      const std::string date = std::to_string(t->wDay) + "/" + std::to_string(t->wMonth) + "/" +
                               std::to_string(t->wYear);
      const std::string text = type == "8" ? "\xE9\xE5\xED " + date : date;
      std::memcpy(out, text.c_str(), text.size() + 1);
      return static_cast<int>(text.size() + 1);
    };
    s.ToAnsi = [this](std::string_view utf8) {
      calls.push_back("ToAnsi(\"" + std::string(utf8) + "\")");
      return std::string(utf8);  // the program only ever sends digits
    };
    s.FromAnsi = [this](std::string_view ansi) {
      calls.push_back("FromAnsi(\"" + std::string(ansi) + "\")");
      std::string utf8;
      for (unsigned char c : ansi) {
        if (c < 0x80) {
          utf8 += static_cast<char>(c);
        } else {
          const unsigned u = 0x5D0 + (c - 0xE0);  // א is U+05D0
          utf8 += static_cast<char>(0xC0 | (u >> 6));
          utf8 += static_cast<char>(0x80 | (u & 0x3F));
        }
      }
      return utf8;
    };
    return s;
  }

 private:
  static std::string Hex(std::uint64_t n) {
    char s[24];
    std::snprintf(s, sizeof s, "0x%llx", static_cast<unsigned long long>(n));
    return s;
  }
  // What the program handed over in a buffer: "255 blanks", "255 NULs", or "dirty".
  static std::string Blanks(const char* data, int length) {
    for (int i = 0; i < length; ++i)
      if (data[i] != ' ') return "dirty";
    return std::to_string(length) + " blanks";
  }
  static std::string Nuls(const char* data, int length) {
    for (int i = 0; i < length; ++i)
      if (data[i] != '\0') return "dirty";
    return std::to_string(length) + " NULs";
  }
  static std::string Record(const SystemTime& t) {
    char s[80];
    std::snprintf(s, sizeof s, "{%u-%u-%u dow %u %u:%u:%u.%u}", t.wYear, t.wMonth, t.wDay,
                  t.wDayOfWeek, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds);
    return s;
  }
};

const std::string kRead = "GetLocaleInfoA(0x40d, 0x1009, 255 blanks, 255)";
const std::string kSetHebrew = "SetLocaleInfoA(0x40d, 0x1009, \"8\")";
const std::string kBroadcast = "PostMessageA(0xffff, 0x1a, 0, 0)";
const std::string kFormat =
    "GetDateFormatA(0x0, 0x2, {2006-9-23 dow 0 0:0:0.0}, null, 255 NULs, 255)";

TEST(Module1, CallsInOrderWithTheirArguments) {
  FakeSystem fake;
  EXPECT_EQ(toHebDate(fake.Calls(), 23, 9, 2006), "יום 23/9/2006");
  const std::vector<std::string> expected = {
      "GetSystemDefaultLCID()",
      kRead,
      "FromAnsi(\"1\")",
      "ToAnsi(\"8\")",
      kSetHebrew,
      kBroadcast,
      kFormat,
      "FromAnsi(\"\xE9\xE5\xED 23/9/2006\")",
      "ToAnsi(\"1\")",
      "SetLocaleInfoA(0x40d, 0x1009, \"1\")",
      kBroadcast,
  };
  EXPECT_EQ(fake.calls, expected);
  EXPECT_EQ(fake.type, "1");
}

// The record carries the date as given; the built text has no leading zeros, so 5/7/2006 is
// a date whatever way the caller wrote it.
TEST(Module1, DateRecordFromTheArguments) {
  FakeSystem fake;
  EXPECT_EQ(toHebDate(fake.Calls(), 5, 7, 2006), "יום 5/7/2006");
  EXPECT_EQ(fake.calls.at(6),
            "GetDateFormatA(0x0, 0x2, {2006-7-5 dow 0 0:0:0.0}, null, 255 NULs, 255)");
}

// Every way the conversion can stop: its text, the calls it made, the setting it leaves.
TEST(Module1, FailureCases) {
  struct Case {
    const char* name;
    void (*setUp)(FakeSystem&);
    const char* text;
    std::vector<std::string> calls;
    const char* typeAfter;
  } cases[] = {
      {"the Hebrew calendar refused: nothing changed, nothing broadcast",
       [](FakeSystem& f) { f.hebrewRefused = true; },
       "",
       {"GetSystemDefaultLCID()", kRead, "FromAnsi(\"1\")", "ToAnsi(\"8\")", kSetHebrew},
       "1"},
      {"nothing formatted: still restored and announced",
       [](FakeSystem& f) { f.formatsNothing = true; },
       "",
       {"GetSystemDefaultLCID()", kRead, "FromAnsi(\"1\")", "ToAnsi(\"8\")", kSetHebrew, kBroadcast,
        kFormat, "FromAnsi(\"\")", "ToAnsi(\"1\")", "SetLocaleInfoA(0x40d, 0x1009, \"1\")",
        kBroadcast},
       "1"},
      {"the restore fails: no text even though one was formatted, no second notice",
       [](FakeSystem& f) { f.restoreRefused = true; },
       "",
       {"GetSystemDefaultLCID()", kRead, "FromAnsi(\"1\")", "ToAnsi(\"8\")", kSetHebrew, kBroadcast,
        kFormat, "FromAnsi(\"\xE9\xE5\xED 23/9/2006\")", "ToAnsi(\"1\")",
        "SetLocaleInfoA(0x40d, 0x1009, \"1\")"},
       "8"},
      {"the saved type cannot be read: the setting is never touched",
       [](FakeSystem& f) { f.readFails = true; },
       "",
       {"GetSystemDefaultLCID()", kRead},
       "1"},
      {"the read leaves no number: the setting is never touched",
       [](FakeSystem& f) { f.readText = "x"; },
       "",
       {"GetSystemDefaultLCID()", kRead, "FromAnsi(\"x\")"},
       "1"},
      {"a saved type with a leading zero is restored in plain decimal",
       [](FakeSystem& f) { f.readText = "01"; },
       "יום 23/9/2006",
       {"GetSystemDefaultLCID()", kRead, "FromAnsi(\"01\")", "ToAnsi(\"8\")", kSetHebrew,
        kBroadcast, kFormat, "FromAnsi(\"\xE9\xE5\xED 23/9/2006\")", "ToAnsi(\"1\")",
        "SetLocaleInfoA(0x40d, 0x1009, \"1\")", kBroadcast},
       "1"},
  };
  for (const Case& c : cases) {
    FakeSystem fake;
    c.setUp(fake);
    EXPECT_EQ(toHebDate(fake.Calls(), 23, 9, 2006), c.text) << c.name;
    EXPECT_EQ(fake.calls, c.calls) << c.name;
    EXPECT_EQ(fake.type, c.typeAfter) << c.name;
  }
}

// A day that is no date never reaches the system.
TEST(Module1, NoDateMakesNoCall) {
  struct Case {
    std::int16_t d, m, y;
  } cases[] = {{31, 4, 2007}, {29, 2, 2100}, {0, 1, 2007},  {1, 13, 2007},
               {1, 1, 999},   {-1, -1, -1},  {1, 1, 32767}, {32767, 32767, 32767}};
  for (const Case& c : cases) {
    FakeSystem fake;
    EXPECT_EQ(toHebDate(fake.Calls(), c.d, c.m, c.y), "") << c.d << "/" << c.m << "/" << c.y;
    EXPECT_TRUE(fake.calls.empty()) << c.d << "/" << c.m << "/" << c.y;
  }
}

#ifdef _WIN32
std::string CalendarType() {
  char buffer[kBufferLength] = {};
  GetLocaleInfoA(GetSystemDefaultLCID(), LOCALE_ICALENDARTYPE, buffer, kBufferLength);
  return buffer;
}

// The system's own calls. Wine formats Gregorian dates even under the Hebrew calendar type,
// so only the setting is checked: it reads the same after every conversion as before it.
TEST(Module1OnWindows, CalendarTypeReadsTheSameAfterEveryCall) {
  const std::string before = CalendarType();
  ASSERT_FALSE(before.empty());
  struct Case {
    int d, m, y;
  } cases[] = {{23, 9, 2006}, {1, 1, 1601}, {31, 12, 2230}, {29, 2, 2008},
               {31, 4, 2007}, {1, 1, 9999}, {0, 0, 0},      {1, 1, 67543}};
  for (const Case& c : cases) {
    const std::string text = luach::toHebDate(c.d, c.m, c.y);
    EXPECT_EQ(CalendarType(), before) << c.d << "/" << c.m << "/" << c.y;
    std::printf("%d/%d/%d -> \"%s\"\n", c.d, c.m, c.y, text.c_str());
  }
}

// The switch is real: while the date is formatted the setting reads "8". A system that
// refuses the Hebrew calendar for its locale never gets that far.
TEST(Module1OnWindows, HebrewCalendarInForceWhileFormatting) {
  const std::string before = CalendarType();
  SystemCalls calls = WindowsCalls();
  std::string during;
  calls.GetDateFormatA = [&during, real = calls.GetDateFormatA](
                             Lcid locale, std::uint32_t flags, const SystemTime* date,
                             const char* picture, char* out, int length) {
    during = CalendarType();
    return real(locale, flags, date, picture, out, length);
  };
  const std::string text = toHebDate(calls, 23, 9, 2006);
  EXPECT_EQ(CalendarType(), before);
  if (during.empty()) GTEST_SKIP() << "this system refuses the Hebrew calendar type";
  EXPECT_EQ(during, "8");
  EXPECT_FALSE(text.empty());
}

TEST(Module1OnWindows, NumbersBeyondSixteenBitsAreNoDate) {
  // 67543 would wrap to 2007.
  EXPECT_EQ(luach::toHebDate(1, 1, 67543), "");
  EXPECT_EQ(luach::toHebDate(65537, 1, 2007), "");
}

TEST(Module1OnWindows, AnsiTextRoundTrips) {
  const SystemCalls& calls = WindowsCalls();
  EXPECT_EQ(calls.FromAnsi(calls.ToAnsi("8")), "8");
  EXPECT_EQ(calls.ToAnsi("12"), "12");
  EXPECT_EQ(calls.FromAnsi(""), "");
}
#endif

}  // namespace
}  // namespace luach::Module1
