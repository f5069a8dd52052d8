// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "core/span.h"
#include "core/version.h"
#include "export/text_writer.h"
#include "model/month_browser.h"
#include "support/ymd.h"

namespace luach {
namespace {

using namespace std::chrono;

struct CliRun {
  int code;
  std::string out, err;
};

#ifdef LUACH_ICS_MODULE
const std::string kIcsModule = LUACH_ICS_MODULE;
#else
const std::string kIcsModule;
#endif

CliRun Cli(std::vector<std::string> args, Terminal terminal = {},
           const Clock& clock = FixedClock(sys_days(year(2006) / 11 / 30))) {
  std::ostringstream out, err;
  const int code = RunCli(args, out, err, clock, terminal, kIcsModule);
  return {code, out.str(), err.str()};
}

// The text without its direction marks (U+200E).
std::string WithoutMarks(std::string s) {
  static const std::string kLrm = "\u200e";
  std::string out;
  out.reserve(s.size());
  for (size_t from = 0;;) {
    const size_t at = s.find(kLrm, from);
    out.append(s, from, at == std::string::npos ? std::string::npos : at - from);
    if (at == std::string::npos) return out;
    from = at + kLrm.size();
  }
}

// The text without its SGR sequences (ESC [ digits and semicolons m).
std::string WithoutColor(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\x1b' && i + 1 < s.size() && s[i + 1] == '[') {
      size_t k = i + 2;
      while (k < s.size() && (std::isdigit(static_cast<unsigned char>(s[k])) || s[k] == ';')) ++k;
      if (k < s.size() && s[k] == 'm') {
        i = k;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

#ifndef _WIN32
// Runs a shell command line; its exit status, stdout and stderr.
struct ShellRun {
  int status;
  std::string out, err;
};
ShellRun Shell(const std::string& command) {
  char dir[] = "/tmp/luach-cli-test-XXXXXX";
  if (!mkdtemp(dir)) return {-1, "", "mkdtemp"};
  const std::string out = std::string(dir) + "/out", err = std::string(dir) + "/err";
  const std::string line = "(" + command + ") >" + out + " 2>" + err;
  const int status = std::system(line.c_str());
  auto slurp = [](const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  ShellRun r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(out), slurp(err)};
  std::remove(out.c_str());
  std::remove(err.c_str());
  rmdir(dir);
  return r;
}

const std::string kCli = LUACH_CLI;
#endif

const std::string kTryHelp = "Try 'luach-cli --help'.\n";

// A message and, for a usage error, the pointer to --help after it.
std::string WithoutTryLine(std::string err) {
  if (err.ends_with(kTryHelp)) err.erase(err.size() - kTryHelp.size());
  return err;
}

TEST(LuachCli, Refusals) {
  const std::vector<std::vector<std::string>> cases = {
      {"13", "2006"},
      {"0", "2006"},
      {"8", "1601"},
      {"9", "2231"},
      {"1", "1500"},
      {"1600"},
      {"2232"},
      {"-5"},
      {"--bogus"},
      {"abc"},
      {"11", "2006", "2007"},
      {"11", "x"},
      {"--today", "31/04/2007"},
      {"--today"},
      {"--years", "0", "2006"},
      {"2230", "--years", "3"},
      {"11", "2006", "--years", "2"},
      {"--years", "2"},
      {"--years", "x", "2006"},
      {"--in-force"},
      {"--in-force", "1600", "11", "2006"},
      {"--in-force", "2006", "2006"},
      {"--json", "--json", "--bogus"},
      {"--json", "--ics"},
      {"--ics", "-j"},
      {"--color=pink"},
      {"--color"},
      {"--color="},
      {"--years"},
      {"--years="},
      {"--visual=yes"},
      {"--json=1"},
      {"-x"},
      {"-"},
      {"--", "--json"},
      {"--", "-5"},
      {"\x1b[2J"},
      {"--today=\n"},
      {"2006.5"},
      {"1e3"},
      {"99999999999999999999"},
      {"--day", "30/2/2024"},
      {"--day", "2024-02-30"},
      {"--day", "ל׳ בטבת תשפ״ז"},
      {"--day", "א׳ באדר ב׳ תשפ״ו"},
      {"--day", "1/1/1500"},
      {"--day=5992-01-01"},
      {"--day", "tomorrow"},
      {"--day=1/1/2024", "2/1/2024"},
      {"--day", "--ics"},
      {"--day", "--times"},
      {"--day", "--years", "2"},
      {"--diaspora", "--times"},
      {"--israel", "--times"},
      {"--israel", "--diaspora", "--day"},
      {"10", "2024", "--diaspora", "--israel"},
      {"--ics", "--with=portions", "2024"},
      {"--with=omer", "2024"},
      {"--day", "--today", "1/1/1601"},
  };
  for (const auto& args : cases) {
    const CliRun r = Cli(args);
    std::string joined;
    for (const auto& a : args) joined += a + " ";
    EXPECT_EQ(r.code, 2) << joined;
    EXPECT_EQ(r.out, "") << joined;
    // One line, and for a usage error a second that points to --help.
    const std::string rest = r.err.substr(r.err.find('\n') + 1);
    EXPECT_TRUE(rest.empty() || rest == kTryHelp) << joined << rest;
    EXPECT_EQ(r.err.rfind("luach-cli: ", 0), 0u) << joined;
    // Nothing that a terminal would act on: no control character but the line feeds.
    for (size_t k = 0; k + 1 < r.err.size(); ++k)
      if (r.err[k] != '\n') {
        EXPECT_GE(static_cast<unsigned char>(r.err[k]), 0x20) << joined;
      }
  }
}

// A day that cannot be shown says what is wrong with it, in one line.
TEST(LuachCli, DayRefusalsNameWhatIsWrong) {
  const struct {
    const char* day;
    const char* why;
  } cases[] = {
      {"29/2/2025", "February 2025 has 28 days"},
      {"31/4/2026", "April 2026 has 30 days"},
      {"2026-13-01", "there is no month 13"},
      {"2025-02-29", "February 2025 has 28 days"},
      {"1/x/2025", "not a date D/M/YYYY"},
      {"ט״ו באדר תשפ״ד", "5784 has two Adars: write אדר א׳ (24/02/2024) or אדר ב׳ (25/03/2024)"},
      // The days of the months, one span for every view.
      {"1/9/2231", "the calendar's days run from 01/09/1601 to 31/08/2231"},
      {"31/8/1601", "the calendar's days run from 01/09/1601 to 31/08/2231"},
      {"ב׳ באלול תתקצ״א", "to 31 August 2231 (1 Elul 5991)"},
  };
  for (const auto& c : cases) {
    const CliRun r = Cli({"--day", c.day});
    EXPECT_EQ(r.code, 2) << c.day;
    EXPECT_EQ(r.out, "") << c.day;
    EXPECT_NE(r.err.find(c.why), std::string::npos) << c.day << ": " << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
  }
  // The span's ends themselves are days.
  for (const char* day : {"1/9/1601", "31/8/2231", "א׳ באלול תתקצ״א", "2231-08-31"})
    EXPECT_EQ(Cli({"--day", day}).code, 0) << day;
}

// A command line that cannot be (an unknown option or argument, a missing value, options
// that do not go together) points to --help on a second line, as util-linux's tools do; a
// value out of range or unreadable says what is wrong and stops there. Range messages
// name the option they refuse.
TEST(LuachCli, UsageErrorsPointToHelpAndRangesNameTheirOption) {
  const struct {
    std::vector<std::string> args;
    std::string message;
    bool usage;
  } cases[] = {
      {{"--bogus"}, "unknown option '--bogus'", true},
      {{"-x"}, "unknown option '-x'", true},
      {{"--years"}, "--years needs a value", true},
      {{"--json=1"}, "--json takes no value", true},
      {{"abc"}, "unknown argument 'abc'", true},
      {{"1", "2", "2006"}, "too many numbers: give MONTH YEAR or YEAR", true},
#ifdef LUACH_HAVE_LIBICAL  // a build without it refuses --ics before it looks further
      {{"--json", "--ics"}, "--json and --ics exclude each other", true},
      {{"--with=omer", "2024"}, "--with goes with --ics", true},
#endif
#ifdef LUACH_HAVE_TIMES  // likewise --times without the times
      {{"--day", "--times"}, "--day and --times exclude each other", true},
#else  // there the day is shown without its times, but not for a place the user named
      {{"--day", "--city=Haifa"}, "--city is not available in this build (no libnova)", false},
      {{"--day", "--place=31,35"}, "--place is not available in this build (no libnova)", false},
#endif
      {{"13", "2006"}, "months run from 1 to 12", false},
      {{"--color=pink"}, "--color needs auto, always or never, not 'pink'", false},
      {{"--years=x", "2006"}, "--years needs a whole number, not 'x'", false},
      {{"--years", "99999999999999", "2000"},
       "--years runs from 1 to 631, not '99999999999999'",
       false},
      {{"--in-force=99999999999", "11", "2006"},
       "--in-force years run from 1601 to 2230, not '99999999999'",
       false},
      {{"2230", "--years", "3"},
       "--years=3 from 2230 goes past 2231: years run from 1601 to 2231",
       false},
      // The Hebrew year begun in the autumn of 2010 does not reach November 2006, nor
      // 5767's the October after its end.
      {{"--in-force", "2010", "11", "2006"},
       "--in-force=2010 does not cover 11/2006: the window shows 9/2010 to 8/2011 against its "
       "Hebrew year",
       false},
      {{"--in-force", "2006", "10", "2007"},
       "--in-force=2006 does not cover 10/2007: the window shows 9/2006 to 8/2007 against its "
       "Hebrew year",
       false},
  };
  for (const auto& c : cases) {
    const CliRun r = Cli(c.args);
    EXPECT_EQ(r.code, 2) << c.message;
    EXPECT_EQ(r.err, "luach-cli: " + c.message + "\n" + (c.usage ? kTryHelp : "")) << c.message;
  }
  // A --today outside the span shows the nearest month and says so, naming the option.
  const CliRun early = Cli({"--today=1/1/1500", "--color=never"});
  EXPECT_EQ(early.code, 0);
  EXPECT_EQ(early.err,
            "luach-cli: --today=01/01/1500 lies outside September 1601 to August 2231; "
            "showing 9/1601, the nearest month\n");
  // The months the window reaches against a year are accepted, at both ends.
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"--in-force", "2006", "9", "2006"}, {"--in-force", "2006", "8", "2007"}}) {
    const CliRun r = Cli(args);
    EXPECT_EQ(r.code, 0) << args[2] << "/" << args[3] << " " << r.err;
  }
}

// A build without a library refuses each option that needs it as the option is read, before
// anything after it, in one line and with nothing on stdout.
TEST(LuachCli, OptionsOfAMissingLibraryAreRefusedAtOnce) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const std::vector<Case> cases = {
#ifndef LUACH_HAVE_LIBICAL
      {{"--ics", "--bogus"}, "--ics is not available in this build (no libical)"},
#endif
#ifndef LUACH_HAVE_TIMES
      {{"--times", "13", "2006"}, "--times is not available in this build (no libnova)"},
#endif
#ifndef LUACH_HAVE_DATES
      {{"--dates=", "--bogus"}, "--dates is not available in this build (no user's dates)"},
      {{"--import-yahrzeits=x", "11"},
       "--import-yahrzeits is not available in this build (no user's dates)"},
      {{"--export-yahrzeits", "--json"},
       "--export-yahrzeits is not available in this build (no user's dates)"},
      {{"--with=omer,dates"}, "--with=dates is not available in this build (no user's dates)"},
#endif
#ifndef LUACH_HAVE_FRIBIDI
      {{"--visual", "--color=pink"}, "--visual is not available in this build (no fribidi)"},
#endif
  };
  if (cases.empty()) GTEST_SKIP() << "this build has every library";
  for (const auto& c : cases) {
    const CliRun r = Cli(c.args);
    EXPECT_EQ(r.code, 2) << c.message;
    EXPECT_EQ(r.out, "") << c.message;
    EXPECT_EQ(r.err, "luach-cli: " + c.message + "\n") << c.message;
  }
}

// 24-bit colour only where COLORTERM says so; else the 256-colour palette where TERM names
// it, else the 16 ANSI colours, in which the window's tints stay apart: white-pink as
// bright white, the festival pink as bright red, grey as grey, today's tint as cyan.
TEST(LuachCli, ColourFallbacks) {
  const struct {
    const char* term;
    const char* colorTerm;
    ColorDepth depth;
  } terminals[] = {
      {"xterm-256color", "truecolor", ColorDepth::kTrueColor},
      {"xterm", "24bit", ColorDepth::kTrueColor},
      {"xterm-256color", nullptr, ColorDepth::k256},
      {"screen-256color", "", ColorDepth::k256},
      {"xterm", nullptr, ColorDepth::k16},
      {"linux", "yes", ColorDepth::k16},
      {nullptr, nullptr, ColorDepth::k16},
  };
  for (const auto& t : terminals)
    EXPECT_EQ(TerminalOf(true, nullptr, t.term, t.colorTerm).depth, t.depth)
        << (t.term ? t.term : "-") << " " << (t.colorTerm ? t.colorTerm : "-");

  const struct {
    Rgb color;
    int in256, in16;
  } colors[] = {
      {{255, 200, 200}, 224, 9},   // festivals and Saturdays
      {{255, 237, 238}, 255, 15},  // the light days
      {{214, 214, 214}, 188, 7},   // mourning
      {{168, 255, 255}, 159, 14},  // today
      {{0, 0, 0}, 16, 0},         {{205, 0, 0}, 160, 1},
  };
  for (const auto& c : colors) {
    EXPECT_EQ(Nearest256(c.color), c.in256) << HexColor(c.color);
    EXPECT_EQ(Ansi16(c.color), c.in16) << HexColor(c.color);
  }
  const std::vector<std::string> month = {"11", "2006", "--today", "30/11/2006", "--color=always"};
  const std::string in256 = Cli(month, {.depth = ColorDepth::k256}).out;
  const std::string in16 = Cli(month, {.depth = ColorDepth::k16}).out;
  // Saturday 4 November and today, 30 November, in reverse video.
  EXPECT_NE(in256.find("\x1b[38;5;16;48;5;224m  4\x1b[0m"), std::string::npos);
  EXPECT_NE(in256.find("\x1b[38;5;16;48;5;159;7m 30\x1b[0m"), std::string::npos);
  EXPECT_NE(in16.find("\x1b[30;101m  4\x1b[0m"), std::string::npos);
  EXPECT_NE(in16.find("\x1b[30;106;7m 30\x1b[0m"), std::string::npos);
  EXPECT_EQ(in256.find("38;2;"), std::string::npos);
  EXPECT_EQ(in16.find("38;5;"), std::string::npos);
  const std::string plain = Cli({"11", "2006", "--today", "30/11/2006"}).out;
  EXPECT_EQ(WithoutColor(in256), plain);
  EXPECT_EQ(WithoutColor(in16), plain);
}

#ifdef LUACH_HAVE_FRIBIDI
// --visual sets --day's lines in visual order too, each as a BiDi terminal shows it.
TEST(LuachCli, VisualDay) {
  const std::string logical = Cli({"--day", "6/4/2024"}).out;
  const std::string visual = Cli({"--day", "6/4/2024", "--visual"}).out;
  EXPECT_NE(visual, logical);
  EXPECT_EQ(visual, VisualOrderByLine(logical));
  EXPECT_EQ(std::count(visual.begin(), visual.end(), '\n'),
            std::count(logical.begin(), logical.end(), '\n'));
  EXPECT_NE(visual.find(VisualOrder("  פרשת שמיני") + "\n"), std::string::npos);
  // JSON keeps its texts in logical order.
  EXPECT_EQ(Cli({"--day", "6/4/2024", "--json", "--visual"}).out,
            Cli({"--day", "6/4/2024", "--json"}).out);
}
#endif

// One day in full: the Gregorian date with its weekday, the Hebrew date, the grid's note,
// the items and the coming Shabbat's portion.
TEST(LuachCli, DayInFull) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> lines;  // lines the output has, in this order
  };
  const Case cases[] = {
      // Today by default: the clock's 30 November 2006.
      {{"--day"}, {"יום חמישי, 30/11/2006", "ט׳ בכסלו תשס״ז", "כסלו", "השבת: פרשת ויצא"}},
      {{"--day", "6/4/2024"},
       {"יום שבת, 06/04/2024", "כ״ז באדר ב׳ תשפ״ד", "אדר ב", "  שבת מברכים חודש ניסן",
        "  מולד חודש ניסן: יום שני, 22:57 ו־7 חלקים", "  פרשת שמיני", "  שבת החודש"}},
      // A Hebrew date in its words, with or without quotes around it.
      {{"--day", "ט״ו", "בשבט", "תשפ״ז"},
       {"יום שבת, 23/01/2027", "ט״ו בשבט תשפ״ז", "שבט · טו בשבט", "  ט״ו בשבט"}},
      {{"--day=15 שבט 5787"}, {"יום שבת, 23/01/2027"}},
      {{"--day", "2024-10-06"}, {"ד׳ בתשרי תשפ״ה", "תשרי", "  צום גדליהו (נדחה)"}},
      // The Saturday the grid notes the fast on says which day keeps it.
      {{"--day", "5/10/2024"}, {"תשרי · צום גדליהו", "  צום גדליהו נדחה ליום ראשון"}},
      {{"--day", "13/9/2025"}, {"יום שבת, 13/09/2025", "  ליל סליחות"}},
      // The diaspora's second day; the modern days left out.
      {{"--day", "24/4/2024", "--diaspora"}, {"  פסח, יום טוב שני", "  יום א׳ לעומר"}},
      {{"--day", "24/4/2024"}, {"  חול המועד פסח", "  יום א׳ לעומר"}},
      {{"--day", "28/11/2024"}, {"  סיגד"}},
  };
  for (const Case& c : cases) {
    const CliRun r = Cli(c.args);
    EXPECT_EQ(r.code, 0) << c.args[0] << " " << r.err;
    size_t at = 0;
    for (const std::string& line : c.lines) {
      const size_t found = r.out.find(line + "\n", at);
      EXPECT_NE(found, std::string::npos) << line << " in\n" << r.out;
      if (found != std::string::npos) at = found + line.size();
    }
  }
  EXPECT_EQ(Cli({"--day", "28/11/2024", "--no-modern"}).out.find("סיגד"), std::string::npos);
  // The grid's note stays Israel's; the items are the diaspora's.
  EXPECT_EQ(Cli({"--day", "24/4/2024", "--diaspora"}).out.find("  חול המועד פסח\n"),
            std::string::npos);
}

