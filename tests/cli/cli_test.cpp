#include "cli/cli.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

namespace luach {
namespace {

using namespace std::chrono;

struct CliRun {
  int code;
  std::string out, err;
};

CliRun Cli(std::vector<std::string> args) {
  std::ostringstream out, err;
  const int code = RunCli(args, out, err, FixedClock(sys_days(year(2006) / 11 / 30)));
  return {code, out.str(), err.str()};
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
      {"--today", "1/1/1500"},
      {"--years", "0", "2006"},
      {"2230", "--years", "3"},
      {"11", "2006", "--years", "2"},
      {"--years", "2"},
      {"--years", "x", "2006"},
      {"--in-force"},
      {"--in-force", "1600", "11", "2006"},
      {"--in-force", "2006", "2006"},
      {"--json", "--json", "--bogus"},
      {"2006.5"},
      {"1e3"},
      {"99999999999999999999"},
  };
  for (const auto& args : cases) {
    const CliRun r = Cli(args);
    std::string joined;
    for (const auto& a : args) joined += a + " ";
    EXPECT_EQ(r.code, 2) << joined;
    EXPECT_EQ(r.out, "") << joined;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << joined;
    EXPECT_EQ(r.err.rfind("luach-cli: ", 0), 0u) << joined;
  }
}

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
  EXPECT_EQ(blank, nlohmann::json::parse(R"({"day":"","hebrew_day":"","note":"","bold":false,
      "day_color":"#ffffff","hebrew_day_color":"#ffffff","note_color":"#ffffff"})"));
  const auto& first = j["cells"][3];  // Wednesday 1 November, 10 Heshvan
  EXPECT_EQ(first["day"], "1");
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
  const CliRun r = Cli({"10", "2006", "--today", "1/1/2000"});
  ASSERT_EQ(r.code, 0);
  EXPECT_NE(r.out.find("13/10/2006 תשרי · חול המועד · הושענה רבא\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("23/10/2006  ר'ח חשון\n"), std::string::npos);
  EXPECT_EQ(r.out.find("16/10/2006"), std::string::npos);  // only its month name
  EXPECT_EQ(r.out.rfind("10 / 2006   התשסז\n", 0), 0u);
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

#ifndef _WIN32  // POSIX shell and exit status; the Windows program is run by make test-windows
TEST(LuachCli, TheProgramItself) {
  const std::string cmd = std::string(LUACH_CLI) + " 13 2006 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  char buf[64];
  EXPECT_EQ(fread(buf, 1, sizeof buf, p), 0u);
  const int status = pclose(p);
  EXPECT_EQ(WEXITSTATUS(status), 2);
}
#endif

}  // namespace
}  // namespace luach
