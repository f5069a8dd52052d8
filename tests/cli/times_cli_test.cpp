// SPDX-License-Identifier: GPL-3.0-or-later
// luach-cli --times: the place options, their refusals, the table and its JSON.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace luach {
namespace {

using namespace std::chrono;

struct CliRun {
  int code;
  std::string out, err;
};

CliRun Cli(std::vector<std::string> args) {
  std::ostringstream out, err;
  const int code = RunCli(args, out, err, FixedClock(sys_days(year(2024) / 3 / 22)));
  return {code, out.str(), err.str()};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The row of a day in the text table.
std::string Row(const std::string& text, const std::string& date) {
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
      {{"--times", "--city=Jerusalm"}, "unknown city 'Jerusalm' (nearest: Jerusalem, Arad, Bat Yam)"},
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
      {{"--ics", "--with=candels", "2024"}, "--with takes candles, portion, omer, molad, dates, not 'candels'"},
      {{"--ics", "--with=candles,", "2024"}, "--with takes candles, portion, omer, molad, dates, not ''"},
      {{"--ics", "--with=", "2024"}, "--with takes candles, portion, omer, molad, dates, not ''"},
      {{"--ics", "--with=candles,\x1b[2J"}, "--with takes candles, portion, omer, molad, dates, not '\\x1b[2J'"},
      {{"--with=candles", "2024"}, "--with goes with --ics"},
      {{"--json", "--with=candles", "2024"}, "--with goes with --ics"},
      {{"--ics", "--with=candles", "--city=Hifa"}, "unknown city 'Hifa' (nearest: Haifa, Eilat, Safed)"},
      {{"--ics", "--with=candles", "--place=31,35,Asia/Atlantis"}, "unknown time zone 'Asia/Atlantis'"},
      {{"--ics", "--with=candles", "--havdalah=181"}, "--havdalah needs minutes from 0 to 180"},
      {{"--times", "--havdalah=500"}, "--havdalah needs minutes from 0 to 180"},
      {{"--times", "--havdalah=-1"}, "--havdalah needs minutes from 0 to 180"},
      {{"--times", "--havdalah=x"}, "--havdalah needs a whole number, not 'x'"},
      {{"--times", "--ics"}, "--times and --ics exclude each other"},
      {{"--times", "--in-force=2024", "3", "2024"}, "--in-force goes with the month grid, not --times"},
      {{"--times", "--years=3", "2024"}, "--years goes with the month grid, not --times"},
      {{"--times", "13", "2024"}, "months run from 1 to 12"},
      {{"--times", "1", "1500"}, "months run from September 1601 to August 2231"},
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

// The rows of a Friday and a Saturday: candles 40 minutes before sunset and havdalah at
// nightfall, the latest times rounded down and the rest up.
TEST(TimesCli, TheMonthAsATableInJerusalemByDefault) {
  const CliRun r = Cli({"--times", "3", "2024"});
  ASSERT_EQ(r.code, kDone) << r.err;
  const auto lines = Lines(r.out);
  EXPECT_EQ(lines[0].rfind("Jerusalem (31.7833, 35.2333, Asia/Jerusalem): candles 40 minutes", 0), 0u);
  EXPECT_EQ(lines[3], "March 2024");
  EXPECT_EQ(lines.size(), 5u + 31u);
  EXPECT_EQ(Row(r.out, "22/03/2024"),
            "22/03/2024 Fri  04:26  05:40  08:06  08:43  09:19  09:44  11:46  12:17  16:36  17:52  18:29  17:12     --     --");
  EXPECT_EQ(Row(r.out, "23/03/2024"),
            "23/03/2024 Sat  04:25  05:39  08:05  08:42  09:19  09:43  11:46  12:17  16:37  17:52  18:30     --  18:30     --");
  // Without numbers: today's month.
  EXPECT_EQ(Lines(Cli({"--times"}).out)[3], "March 2024");
}

TEST(TimesCli, CustomsOfThePlaceAndHavdalahMinutes) {
  const CliRun haifa = Cli({"--times", "--city=חיפה", "--havdalah=50", "3", "2024"});
  ASSERT_EQ(haifa.code, kDone) << haifa.err;
  EXPECT_EQ(Lines(haifa.out)[0].rfind("Haifa (32.8167, 34.9833, Asia/Jerusalem): candles 30 minutes "
                                      "before sunset, havdalah 50 minutes after sunset", 0), 0u);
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
  for (const char* key : {"dawn", "sunrise", "shema_mga", "shema_gra", "prayer_mga", "prayer_gra",
                          "midday", "mincha", "plag", "sunset", "nightfall", "candles", "havdalah",
                          "chanukah"}) {
    EXPECT_TRUE(march["days"][0].contains(key)) << key;
  }
}

}  // namespace
}  // namespace luach