TEST(LuachCli, DayAsJson) {
  const CliRun r =
      Cli({"--json", "--day", "6/10/2024"}, {}, FixedClock(sys_days(year(2024) / 10 / 6)));
  ASSERT_EQ(r.code, 0) << r.err;
  ASSERT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1);
  const nlohmann::json j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["date"], "2024-10-06");
  EXPECT_EQ(j["weekday"], 1);
  EXPECT_EQ(j["today"], true);
  EXPECT_EQ(j["hebrew"]["day"], 4);
  EXPECT_EQ(j["hebrew"]["month"], "תשרי");
  EXPECT_EQ(j["hebrew"]["month_number"], 1);
  EXPECT_EQ(j["hebrew"]["year"], 5785);
  EXPECT_EQ(j["hebrew"]["text"], "ד׳ בתשרי תשפ״ה");
  EXPECT_EQ(j["note"], "תשרי");
  EXPECT_EQ(j["note_lines"], nlohmann::json::array({"תשרי"}));
  ASSERT_EQ(j["items"].size(), 1u);
  EXPECT_EQ(j["items"][0]["kind"], "fast");
  EXPECT_EQ(j["items"][0]["id"], "tzom-gedaliah");
  EXPECT_EQ(j["items"][0]["name"], "צום גדליהו (נדחה)");
  EXPECT_EQ(j["items"][0]["in_grid"], false);
  EXPECT_EQ(j["portion"], "יום הכפורים");  // the coming Shabbat is Yom Kippur
  // The Elul days before Rosh Hashanah belong to the year that ends.
  const CliRun elul = Cli({"--json", "--day=2025-09-10"});
  EXPECT_EQ(nlohmann::json::parse(elul.out)["hebrew"]["year"], 5785);
  EXPECT_EQ(nlohmann::json::parse(elul.out)["today"], false);
  // A day the grid marks: the item says so.
  const nlohmann::json purim = nlohmann::json::parse(Cli({"--json", "--day", "24/3/2024"}).out);
  EXPECT_EQ(purim["items"][0]["id"], "purim");
  EXPECT_EQ(purim["items"][0]["in_grid"], true);
  EXPECT_EQ(purim["note_lines"], nlohmann::json::array({"אדר ב", "פורים"}));
}

