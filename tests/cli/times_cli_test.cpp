// SPDX-License-Identifier: GPL-3.0-or-later
// luach-cli --times: the place options, their refusals, the table and its JSON.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "cli/cli.h"
#include "support/ymd.h"

namespace luach {
namespace {

using namespace std::chrono;

// What one run leaves behind. The two streams stay apart so that a test can require one to be
// empty while it reads the other.
struct CliRun {
  int code;
  std::string out, err;
};

CliRun Cli(std::vector<std::string> args) {
  std::ostringstream out, err;
  const int code = RunCli(args, out, err, FixedClock(Ymd(2024, 3, 22)));
  return {code, out.str(), err.str()};
}

// Blank lines inside the text count, so fixed indexes into the result hold, but the newline at the
// end adds no empty last line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The row of a day in the text table.
std::string Row(const std::string& text, const std::string& date) {
  // rfind with position 0 can match only at the start of the line, so a date further along does
  // not count. The first match wins, and a date without a row gives an empty string.
  for (const std::string& line : Lines(text)) {
    if (line.rfind(date, 0) == 0) return line;
  }
  return "";
}

TEST(TimesCli, RefusalsSayWhyInOneLine) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--times", "--city=Jerusalm"},
       "unknown city 'Jerusalm' (nearest: Jerusalem, Arad, Bat Yam)"},
      {{"--times", "--city", "Hifa"}, "unknown city 'Hifa' (nearest: Haifa, Eilat, Safed)"},
      {{"--times", "--city=\x1b[2J"}, "unknown city '\\x1b[2J' (nearest: Acre, Arad, Lod)"},
      {{"--times", "--place=31.7"},
       "--place needs LAT,LON or LAT,LON,ZONE in degrees (north and east positive), not '31.7'"},
      {{"--times", "--place=95,35,Asia/Jerusalem"},
       "--place needs LAT,LON or LAT,LON,ZONE in degrees (north and east positive), not "
       "'95,35,Asia/Jerusalem'"},
      {{"--times", "--place=31,35,Asia/Atlantis"}, "unknown time zone 'Asia/Atlantis'"},
      {{"--times", "--place=31,35,../../etc/passwd"}, "unknown time zone '../../etc/passwd'"},
      {{"--times", "--city=Haifa", "--place=31,35"}, "--city and --place exclude each other"},
      {{"--city=Haifa", "3", "2024"}, "--city goes with --times, --day or --with=candles"},
      {{"--place=31,35"}, "--place goes with --times, --day or --with=candles"},
      {{"--havdalah=50"}, "--havdalah goes with --times, --day or --with=candles"},
      {{"--ics", "--havdalah=50", "2024"}, "--havdalah goes with --times, --day or --with=candles"},
      {{"--ics", "--with=candels", "2024"},
       "--with takes candles, portion, omer, molad, dates, not 'candels'"},
      {{"--ics", "--with=candles,", "2024"},
       "--with takes candles, portion, omer, molad, dates, not ''"},
      {{"--ics", "--with=", "2024"}, "--with takes candles, portion, omer, molad, dates, not ''"},
      {{"--ics", "--with=candles,\x1b[2J"},
       "--with takes candles, portion, omer, molad, dates, not '\\x1b[2J'"},
      {{"--with=candles", "2024"}, "--with goes with --ics"},
      {{"--json", "--with=candles", "2024"}, "--with goes with --ics"},
      {{"--ics", "--with=candles", "--city=Hifa"},
       "unknown city 'Hifa' (nearest: Haifa, Eilat, Safed)"},
      {{"--ics", "--with=candles", "--place=31,35,Asia/Atlantis"},
       "unknown time zone 'Asia/Atlantis'"},
      {{"--ics", "--with=candles", "--havdalah=181"}, "--havdalah needs minutes from 0 to 180"},
      {{"--times", "--havdalah=500"}, "--havdalah needs minutes from 0 to 180"},
      {{"--times", "--havdalah=-1"}, "--havdalah needs minutes from 0 to 180"},
      {{"--times", "--havdalah=x"}, "--havdalah needs a whole number, not 'x'"},
      {{"--times", "--ics"}, "--times and --ics exclude each other"},
      {{"--times", "--in-force=2024", "3", "2024"},
       "--in-force goes with the month grid, not --times"},
      {{"--times", "--years=3", "2024"}, "--years goes with the month grid, not --times"},
      {{"--times", "13", "2024"}, "months run from 1 to 12"},
      {{"--times", "1", "1500"}, "months run from September 1601 to August 2231"},
      // The day's times refuse a place as the table does.
      {{"--day", "--city=Hifa"}, "unknown city 'Hifa' (nearest: Haifa, Eilat, Safed)"},
      {{"--day=22/3/2024", "--json", "--city=\x1b[2J"},
       "unknown city '\\x1b[2J' (nearest: Acre, Arad, Lod)"},
      {{"--day", "--place=31.7"},
       "--place needs LAT,LON or LAT,LON,ZONE in degrees (north and east positive), not '31.7'"},
      {{"--day", "--place=31,35,Asia/Atlantis"}, "unknown time zone 'Asia/Atlantis'"},
      {{"--day", "--havdalah=181"}, "--havdalah needs minutes from 0 to 180"},
      {{"--day", "--city=Haifa", "--place=31,35"}, "--city and --place exclude each other"},
  };
  for (const auto& c : cases) {
    const CliRun r = Cli(c.args);
    EXPECT_EQ(r.code, kRefused) << c.message;
    EXPECT_EQ(r.out, "") << c.message;
    // The message's own line; a usage error's pointer to --help is LuachCli's to test.
    std::string err = r.err;
    if (const std::string_view kTry = "Try 'luach-cli --help'.\n"; err.ends_with(kTry))
      err.erase(err.size() - kTry.size());
    EXPECT_EQ(err, std::string("luach-cli: ") + c.message + "\n");
  }
}