// The diaspora's days end to end: the grid's note of 25/10/2024 is Simchat Torah, not
// Israel's Isru Chag, in the day's text and JSON, the month's text and JSON and iCalendar;
// the day says which days it gives on the line after its Hebrew date.
TEST(LuachCli, TheDiasporasDaysInEveryOutput) {
  struct Case {
    std::vector<std::string> args;
    const char* has;     // in the output
    const char* hasNot;  // not in it
  };
  const Case cases[] = {
      {{"--day", "25/10/2024"}, "תשרי · אסרו חג\n", "ימי חוץ לארץ"},
      {{"--day", "25/10/2024", "--israel"}, "תשרי · אסרו חג\n", "ימי חוץ לארץ"},
      {{"--day", "25/10/2024", "--diaspora"},
       "כ״ג בתשרי תשפ״ה\nימי חוץ לארץ\nתשרי · שמחת תורה\n",
       "אסרו חג"},
      {{"--day", "26/10/2024", "--diaspora"}, "ימי חוץ לארץ\nתשרי · אסרו חג\n", "שמחת תורה"},
      {{"--day", "--json", "25/10/2024", "--diaspora"},
       R"("diaspora":true,"note":"תשרי\nשמחת תורה")",
       "isru-chag"},
      {{"--day", "--json", "25/10/2024"},
       R"("diaspora":false,"note":"תשרי\nאסרו חג")",
       "simchat-torah"},
      {{"10", "2024", "--diaspora"}, "25/10/2024 תשרי · שמחת תורה", "25/10/2024 תשרי · אסרו חג"},
      {{"10", "2024"}, "25/10/2024 תשרי · אסרו חג", "25/10/2024 תשרי · שמחת תורה"},
      {{"10", "2024", "--diaspora", "--json"},
       R"("date":"2024-10-25","day":"25","hebrew_day":"כג","note":"תשרי\nשמחת תורה")",
       R"("hebrew_day":"כג","note":"תשרי\nאסרו חג")"},
#ifdef LUACH_HAVE_LIBICAL
      {{"10", "2024", "--diaspora", "--ics"},
       "DTSTART;VALUE=DATE:20241025\r\nDTEND;VALUE=DATE:20241026\r\nSUMMARY:שמחת תורה",
       "DTSTART;VALUE=DATE:20241025\r\nDTEND;VALUE=DATE:20241026\r\nSUMMARY:אסרו חג"},
      {{"10", "2024", "--ics"},
       "DTSTART;VALUE=DATE:20241025\r\nDTEND;VALUE=DATE:20241026\r\nSUMMARY:אסרו חג",
       "SUMMARY:שמחת תורה"},
#endif
  };
  for (const Case& c : cases) {
    std::string joined;
    for (const auto& a : c.args) joined += a + " ";
    const CliRun r = Cli(c.args);
    ASSERT_EQ(r.code, 0) << joined << r.err;
    const std::string out = WithoutMarks(r.out);
    EXPECT_NE(out.find(c.has), std::string::npos) << joined << "\n" << out;
    EXPECT_EQ(out.find(c.hasNot), std::string::npos) << joined << "\n" << out;
  }
}