// Samoa's clock went from Thursday 29 to Saturday 31 December 2011: the Friday between
// says that it was skipped in the table, its JSON, and the day's text and JSON, instead of
// the next day's times under its own date; the days around it keep their own times.
TEST(TimesCli, ADayTheClockSkippedSaysSo) {
  const std::string apia = "--place=-13.83,-171.76,Pacific/Apia";
  const CliRun table = Cli({"--times", apia, "12", "2011"});
  ASSERT_EQ(table.code, 0) << table.err;
  EXPECT_EQ(Row(table.out, "30/12/2011"),
            "30/12/2011 Fri  the clock of Pacific/Apia skipped this day: no times");
  EXPECT_EQ(Row(table.out, "31/12/2011").substr(0, 28), "31/12/2011 Sat  05:50  07:02");
  EXPECT_EQ(Row(table.out, "29/12/2011").substr(0, 28), "29/12/2011 Thu  05:49  07:02");
  // Elsewhere nothing is skipped, and the row is as long as any other.
  const CliRun jerusalem = Cli({"--times", "12", "2011"});
  EXPECT_EQ(jerusalem.out.find("skipped"), std::string::npos);
  EXPECT_EQ(Row(jerusalem.out, "30/12/2011").size(), Row(jerusalem.out, "29/12/2011").size());

  const CliRun json = Cli({"--times", "--json", apia, "12", "2011"});
  ASSERT_EQ(json.code, 0) << json.err;
  const auto days = nlohmann::json::parse(json.out)["days"];
  ASSERT_EQ(days.size(), 31u);
  for (const auto& day : days) {
    const bool skipped = day["date"] == "2011-12-30";
    EXPECT_EQ(day.value("skipped", false), skipped) << day.dump();
    EXPECT_EQ(day["sunrise"].is_null(), skipped) << day.dump();
    EXPECT_EQ(day["sunset"].is_null(), skipped) << day.dump();
  }

  const CliRun day = Cli({"--day", "30/12/2011", apia});
  ASSERT_EQ(day.code, 0) << day.err;
  EXPECT_NE(day.out.find("\n  היום הזה לא היה בשעון של Pacific/Apia: השעון דילג עליו, ואין לו "
                         "זמנים\n"),
            std::string::npos)
      << day.out;
  EXPECT_EQ(day.out.find("זריחה:"), std::string::npos) << day.out;
  EXPECT_NE(Cli({"--day", "31/12/2011", apia}).out.find("  זריחה: 07:02\n"), std::string::npos);
  const CliRun dayJson = Cli({"--day", "30/12/2011", "--json", apia});
  ASSERT_EQ(dayJson.code, 0) << dayJson.err;
  const auto times = nlohmann::json::parse(dayJson.out)["times"];
  EXPECT_EQ(times["skipped"], true) << times.dump();
  EXPECT_FALSE(times.contains("sunrise")) << times.dump();
  EXPECT_FALSE(
      nlohmann::json::parse(Cli({"--day", "31/12/2011", "--json", apia}).out)["times"].contains(
          "skipped"));
}

// The rows of a Friday and a Saturday: candles 40 minutes before sunset and havdalah at
// nightfall, the latest times rounded down and the rest up.
TEST(TimesCli, TheMonthAsATableInJerusalemByDefault) {
  const CliRun r = Cli({"--times", "3", "2024"});
  ASSERT_EQ(r.code, kDone) << r.err;
  const auto lines = Lines(r.out);
  EXPECT_EQ(lines[0].rfind("Jerusalem (31.7833, 35.2333, Asia/Jerusalem): candles 40 minutes", 0),
            0u);
  EXPECT_EQ(lines[3], "March 2024");
  EXPECT_EQ(lines.size(), 5u + 31u);
  EXPECT_EQ(Row(r.out, "22/03/2024"),
            "22/03/2024 Fri  04:26  05:40  08:06  08:43  09:19  09:44  11:46  12:17  16:36  17:52  "
            "18:29  17:12     --     --");
  EXPECT_EQ(Row(r.out, "23/03/2024"),
            "23/03/2024 Sat  04:25  05:39  08:05  08:42  09:19  09:43  11:46  12:17  16:37  17:52  "
            "18:30     --  18:30     --");
  // Without numbers: today's month.
  EXPECT_EQ(Lines(Cli({"--times"}).out)[3], "March 2024");
}

TEST(TimesCli, CustomsOfThePlaceAndHavdalahMinutes) {
  const CliRun haifa = Cli({"--times", "--city=חיפה", "--havdalah=50", "3", "2024"});
  ASSERT_EQ(haifa.code, kDone) << haifa.err;
  EXPECT_EQ(
      Lines(haifa.out)[0].rfind("Haifa (32.8167, 34.9833, Asia/Jerusalem): candles 30 minutes "
                                "before sunset, havdalah 50 minutes after sunset",
                                0),
      0u);
}

TEST(TimesCli, JsonOneLineAMonthWithNullsForMissingTimes) {
  const CliRun r = Cli({"--times", "--json", "--place=69.65,18.96,Europe/Oslo", "2024"});
  ASSERT_EQ(r.code, kDone) << r.err;
  const auto lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 12u);
  const auto june = nlohmann::json::parse(lines[5]);
  EXPECT_EQ(june["month"], 6);
  EXPECT_EQ(june["place"]["zone"], "Europe/Oslo");
  EXPECT_TRUE(june["place"]["havdalahMinutes"].is_null());
  ASSERT_EQ(june["days"].size(), 30u);
  const auto& midsummer = june["days"][20];
  EXPECT_EQ(midsummer["date"], "2024-06-21");
  EXPECT_EQ(midsummer["utcOffset"], "+02:00");
  EXPECT_TRUE(midsummer["sunrise"].is_null());
  EXPECT_TRUE(midsummer["candles"].is_null());
  const auto march = nlohmann::json::parse(lines[2]);
  EXPECT_TRUE(march["days"][0]["sunrise"].is_string());
  for (const char* key :
       {"dawn", "sunrise", "shema_mga", "shema_gra", "prayer_mga", "prayer_gra", "midday", "mincha",
        "plag", "sunset", "nightfall", "candles", "havdalah", "chanukah"}) {
    EXPECT_TRUE(march["days"][0].contains(key)) << key;
  }
}