// Each cell of a month's JSON has its own Hebrew date, whether it is today, its note's lines
// and its items; the header has its dates in ISO form and its numbers as numbers.
TEST(LuachCli, JsonCellsForScripts) {
  const CliRun r = Cli({"--json", "9", "2025", "--today", "10/9/2025"});
  ASSERT_EQ(r.code, 0) << r.err;
  const nlohmann::json j = nlohmann::json::parse(r.out);
  // The old members stay as they were.
  EXPECT_EQ(j["header"]["hebrew_year"], "התשפו");
  EXPECT_EQ(j["header"]["year_length"], "354");
  EXPECT_EQ(j["header"]["pesach_date"], "2026-04-02");
  EXPECT_EQ(j["header"]["rosh_hashanah_date"], "2025-09-23");
  EXPECT_EQ(j["header"]["year_days"], 354);
  EXPECT_EQ(j["header"]["hebrew_year_number"], 5786);
  int todays = 0;
  for (const auto& cell : j["cells"]) {
    if (cell["date"] == "") {
      EXPECT_TRUE(cell["hebrew"].is_null());
      EXPECT_EQ(cell["today"], false);
      EXPECT_TRUE(cell["items"].empty() && cell["note_lines"].empty());
      continue;
    }
    todays += cell["today"] == true;
    if (cell["date"] == "2025-09-10") {
      EXPECT_EQ(cell["today"], true);
      // Elul before Rosh Hashanah: the year that ends, not the header's.
      EXPECT_EQ(
          cell["hebrew"],
          nlohmann::json::parse(
              R"({"day":17,"month":"אלול","month_number":12,"year":5785,"text":"י״ז באלול תשפ״ה"})"));
    }
    if (cell["date"] == "2025-09-23") {
      EXPECT_EQ(cell["hebrew"]["year"], 5786);
      EXPECT_EQ(cell["note_lines"], nlohmann::json::array({"תשרי", "א' ראש השנה"}));
      EXPECT_EQ(cell["items"][0]["id"], "rosh-hashana");
      EXPECT_EQ(cell["items"][0]["in_grid"], true);
    }
    if (cell["date"] == "2025-09-20") {
      // The Shabbat before Rosh Hashanah: its portion, which no note shows.
      EXPECT_EQ(cell["items"][0]["kind"], "portion");
      EXPECT_EQ(cell["items"][0]["in_grid"], false);
    }
  }
  EXPECT_EQ(todays, 1);
  // The diaspora's second day of Pesach, in its cell.
  const nlohmann::json april =
      nlohmann::json::parse(Cli({"--json", "--diaspora", "4", "2024"}).out);
  bool second = false;
  for (const auto& cell : april["cells"])
    for (const auto& item : cell["items"])
      second |=
          cell["date"] == "2024-04-24" && item["id"] == "pesach-2" && item["diaspora"] == true;
  EXPECT_TRUE(second);
}

#ifndef _WIN32
// What a script does: today's Hebrew date out of the JSON.
TEST(LuachCli, TodaysHebrewDateThroughJq) {
  const ShellRun r = Shell(kCli + " --json --day --today 10/9/2025 | jq -r .hebrew.text");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "י״ז באלול תשפ״ה\n");
}
#endif

TEST(LuachCli, NoColourForNoColorOrADumbTerminal) {
  struct Case {
    const char* noColor;
    const char* term;
    bool noColour;
  };
  const Case cases[] = {
      {nullptr, nullptr, false}, {nullptr, "xterm-256color", false},
      {"", "xterm", false},      {"1", "xterm", true},
      {nullptr, "dumb", true},   {"", "dumb", true},
  };
  for (const Case& c : cases) {
    const Terminal t = TerminalOf(true, c.noColor, c.term, nullptr);
    EXPECT_TRUE(t.isTty);
    EXPECT_EQ(t.noColor, c.noColour) << (c.term ? c.term : "(no TERM)");
    // --color=auto on that terminal: colour exactly when allowed.
    const CliRun r = Cli({"11", "2006"}, t);
    EXPECT_EQ(r.out.find("\x1b[") != std::string::npos, !c.noColour);
  }
}

TEST(LuachCli, EchoedArgumentsAreEscapedAndCut) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"\x1b[2J", "luach-cli: unknown argument '\\x1b[2J'\n"},
      {"a\nb", "luach-cli: unknown argument 'a\\nb'\n"},
      {"tab\there\r", "luach-cli: unknown argument 'tab\\there\\r'\n"},
      {"\x7f\x01", "luach-cli: unknown argument '\\x7f\\x01'\n"},
      {"\xff\xc3", "luach-cli: unknown argument '\\xff\\xc3'\n"},  // not UTF-8
      {"\xc2\x9b"
       "31m",
       "luach-cli: unknown argument '\\u009b31m'\n"},  // C1 CSI
      {"\u202e"
       "abc",
       "luach-cli: unknown argument '\\u202eabc'\n"},  // BiDi override
      {"שלום", "luach-cli: unknown argument 'שלום'\n"},
      {"--today=1/1/\x1b", "luach-cli: --today needs a date D/M/YYYY, not '1/1/\\x1b'\n"},
      {"--years=\n", "luach-cli: --years needs a whole number, not '\\n'\n"},
      {"--bogus\n", "luach-cli: unknown option '--bogus\\n'\n"},
      {"-jx", "luach-cli: unknown option '-x'\n"},
      {"--v", "luach-cli: ambiguous option '--v'\n"},
      {"--v=1", "luach-cli: ambiguous option '--v=1'\n"},
      {"-\x1b", "luach-cli: unknown option '-\\x1b'\n"},
      {"--json=1", "luach-cli: --json takes no value\n"},
      {"--years", "luach-cli: --years needs a value\n"},
      {"-y", "luach-cli: --years needs a value\n"},
      {std::string(45, 'x'), "luach-cli: unknown argument '" + std::string(40, 'x') + "…'\n"},
      {std::string(40, 'y'), "luach-cli: unknown argument '" + std::string(40, 'y') + "'\n"},
      {std::string(30, 'z') + std::string(20, '\n'), "luach-cli: unknown argument '" +
                                                         std::string(30, 'z') +
                                                         [] {
                                                           std::string s;
                                                           for (int i = 0; i < 10; ++i) s += "\\n";
                                                           return s;
                                                         }() +
                                                         "…'\n"},
  };
  for (const auto& [arg, message] : cases) {
    const CliRun r = Cli({arg});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(WithoutTryLine(r.err), message);
  }
  // Every form that is not UTF-8, byte by byte; the line and paragraph separators by
  // their code points; the edges of what is well formed kept.
  const std::pair<std::string, std::string> forms[] = {
      {"\xc0\xaf", "\\xc0\\xaf"},                    // overlong "/" in two bytes
      {"\xe0\x80\xaf", "\\xe0\\x80\\xaf"},           // ... in three
      {"\xf0\x80\x80\xaf", "\\xf0\\x80\\x80\\xaf"},  // ... in four
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},           // the surrogate U+D800
      {"\xed\xbf\xbf", "\\xed\\xbf\\xbf"},           // U+DFFF
      {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},  // U+110000
      {"\xf5\x80\x80\x80", "\\xf5\\x80\\x80\\x80"},  // no such lead byte
      {"\xe2\x82", "\\xe2\\x82"},                    // cut short
      {"\x80", "\\x80"},                             // a lone continuation byte
      {"a\xe2\x80\xa8"
       "b",
       "a\\u2028b"},  // LINE SEPARATOR
      {"a\xe2\x80\xa9"
       "b",
       "a\\u2029b"},                             // PARAGRAPH SEPARATOR
      {"\xed\x9f\xbf", "\xed\x9f\xbf"},          // U+D7FF, kept
      {"\xe0\xa0\x80", "\xe0\xa0\x80"},          // U+0800, kept
      {"\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},  // U+10FFFF, kept
  };
  for (const auto& [arg, shown] : forms) EXPECT_EQ(Echo(arg), shown) << shown;
  // A 100 KB argument still gives a short line.
  const CliRun big = Cli({std::string(100000, '\x1b')});
  EXPECT_EQ(big.code, 2);
  EXPECT_LT(big.err.size(), 250u);
}

TEST(LuachCli, HelpAndVersion) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-h"}, {"--help"}, {"11", "2006", "--help"}, {"--json", "-h"}}) {
    const CliRun r = Cli(args);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out.rfind("Usage: luach-cli [OPTION]... [[MONTH] YEAR]\n", 0), 0u);
    for (const char* option : {"--json", "--ics", "--years", "--in-force", "--today", "--color",
                               "--visual", "--help", "--version"})
      EXPECT_NE(r.out.find(option), std::string::npos) << option;
  }
  // The project version: digits and dots, such as 1.04.
  const std::string version = kVersion;
  ASSERT_FALSE(version.empty());
  EXPECT_EQ(version.find_first_not_of("0123456789."), std::string::npos) << version;
  EXPECT_NE(version.find('.'), std::string::npos) << version;
  for (const char* flag : {"-V", "--version"}) {
    const CliRun r = Cli({flag});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, std::string("luach-cli ") + kVersion + "\n");
  }
}