// The table's columns in order: the JSON key, the table's label and the day list's name.
constexpr std::tuple<const char*, const char*, const char*> kColumns[] = {
    {"dawn", "dawn", "עלות השחר"},
    {"sunrise", "rise", "זריחה"},
    {"shema_mga", "shemaM", "סוף זמן ק״ש (מג״א)"},
    {"shema_gra", "shemaG", "סוף זמן ק״ש (גר״א)"},
    {"prayer_mga", "tfilaM", "סוף זמן תפילה (מג״א)"},
    {"prayer_gra", "tfilaG", "סוף זמן תפילה (גר״א)"},
    {"midday", "midday", "חצות היום"},
    {"mincha", "mincha", "מנחה גדולה"},
    {"plag", "plag", "פלג המנחה"},
    {"sunset", "sunset", "שקיעה"},
    {"nightfall", "night", "צאת הכוכבים"},
    {"candles", "candle", "הדלקת נרות"},
    {"havdalah", "havdla", "הבדלה"},
    {"chanukah", "chanuk", "נרות חנוכה"}};

// The cells of a day's row of the table, by JSON key.
std::map<std::string, std::string> Cells(const std::string& row) {
  // Splits on white space, so the width of the columns does not matter.
  std::istringstream in(row);
  std::string date, weekday;
  in >> date >> weekday;
  std::map<std::string, std::string> cells;
  // The order of kColumns decides which cell gets which key, so it must follow the table's order.
  // A row that is empty or too short leaves empty strings, which match neither a time nor "--".
  for (const auto& [key, label, name] : kColumns) in >> cells[key];
  return cells;
}

// Minutes of the day of "hh:mm", and of the "hh:mm" within an ISO 8601 instant.
int MinuteOf(const std::string& hhmm) {
  return std::stoi(hhmm.substr(0, 2)) * 60 + std::stoi(hhmm.substr(3, 2));
}