TEST(LuachCli, OptionForms) {
  const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> same = {
      {{"--years=2", "2006", "--json"}, {"--json", "--years", "2", "2006"}},
      {{"-y", "2", "2006", "-j"}, {"2006", "--years", "2", "--json"}},
      {{"-y2", "2006"}, {"2006", "--years", "2"}},
      {{"--today=1/5/2025", "5", "2025"}, {"5", "--today", "1/5/2025", "2025"}},
      {{"--in-force=2018", "9", "2019", "--json"}, {"--json", "--in-force", "2018", "9", "2019"}},
      {{"--", "11", "2006"}, {"11", "2006"}},
      {{"--json", "--", "11", "2006"}, {"11", "--json", "2006"}},
      {{"--color=never", "11", "2006"}, {"11", "2006"}},
#ifdef LUACH_HAVE_LIBICAL
      {{"--ics", "-i", "11", "2006"}, {"--ics", "11", "2006"}},
#endif
  };
  for (const auto& [a, b] : same) {
    const CliRun ra = Cli(a), rb = Cli(b);
    EXPECT_EQ(ra.code, 0) << ra.err;
    EXPECT_EQ(ra.out, rb.out) << a[0];
    EXPECT_FALSE(ra.out.empty());
  }
}

// A stream buffer that takes `room` bytes and then fails as a full disk (or a reader
// that has gone) would.
class FailingBuf : public std::streambuf {
 public:
  FailingBuf(size_t room, int error) : room_(room), error_(error) {}
  std::string taken;

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    return xsputn(&ch, 1) == 1 ? c : traits_type::eof();
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    const size_t take = std::min(room_, static_cast<size_t>(n));
    taken.append(s, take);
    room_ -= take;
    if (take < static_cast<size_t>(n)) {
      errno = error_;
      return static_cast<std::streamsize>(take);
    }
    return n;
  }

 private:
  size_t room_;
  int error_;
};

TEST(LuachCli, WriteErrorsThroughTheStream) {
  const std::vector<std::vector<std::string>> requests = {{"1601", "--years", "631"},
                                                          {"--json", "2006"},
#ifdef LUACH_HAVE_LIBICAL
                                                          {"--ics", "2006", "--years", "3"},
#endif
                                                          {"--help"},
                                                          {"--version"},
                                                          {"11", "2006", "--color=always"}};
  for (const auto& args : requests)
    for (size_t room : {0, 1, 100, 5000, 100000}) {
      FailingBuf buf(room, ENOSPC);
      std::ostream out(&buf);
      std::ostringstream err;
      const Clock clock = FixedClock(sys_days(year(2006) / 11 / 30));
      const int code = RunCli(args, out, err, clock, {}, kIcsModule);
      std::ostringstream whole, ignored;
      RunCli(args, whole, ignored, clock, {}, kIcsModule);
      if (room >= whole.str().size()) {
        EXPECT_EQ(code, 0);
        continue;
      }
      EXPECT_EQ(code, 1) << args[0] << " " << room;
      EXPECT_EQ(err.str(), "luach-cli: could not write the output: No space left on device\n");
    }
  // A reader that has gone: quiet.
  FailingBuf gone(10, EPIPE);
  std::ostream out(&gone);
  std::ostringstream err;
  EXPECT_EQ(RunCli({{"2006"}}, out, err, FixedClock(sys_days(year(2006) / 11 / 30))), 1);
  EXPECT_EQ(err.str(), "");
}

#ifndef _WIN32  // a POSIX shell, /dev/full and SIGPIPE
TEST(LuachCli, WriteErrorsOfTheProgram) {
  for (const std::string args :
       {"1601 --years 631", "--json 2006", "--ics 2006", "--help", "--version", "11 2006"}) {
    const ShellRun full = Shell(kCli + " " + args + " >/dev/full");
    EXPECT_EQ(full.status, 1) << args;
    EXPECT_EQ(full.err, "luach-cli: could not write the output: No space left on device\n");
    const ShellRun closed = Shell(kCli + " " + args + " >&-");
    EXPECT_EQ(closed.status, 1) << args;
    EXPECT_EQ(closed.err, "luach-cli: could not write the output: Bad file descriptor\n");
  }
  // A reader that goes away ends the program quietly, whether SIGPIPE ends it or, where
  // the signal is ignored, the EPIPE of the write.
  const ShellRun head = Shell(kCli + " 1601 --years 631 | head -1");
  EXPECT_EQ(head.err, "");
  EXPECT_EQ(head.out, Shell(kCli + " 1601").out.substr(0, head.out.size()));
  for (const std::string args :
       {"1601 --years 631", "--json 1601 --years 631", "--ics 1601 --years 631"}) {
    const ShellRun ignored = Shell("trap '' PIPE; { " + kCli + " " + args +
                                   "; echo \"status $?\" >&2; } | head -c 10 >/dev/null");
    EXPECT_EQ(ignored.err, "status 1\n") << args;
  }
}

// Past the file size limit (ulimit -f, in 1024-byte blocks) the program is not killed by
// SIGXFSZ: the write fails as a full disk does, with its line and exit code 1, and the user's
// dates file stays as it was.
TEST(LuachCli, PastTheFileSizeLimitAWriteFailsWithItsLine) {
  char folder[] = "/tmp/luach-cli-limit-XXXXXX";
  ASSERT_TRUE(::mkdtemp(folder));
  const std::string dir = folder;
  for (const std::string args : {"1601 --years 631", "--json 2006", "--ics 2006"}) {
    const ShellRun run = Shell("ulimit -f 1; exec " + kCli + " " + args + " >" + dir + "/out");
    EXPECT_EQ(run.status, 1) << args;
    EXPECT_EQ(run.err, "luach-cli: could not write the output: File too large\n") << args;
  }
#ifdef LUACH_HAVE_DATES
  const std::string dates = dir + "/dates.json", from = dir + "/yahrzeits";
  std::ofstream(from) << "12 15 1990 father\n";
  const ShellRun first = Shell(kCli + " --dates " + dates + " --import-yahrzeits " + from);
  ASSERT_EQ(first.status, 0) << first.err;
  std::ifstream in(dates, std::ios::binary);
  const std::string before(std::istreambuf_iterator<char>(in), {});
  {
    std::ofstream more(from);
    for (int day = 1; day <= 28; ++day) more << "2 " << day << " 1990 a yahrzeit of February\n";
  }
  const ShellRun past =
      Shell("ulimit -f 1; exec " + kCli + " --dates " + dates + " --import-yahrzeits " + from);
  EXPECT_EQ(past.status, 1);
  EXPECT_EQ(past.err, "luach-cli: cannot write " + dates + ": File too large\n");
  std::ifstream after(dates, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), {}), before);
#endif
  std::system(("rm -rf " + dir).c_str());
}

#endif

TEST(LuachCli, Color) {
  const std::vector<std::string> month = {"11", "2006", "--today", "30/11/2006"};
  auto with = [&](std::vector<std::string> extra, Terminal t = {}) {
    std::vector<std::string> args = month;
    args.insert(args.end(), extra.begin(), extra.end());
    return Cli(args, t);
  };
  const std::string plain = with({"--color=never"}).out;
  EXPECT_EQ(plain.find('\x1b'), std::string::npos);
  const std::string colored = with({"--color=always"}).out;
  // Saturday 4 November: the window's Saturday colour behind black text.
  EXPECT_NE(colored.find("\x1b[38;2;0;0;0;48;2;255;200;200m  4\x1b[0m"), std::string::npos);
  // Today, 30 November: the today tint, in reverse video.
  EXPECT_NE(colored.find("\x1b[38;2;0;0;0;48;2;168;255;255;7m 30\x1b[0m"), std::string::npos);
  // The bold Rosh Chodesh note on Wednesday 22 November.
  EXPECT_NE(colored.find("22/11/2006 \x1b[1m"), std::string::npos);
  EXPECT_EQ(WithoutColor(colored), plain);
  // auto: only on a terminal, and not while NO_COLOR is set.
  EXPECT_EQ(with({}, {.isTty = true}).out, colored);
  EXPECT_EQ(with({"--color=auto"}, {.isTty = true}).out, colored);
  EXPECT_EQ(with({}, {.isTty = true, .noColor = true}).out, plain);
  EXPECT_EQ(with({}, {.isTty = false}).out, plain);
  EXPECT_EQ(with({"--color=always"}, {.isTty = false, .noColor = true}).out, colored);
  EXPECT_EQ(with({"--color=never"}, {.isTty = true}).out, plain);
  // The machine formats carry no colour.
  EXPECT_EQ(with({"--json", "--color=always"}).out, with({"--json"}).out);
  EXPECT_EQ(with({"--ics", "--color=always"}).out, with({"--ics"}).out);
#ifndef _WIN32
  // The program: NO_COLOR and a pipe both mean no colour; always wins over NO_COLOR.
  EXPECT_EQ(Shell(kCli + " 11 2006 --today 30/11/2006 | cat").out, plain);
  EXPECT_EQ(
      Shell("NO_COLOR=1 COLORTERM=truecolor " + kCli + " 11 2006 --today 30/11/2006 --color=always")
          .out,
      colored);
#endif
}