// --day lists the times that --times gives the same day, with the table's rounding, only
// those the day has; a fast's beginning is the dawn of the day or the sunset of the day
// before, its end the nightfall.
TEST(TimesCli, TheDayListsTheTimesOfItsRowInTheMonthsTable) {
  const std::vector<std::string> jerusalem;
  const std::vector<std::string> haifa = {"--city=Haifa", "--havdalah=50"};
  const std::vector<std::string> svalbard = {"--place=78.22,15.65,Arctic/Longyearbyen"};
  enum Fast { kNone, kAtDawn, kAtSunsetBefore };
  const struct {
    const char* what;
    std::vector<std::string> place;
    int day, month, year;
    std::set<std::string> extra;  // the times beyond the day's eleven
    Fast fast;
    const char* offset;
  } cases[] = {
      {"a Friday", jerusalem, 22, 3, 2024, {"candles"}, kNone, "+02:00"},
      {"a Saturday", jerusalem, 23, 3, 2024, {"havdalah"}, kNone, "+02:00"},
      {"a Saturday in Haifa, havdalah after 50 minutes",
       haifa,
       23,
       3,
       2024,
       {"havdalah"},
       kNone,
       "+02:00"},
      {"a Friday of summer time", jerusalem, 5, 4, 2024, {"candles"}, kNone, "+03:00"},
      {"Yom Kippur on a Saturday",
       jerusalem,
       12,
       10,
       2024,
       {"havdalah", "fast_begins", "fast_ends"},
       kAtSunsetBefore,
       "+03:00"},
      {"the eve of Yom Kippur", jerusalem, 11, 10, 2024, {"candles"}, kNone, "+03:00"},
      {"Tisha B'Av",
       jerusalem,
       13,
       8,
       2024,
       {"fast_begins", "fast_ends"},
       kAtSunsetBefore,
       "+03:00"},
      {"Tisha B'Av moved to a Sunday",
       jerusalem,
       7,
       8,
       2022,
       {"fast_begins", "fast_ends"},
       kAtSunsetBefore,
       "+03:00"},
      {"Tisha B'Av 5785 moved to a Sunday",
       jerusalem,
       3,
       8,
       2025,
       {"fast_begins", "fast_ends"},
       kAtSunsetBefore,
       "+03:00"},
      {"17 Tammuz", jerusalem, 23, 7, 2024, {"fast_begins", "fast_ends"}, kAtDawn, "+03:00"},
      {"10 Tevet on a Friday",
       jerusalem,
       10,
       1,
       2025,
       {"candles", "fast_begins", "fast_ends"},
       kAtDawn,
       "+02:00"},
      {"the first Chanukah evening", jerusalem, 25, 12, 2024, {"chanukah"}, kNone, "+02:00"},
      {"a Chanukah Friday", jerusalem, 27, 12, 2024, {"candles", "chanukah"}, kNone, "+02:00"},
      {"a Chanukah Saturday", haifa, 28, 12, 2024, {"havdalah", "chanukah"}, kNone, "+02:00"},
      {"a Friday at 78 degrees north with no sunset",
       svalbard,
       21,
       6,
       2024,
       {"candles"},
       kNone,
       "+02:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string month = std::to_string(c.month), year = std::to_string(c.year);
    const std::string date = (c.day < 10 ? "0" : "") + std::to_string(c.day) + "/" +
                             (c.month < 10 ? "0" : "") + month + "/" + year;
    std::vector<std::string> tableArgs = {"--times"};
    tableArgs.insert(tableArgs.end(), c.place.begin(), c.place.end());
    tableArgs.insert(tableArgs.end(), {month, year});
    const CliRun table = Cli(tableArgs);
    ASSERT_EQ(table.code, kDone) << table.err;
    auto cells = Cells(Row(table.out, date));

    std::vector<std::string> dayArgs = {"--json", "--day=" + date};
    dayArgs.insert(dayArgs.end(), c.place.begin(), c.place.end());
    const CliRun day = Cli(dayArgs);
    ASSERT_EQ(day.code, kDone) << day.err;
    const auto times = nlohmann::json::parse(day.out)["times"];

    std::set<std::string> expected(c.extra);
    for (int i = 0; i < 11; ++i) expected.insert(std::get<0>(kColumns[i]));
    std::set<std::string> listed;
    for (const auto& [key, value] : times.items()) {
      if (key != "place" && key != "reasons") listed.insert(key);
    }
    EXPECT_EQ(listed, expected);

    // The cells the times of a fast must match.
    std::map<std::string, std::string> want = cells;
    if (c.fast == kAtDawn) want["fast_begins"] = cells["dawn"];
    if (c.fast == kAtSunsetBefore) {
      const std::string before = "0" + std::to_string(c.day - 1) + date.substr(2);
      want["fast_begins"] = Cells(Row(table.out, before.substr(before.size() - 10)))["sunset"];
    }
    want["fast_ends"] = cells["nightfall"];
    for (const std::string& key : listed) {
      SCOPED_TRACE(key);
      const auto& t = times[key];
      if (t.is_null()) {
        EXPECT_EQ(want[key], "--");
        EXPECT_TRUE(times["reasons"][key].is_string());
        continue;
      }
      EXPECT_EQ(t["local"], want[key]);
      // The instant to the second on the same clock: the minute shown is its own or the next.
      const std::string instant = t["instant"];
      ASSERT_EQ(instant.size(), 25u) << instant;
      // A fast begins on its own day at dawn, or on the day before at sunset.
      if (key == "fast_begins") {
        const std::string iso = instant.substr(0, 10);
        EXPECT_EQ(t["date"], iso);
        EXPECT_EQ(iso.substr(8, 2) == date.substr(0, 2), c.fast == kAtDawn) << iso;
      } else {
        EXPECT_FALSE(t.contains("date"));
      }
      EXPECT_EQ(instant.substr(19), c.offset);
      const int shift = MinuteOf(t["local"]) - MinuteOf(instant.substr(11, 5));
      EXPECT_TRUE(shift == 0 || (shift == 1 && instant.substr(17, 2) != "00")) << instant;
    }

    // The text lists the same times under their Hebrew names: "  זריחה: 06:40", or why the
    // sun gives none.
    dayArgs.erase(dayArgs.begin());
    const CliRun text = Cli(dayArgs);
    ASSERT_EQ(text.code, kDone) << text.err;
    std::map<std::string, std::string> byName;
    for (const std::string& line : Lines(text.out)) {
      const std::size_t colon = line.find(": ");
      if (line.rfind("  ", 0) == 0 && colon != std::string::npos)
        byName[line.substr(2, colon - 2)] = line.substr(colon + 2);
    }
    for (const auto& [key, label, name] : kColumns) {
      if (!listed.count(key)) continue;
      if (cells[key] == "--") {
        EXPECT_EQ(byName[name].rfind("השמש ", 0), 0u) << name << ": " << byName[name];
      } else {
        EXPECT_EQ(byName[name], cells[key]) << name;
      }
    }
    if (c.fast != kNone) {
      // The evening before is named: Tisha B'Av moved to a Sunday begins after Shabbat.
      const bool afterShabbat = std::string_view(c.what).ends_with("moved to a Sunday");
      const std::string evening = c.fast == kAtDawn ? ""
                                  : afterShabbat    ? " (במוצאי שבת)"
                                                    : " (בערב הקודם)";
      EXPECT_EQ(byName["תחילת הצום"], want["fast_begins"] + evening);
      EXPECT_EQ(byName["סוף הצום"], want["fast_ends"]);
    }
  }
}

// One whole day in full, the times last: Yom Kippur on Shabbat, with its havdalah and the
// fast from the sunset before.
// The place decides whose days a day and the candles' calendar give: a city, or a place on
// Asia/Jerusalem's clock, Israel's; any other place the diaspora's; --israel and --diaspora
// decide over it. 25/10/2024 is Isru Chag in Israel and Simchat Torah outside it.
TEST(TimesCli, ThePlaceDecidesWhoseDaysUnlessAsked) {
  const std::string newYork = "--place=40.71,-74.01,America/New_York";
  struct Case {
    std::vector<std::string> args;
    bool diaspora;
  };
  const Case cases[] = {
      {{"--day", "25/10/2024"}, false},
      {{"--day", "25/10/2024", "--city=חיפה"}, false},
      {{"--day", "25/10/2024", "--city=Eilat", "--diaspora"}, true},
      {{"--day", "25/10/2024", "--place=31.78,35.22,Asia/Jerusalem"}, false},
      {{"--day", "25/10/2024", "--place=32.08,34.78,Asia/Tel_Aviv"}, false},
      {{"--day", "25/10/2024", newYork}, true},
      {{"--day", "25/10/2024", "--place=51.5,-0.13,Europe/London"}, true},
      {{"--day", "25/10/2024", newYork, "--israel"}, false},
      {{"--day", "25/10/2024", "--json", newYork}, true},
  };
  for (const Case& c : cases) {
    std::string joined;
    for (const auto& a : c.args) joined += a + " ";
    const CliRun r = Cli(c.args);
    ASSERT_EQ(r.code, kDone) << joined << r.err;
    const bool json = r.out.starts_with("{");
    const std::string note = json ? (c.diaspora ? R"("diaspora":true,"note":"תשרי\nשמחת תורה")"
                                                : R"("diaspora":false,"note":"תשרי\nאסרו חג")")
                                  : (c.diaspora ? "ימי חוץ לארץ\nתשרי · שמחת תורה\n"
                                                : "ימי ארץ ישראל\nתשרי · אסרו חג\n");
    EXPECT_NE(r.out.find(note), std::string::npos) << joined << "\n" << r.out;
  }
  // An unusable place is still refused where its times are asked for, in one line.
  const CliRun bad = Cli({"--day", "25/10/2024", "--place=40.71,-74.01,Nowhere/City"});
  EXPECT_EQ(bad.code, kRefused);
  EXPECT_EQ(std::count(bad.err.begin(), bad.err.end(), '\n'), 1) << bad.err;
}

TEST(TimesCli, TheDayInFullWithItsTimes) {
  const CliRun r = Cli({"--day", "12/10/2024"});
  ASSERT_EQ(r.code, kDone) << r.err;
  const std::string path = LUACH_GOLDEN_DIR "/day-2024-10-12.txt";
  if (std::getenv("LUACH_UPDATE_GOLDEN")) std::ofstream(path, std::ios::binary) << r.out;
  std::ifstream file(path, std::ios::binary);
  ASSERT_TRUE(file) << path;
  const std::string golden((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
  EXPECT_EQ(r.out, golden);
}

}  // namespace
}  // namespace luach