// The whole span, with the marks taken out, is the text the writer gives in its plain
// style: the marks are all that the terminal handling adds.
TEST(LuachCli, TextOfTheWholeSpanIsThePlainTextWithMarks) {
  const CliRun r = Cli({"1601", "--years", "631", "--today", "15/3/2007"});
  ASSERT_EQ(r.code, 0);
  TextBuffer plain;
  const TextStyle style;
  TextWriter writer(style);
  writer.WithItems({});
  MonthBrowser browser(FixedToday());
  ForEachMonthOfSpan([&](int month, int year) {
    writer.Write(browser.Show(month, year, InForceYear(month, year)), Split(FixedToday()), plain);
  });
  EXPECT_EQ(WithoutMarks(r.out), std::string(plain.data(), plain.size()));
  // Every line that holds text starts with a mark.
  std::istringstream lines(r.out);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty()) {
      ASSERT_EQ(line.rfind("\u200e", 0), 0u) << line;
    }
  }
}

#if !defined(_WIN32) && defined(LUACH_HAVE_FRIBIDI)
// What a terminal that applies the BiDi algorithm shows (fribidi) of the default output
// is exactly the --visual output; and in that the week rows keep their columns.
TEST(LuachCli, BidiTerminalShowsTheColumnsInOrder) {
  const std::string run = kCli + " 1601 --years 631 --today 15/3/2007";
  const ShellRun shown = Shell(run + " | fribidi --nopad --nobreak --clean");
  const ShellRun visual = Shell(run + " --visual");
  ASSERT_EQ(shown.status, 0) << shown.err;
  ASSERT_EQ(visual.status, 0);
  EXPECT_EQ(shown.out.size(), visual.out.size());
  EXPECT_TRUE(shown.out == visual.out);
  EXPECT_EQ(visual.out.find("\u200e"), std::string::npos);
  // The header's labels where the window shows them, left to right: each date, then its
  // label; "ימים" left of the number of days; the year's type with "שנה" on the right.
  EXPECT_NE(visual.out.find("\n03/04/2007 חספ   23/09/2006 הנשה שאר   םימי 355   האלמ הנש\n"),
            std::string::npos);

  // November 2006 from the model: day numbers left to right, each Hebrew day with its
  // letters in visual order, the first letter on the right.
  const auto j = nlohmann::json::parse(Cli({"--json", "11", "2006"}).out);
  auto reversed = [](const std::string& dh) {
    std::vector<std::string> letters;
    for (size_t i = 0; i < dh.size(); i += 2) letters.push_back(dh.substr(i, 2));
    std::string r;
    for (auto it = letters.rbegin(); it != letters.rend(); ++it) r += *it;
    return r;
  };
  std::string rows;
  for (int row = 0; row < 6; ++row) {
    std::string line;
    bool dated = false;
    for (int col = 0; col < 7; ++col) {
      const auto& c = j["cells"][row * 7 + col];
      const std::string d = c["day"], dh = c["hebrew_day"];
      dated |= !d.empty();
      line += std::string(3 - d.size(), ' ') + d + " " + std::string(3 - dh.size() / 2, ' ') +
              reversed(dh) + " ";
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (dated) rows += line + "\n";
  }
  const ShellRun month = Shell(kCli + " 11 2006 | fribidi --nopad --nobreak --clean");
  EXPECT_NE(month.out.find(rows), std::string::npos) << month.out;
  EXPECT_NE(Cli({"11", "2006", "--visual"}).out.find(rows), std::string::npos);
  // Without the marks the same terminal reverses the rows: the check above has teeth.
  const ShellRun unmarked =
      Shell(kCli + " 11 2006 | sed 's/\xe2\x80\x8e//g' | fribidi --nopad --nobreak --clean");
  EXPECT_EQ(unmarked.out.find(rows), std::string::npos);
}

#endif

#ifdef LUACH_HAVE_LIBICAL
TEST(LuachCli, IcsIsReproducible) {
  const CliRun a = Cli({"--ics", "2025", "--today", "15/3/2007"});
  ASSERT_EQ(a.code, 0) << a.err;
  EXPECT_EQ(a.out, Cli({"2025", "--ics", "--today=15/3/2007"}).out);
  EXPECT_EQ(a.out.rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
  EXPECT_EQ(a.out.substr(a.out.size() - 15), "END:VCALENDAR\r\n");
}

// --with=portion,omer,molad adds those items' events, each alone or together, in any
// order; --diaspora and --no-modern choose the days as for the other outputs.
TEST(LuachCli, IcsWithTheReadingsTheOmerAndTheMolad) {
  const auto summaries = [](const std::vector<std::string>& args, const char* month = "4") {
    std::vector<std::string> all = {"--ics", month, "2024", "--today=1/1/2024"};
    all.insert(all.end(), args.begin(), args.end());
    const CliRun r = Cli(all);
    EXPECT_EQ(r.code, 0) << r.err;
    std::string lines;
    for (size_t at = r.out.find("\r\nSUMMARY:"); at != std::string::npos;
         at = r.out.find("\r\nSUMMARY:", at + 1))
      lines += r.out.substr(at + 10, r.out.find('\r', at + 10) - at - 10) + "\n";
    return lines;
  };
  const std::string plain = summaries({});
  EXPECT_EQ(plain.find("פרשת"), std::string::npos);
  EXPECT_EQ(plain.find("לעומר"), std::string::npos);
  EXPECT_EQ(plain.find("מולד"), std::string::npos);
  EXPECT_NE(summaries({"--with=portion"}).find("פרשת שמיני\nשבת החודש\n"), std::string::npos);
  EXPECT_NE(summaries({"--with=omer"}).find("יום א׳ לעומר\n"), std::string::npos);
  EXPECT_NE(summaries({"--with=molad"}).find("שבת מברכים חודש ניסן\nמולד חודש ניסן:"),
            std::string::npos);
  const std::string all = summaries({"--with=molad,omer,portion"});
  EXPECT_EQ(all, summaries({"--with=portion", "--with=omer,molad"}));
  for (const char* name : {"פרשת שמיני", "יום א׳ לעומר", "מולד חודש ניסן"})
    EXPECT_NE(all.find(name), std::string::npos) << name;
  EXPECT_NE(summaries({"--diaspora"}).find("פסח\\, יום טוב שני\n"), std::string::npos);
  EXPECT_NE(summaries({}, "5").find("יום השואה והגבורה"), std::string::npos);  // 6 May 2024
  EXPECT_EQ(summaries({"--no-modern"}, "5").find("יום השואה"), std::string::npos);
}

#ifdef LUACH_HAVE_TIMES
// Every occurrence of `what` in `text`.
size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The candles' calendar of a place abroad gives the diaspora's days: Simchat Torah on
// 25/10/2024 in New York, Isru Chag in Jerusalem.
TEST(LuachCli, IcsWithCandlesAbroadGivesTheDiasporasDays) {
  const std::string day = "DTSTART;VALUE=DATE:20241025\r\nDTEND;VALUE=DATE:20241026\r\nSUMMARY:";
  const CliRun newYork =
      Cli({"--ics", "--with=candles", "--place=40.71,-74.01,America/New_York", "10", "2024"});
  ASSERT_EQ(newYork.code, 0) << newYork.err;
  EXPECT_NE(newYork.out.find(day + "שמחת תורה"), std::string::npos);
  const CliRun jerusalem = Cli({"--ics", "--with=candles", "10", "2024"});
  EXPECT_NE(jerusalem.out.find(day + "אסרו חג"), std::string::npos);
}

// --with=candles adds the Shabbat's candle lighting and havdalah as timed events on the
// place's clock, with its zone's VTIMEZONE, to the notes' events, which stay as they were.
TEST(LuachCli, IcsWithCandlesAddsTimedEventsInThePlacesZone) {
  const CliRun plain = Cli({"--ics", "7", "2024", "--today=1/1/2024"});
  const CliRun jerusalem = Cli({"--ics", "--with=candles", "7", "2024", "--today=1/1/2024"});
  ASSERT_EQ(jerusalem.code, 0) << jerusalem.err;
  EXPECT_EQ(Count(jerusalem.out, "BEGIN:VTIMEZONE\r\nTZID:Asia/Jerusalem\r\n"), 1u);
  EXPECT_EQ(Count(plain.out, "BEGIN:VTIMEZONE"), 0u);
  // July 2024: four Fridays and four Saturdays, and no festival.
  EXPECT_EQ(Count(jerusalem.out, "DTSTART;TZID=Asia/Jerusalem:"), 8u);
  EXPECT_EQ(Count(jerusalem.out, "BEGIN:VEVENT"), Count(plain.out, "BEGIN:VEVENT") + 8);
  // Friday 5 July: candles at 19:08, 40 minutes before sunset; havdalah at 20:31 (the
  // times table's minutes, which the table's tests hold against hebcal).
  for (const char* event : {"DTSTART;TZID=Asia/Jerusalem:20240705T190800\r\nSUMMARY:הדלקת נרות\r\n",
                            "DTSTART;TZID=Asia/Jerusalem:20240706T203100\r\nSUMMARY:הבדלה\r\n",
                            "UID:20240705-candles-", "LOCATION:ירושלים\r\n"}) {
    EXPECT_NE(jerusalem.out.find(event), std::string::npos) << event;
  }
  // The notes' events are the plain calendar's, in the same order.
  const std::string plainEvents = plain.out.substr(plain.out.find("BEGIN:VEVENT"));
  std::string notesOnly;
  for (size_t at = jerusalem.out.find("BEGIN:VEVENT"); at != std::string::npos;) {
    const size_t end = jerusalem.out.find("END:VEVENT\r\n", at) + 12;
    const std::string event = jerusalem.out.substr(at, end - at);
    if (event.find("DTSTART;TZID=") == std::string::npos) notesOnly += event;
    at = jerusalem.out.find("BEGIN:VEVENT", end);
  }
  EXPECT_EQ(notesOnly + "END:VCALENDAR\r\n", plainEvents);

  // Another place: its own clock and minutes, and UIDs of its own.
  const CliRun haifa =
      Cli({"--ics", "--with=candles", "--city=Haifa", "7", "2024", "--today=1/1/2024"});
  ASSERT_EQ(haifa.code, 0) << haifa.err;
  EXPECT_NE(haifa.out.find("LOCATION:חיפה\r\n"), std::string::npos);
  const auto uid = [](const std::string& out) {
    const size_t at = out.find("UID:20240705-candles-");
    return out.substr(at, out.find('\r', at) - at);
  };
  EXPECT_NE(uid(haifa.out), uid(jerusalem.out));
  const CliRun ny =
      Cli({"--ics", "--with=candles", "--place=40.71,-74.01,America/New_York", "12", "2024"});
  ASSERT_EQ(ny.code, 0) << ny.err;
  EXPECT_EQ(Count(ny.out, "BEGIN:VTIMEZONE\r\nTZID:America/New_York\r\n"), 1u);
  EXPECT_EQ(Count(ny.out, "DTSTART;TZID=America/New_York:"), 8u);  // four Fridays, four Saturdays
}
#endif

#ifndef _WIN32
// DTSTAMP is the clock's instant in UTC, wherever the machine's clock is set: the local
// time 13:05 on 15 March 2007 and the midnight of --today, in zones 26 hours apart.
TEST(LuachCli, IcsStampIsTheInstantInUtc) {
  const char* saved = std::getenv("TZ");
  const std::string before = saved ? saved : "";
  struct Case {
    const char* zone;
    const char* clock;  // the stamp of the clock's 13:05
    const char* today;  // the stamp of --today 15/3/2007
  };
  for (const Case& c : {Case{"Pacific/Kiritimati", "20070314T230500Z", "20070314T100000Z"},
                        Case{"Etc/GMT+12", "20070316T010500Z", "20070315T120000Z"},
                        Case{"America/Adak", "20070315T220500Z", "20070315T090000Z"},
                        Case{"UTC", "20070315T130500Z", "20070315T000000Z"}}) {
    setenv("TZ", c.zone, 1);
    tzset();
    const Clock clock = FixedClock(Ymd(2007, 3, 15), hours(13) + minutes(5));
    const CliRun now = Cli({"--ics", "11", "2006"}, {}, clock);
    EXPECT_NE(now.out.find(std::string("\r\nDTSTAMP:") + c.clock + "\r\n"), std::string::npos)
        << c.zone << now.out;
    const CliRun today = Cli({"--ics", "11", "2006", "--today", "15/3/2007"}, {}, clock);
    EXPECT_NE(today.out.find(std::string("\r\nDTSTAMP:") + c.today + "\r\n"), std::string::npos)
        << c.zone;
  }
  if (saved)
    setenv("TZ", before.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

// Without its module --ics is refused in one line; the other formats go on without it.
TEST(LuachCli, IcsWithoutItsModule) {
  for (const std::string module : {"/nonexistent/luach-ics.so", "libm.so.6"}) {
    std::ostringstream out, err;
    EXPECT_EQ(RunCli({{"--ics", "11", "2006"}}, out, err, SystemNow, {}, module), kRefused);
    EXPECT_EQ(out.str(), "");
    const std::string message = err.str();
    EXPECT_EQ(message.rfind("luach-cli: ", 0), 0u) << message;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
  }
  // The program alone in a folder of its own.
  char dir[] = "/tmp/luach-cli-alone-XXXXXX";
  ASSERT_TRUE(mkdtemp(dir));
  const std::string alone = std::string(dir) + "/luach-cli";
  ASSERT_EQ(Shell("cp " + kCli + " " + alone).status, 0);
  const ShellRun ics = Shell(alone + " --ics 11 2006");
  EXPECT_EQ(ics.status, 2);
  EXPECT_EQ(ics.out, "");
  EXPECT_EQ(ics.err.rfind("luach-cli: cannot load the iCalendar module: ", 0), 0u) << ics.err;
  EXPECT_NE(ics.err.find("luach-ics.so"), std::string::npos) << ics.err;
  EXPECT_EQ(std::count(ics.err.begin(), ics.err.end(), '\n'), 1) << ics.err;
  EXPECT_EQ(Shell(alone + " 11 2006").status, 0);
  std::remove(alone.c_str());
  rmdir(dir);
}

// Text and JSON runs load neither libical nor ICU; --ics loads both, from its module.
TEST(LuachCli, OnlyIcsLoadsLibical) {
  auto loaded = [](const std::string& args) {
    return Shell("LD_DEBUG=libs " + kCli + " " + args + " >/dev/null").err;
  };
  for (const std::string args : {"11 2006", "--json 11 2006", "--color=always --visual 2006"}) {
    const std::string libs = loaded(args);
    EXPECT_EQ(libs.find("libical"), std::string::npos) << args;
    EXPECT_EQ(libs.find("libicu"), std::string::npos) << args;
    EXPECT_NE(libs.find("libc.so"), std::string::npos) << args;  // LD_DEBUG did report
  }
  const std::string ics = loaded("--ics 11 2006");
  EXPECT_NE(ics.find("luach-ics.so"), std::string::npos);
  EXPECT_NE(ics.find("libical"), std::string::npos);
}
#endif  // _WIN32
#endif

TEST(LuachCli, JsonOfNovember2006) {
  const CliRun r = Cli({"--json", "11", "2006", "--today", "30/11/2006"});
  ASSERT_EQ(r.code, 0) << r.err;
  const auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["month"], 11);
  EXPECT_EQ(j["year"], 2006);
  EXPECT_EQ(j["in_force"], 2006);
  const auto& h = j["header"];
  EXPECT_EQ(h["month_and_year"], "11 / 2006");
  EXPECT_EQ(h["hebrew_year"], "התשסז");
  EXPECT_EQ(h["pesach"], "03/04/2007");
  EXPECT_EQ(h["rosh_hashanah"], "23/09/2006");
  EXPECT_EQ(h["year_length"], "355");
  EXPECT_EQ(h["year_type"], " מלאה");
  EXPECT_EQ(h["year_type_word"], "שנה");
  EXPECT_EQ(j["next_month_visible"], true);
  EXPECT_EQ(j["prev_month_visible"], true);
  ASSERT_EQ(j["cells"].size(), 42u);
  const auto& blank = j["cells"][0];
  EXPECT_EQ(blank,
            nlohmann::json::parse(R"({"date":"","day":"","hebrew_day":"","note":"","bold":false,
      "day_color":"#ffffff","hebrew_day_color":"#ffffff","note_color":"#ffffff",
      "hebrew":null,"today":false,"note_lines":[],"items":[]})"));
  const auto& first = j["cells"][3];  // Wednesday 1 November, 10 Heshvan
  EXPECT_EQ(first["day"], "1");
  EXPECT_EQ(first["date"], "2006-11-01");
  EXPECT_EQ(first["hebrew_day"], "י");
  EXPECT_EQ(first["note"], "חשון");
  const auto& roshChodesh = j["cells"][24];  // Wednesday 22 November, 1 Kislev
  EXPECT_EQ(roshChodesh["day"], "22");
  EXPECT_EQ(roshChodesh["note"], " ר'ח כסלו");
  EXPECT_EQ(roshChodesh["bold"], true);
  const auto& saturday = j["cells"][6];
  EXPECT_EQ(saturday["day_color"], "#ffc8c8");
  EXPECT_EQ(saturday["hebrew_day_color"], "#ffc8c8");
  const auto& friday = j["cells"][5];
  EXPECT_EQ(friday["note_color"], "#ffedee");
  const auto& today = j["cells"][32];
  EXPECT_EQ(today["day"], "30");
  EXPECT_EQ(today["day_color"], "#a8ffff");
  // Keys exactly as documented, in that order.
  std::vector<std::string> keys;
  const auto ordered = nlohmann::ordered_json::parse(r.out);
  for (const auto& [k, v] : ordered.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"month", "year", "in_force", "header",
                                            "next_month_visible", "prev_month_visible", "cells"}));
}

TEST(LuachCli, NotesInText) {
  CliRun r = Cli({"10", "2006", "--today", "1/1/2000"});
  r.out = WithoutMarks(r.out);
  ASSERT_EQ(r.code, 0);
  EXPECT_NE(r.out.find("13/10/2006 תשרי · חול המועד · הושענה רבא\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("23/10/2006  ר'ח חשון\n"), std::string::npos);
  EXPECT_EQ(r.out.find("16/10/2006"), std::string::npos);  // only its month name
  // The header names the Hebrew months; the items the note does not show follow it.
  EXPECT_EQ(r.out.rfind("10 / 2006   התשסז   תשרי–חשון תשס״ז\n", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("21/10/2006 + פרשת בראשית\n"), std::string::npos);
  EXPECT_NE(r.out.find("21/10/2006 + שבת מברכים חודש חשון\n"), std::string::npos);
  EXPECT_NE(r.out.find("22/10/2006 + ראש חודש חשון, יום א׳\n"), std::string::npos);
  // An item the note shows is not listed again.
  EXPECT_EQ(r.out.find("+ ראש חודש חשון, יום ב׳"), std::string::npos);
  // Across a Hebrew year: "אלול תשס״ו–תשרי תשס״ז".
  EXPECT_NE(WithoutMarks(Cli({"9", "2006"}).out).find("9 / 2006   התשסז   אלול תשס״ו–תשרי תשס״ז\n"),
            std::string::npos);
  // The modern days only unless left out; the diaspora's second days only when asked.
  EXPECT_NE(Cli({"11", "2006"}).out.find("+ יום הזיכרון ליצחק רבין"), std::string::npos);
  EXPECT_EQ(Cli({"11", "2006", "--no-modern"}).out.find("יום הזיכרון ליצחק רבין"),
            std::string::npos);
  EXPECT_EQ(Cli({"4", "2024"}).out.find("פסח, יום טוב שני"), std::string::npos);
  // The diaspora's grid writes its second day in the note.
  EXPECT_NE(WithoutMarks(Cli({"4", "2024", "--diaspora"}).out)
                .find("24/04/2024 ניסן ·  פסח · יום טוב שני\n"),
            std::string::npos);
}

TEST(LuachCli, MonthsOfAYearAndOptionsAnywhere) {
  auto months = [](const CliRun& r) { return std::count(r.out.begin(), r.out.end(), '\n'); };
  EXPECT_EQ(months(Cli({"--json", "1601"})), 4);
  EXPECT_EQ(months(Cli({"2231", "--json"})), 8);
  EXPECT_EQ(months(Cli({"--json", "2006", "--years", "2"})), 24);
  EXPECT_EQ(months(Cli({"1601", "--years", "631", "--json"})), 7560);
  EXPECT_EQ(Cli({"--json", "11", "2006"}).out, Cli({"11", "--json", "2006"}).out);
  const auto now = nlohmann::json::parse(Cli({"--json"}).out);
  EXPECT_EQ(now["month"], 11);
  EXPECT_EQ(now["year"], 2006);
  const auto january = nlohmann::json::parse(Cli({"--json", "1", "2007"}).out);
  EXPECT_EQ(january["in_force"], 2006);
}

// A clock outside the span still shows a month when none is named: the nearest one, and
// why on stderr. A month that is named outside the span is still refused.
TEST(LuachCli, AClockOutsideTheSpanShowsTheNearestMonth) {
  struct Case {
    int y;
    unsigned m;
    int month, year;
  } cases[] = {{1500, 3, 9, 1601},
               {1601, 8, 9, 1601},
               {2231, 9, 8, 2231},
               {2300, 1, 8, 2231},
               {2006, 11, 11, 2006}};
  for (const Case& c : cases) {
    std::ostringstream out, err;
    const Date today = sys_days(year(c.y) / month(c.m) / day(15));
    EXPECT_EQ(RunCli({{"--json"}}, out, err, FixedClock(today)), 0) << c.y;
    const auto j = nlohmann::json::parse(out.str());
    EXPECT_EQ(j["month"], c.month) << c.y;
    EXPECT_EQ(j["year"], c.year) << c.y;
    const std::string expected =
        c.year == c.y && c.month == static_cast<int>(c.m)
            ? ""
            : "luach-cli: today (" + std::to_string(c.m) + "/" + std::to_string(c.y) +
                  ") lies outside September 1601 to August 2231; showing " +
                  std::to_string(c.month) + "/" + std::to_string(c.year) + ", the nearest month\n";
    EXPECT_EQ(err.str(), expected);
  }
  // A --today outside the span, with no month named, is a clock outside it.
  EXPECT_EQ(Cli({"--today", "1/1/2300"}).code, 0);
  EXPECT_EQ(Cli({"--today", "1/1/1500"}).code, 0);
  EXPECT_EQ(Cli({"1", "2300"}).code, 2);
}

TEST(LuachCli, InForceYear) {
  // September 2019 holds the end of 5779 and the start of 5780.
  const auto natural = nlohmann::json::parse(Cli({"--json", "9", "2019"}).out);
  EXPECT_EQ(natural["in_force"], 2019);
  EXPECT_EQ(natural["cells"][29]["hebrew_day"], "א");  // 30 September is 1 Tishrei 5780
  const auto old = nlohmann::json::parse(Cli({"--json", "--in-force", "2018", "9", "2019"}).out);
  EXPECT_EQ(old["in_force"], 2018);
  EXPECT_EQ(old["header"]["rosh_hashanah"], "10/09/2018");
  EXPECT_EQ(old["cells"][29]["hebrew_day"], "");
  EXPECT_EQ(old["cells"][29]["note"], "אלול");
  EXPECT_EQ(old["next_month_visible"], false);
}

}  // namespace
}  // namespace luach
