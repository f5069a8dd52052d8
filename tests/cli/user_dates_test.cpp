// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/user_dates.h"

#include <fstream>
#include <sstream>

#include "cli/cli.h"

#include "anniversaries/dates_file.h"
#include "anniversaries/dates_store.h"
#include "support/temp_folder.h"
#include "support/ymd.h"

namespace luach {
namespace {

// The other tests of luach-cli must not show the dates of whoever runs them.
class NoUserDates : public ::testing::Environment {
 public:
  void SetUp() override { ::setenv("XDG_DATA_HOME", "/nonexistent/luach-tests", 1); }
};
const auto* const kNoUserDates = ::testing::AddGlobalTestEnvironment(new NoUserDates);

struct CliResult {
  int code;
  std::string out, err;
};
CliResult Cli(std::vector<std::string> args) {
  std::ostringstream out, err;
#ifdef LUACH_ICS_MODULE
  const int code = RunCli(args, out, err, FixedClock(Ymd(2025, 12, 1)), {}, LUACH_ICS_MODULE);
#else
  const int code = RunCli(args, out, err, FixedClock(Ymd(2025, 12, 1)));
#endif
  return {code, out.str(), err.str()};
}

class UserDatesCli : public TempFolder {
 protected:
  void SetUp() override {
    TempFolder::SetUp();
    if (const char* d = std::getenv("XDG_DATA_HOME")) oldData_ = d;
    ::setenv("XDG_DATA_HOME", dir_.c_str(), 1);
  }
  void TearDown() override {
    if (oldData_) ::setenv("XDG_DATA_HOME", oldData_->c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
    TempFolder::TearDown();
  }
  std::string Own() const { return dir_ + "/luach/dates.json"; }
  std::optional<std::string> oldData_;
};

UserDate Father() {
  UserDate u;
  u.id = "0123456789abcdef0123456789abcdef";
  u.name = "אבא";
  u.kind = DateKind::kYahrzeit;
  u.origin = GregorianOrigin{Ymd(1990, 12, 15), false};
  return u;
}

TEST_F(UserDatesCli, TheLinesOfAMonth) {
  UserDate mother = Father();
  mother.id[0] = '1';
  mother.name = "Mother";
  mother.origin = GregorianOrigin{Ymd(1990, 12, 15), true};
  const AnniversaryCalendar dates({Father(), mother});
  TextStyle plain;
  TextBuffer out;
  WriteDateLines(plain, dates, Ymd(2025, 12, 1), Ymd(2025, 12, 31), out);
  EXPECT_EQ(fmt::to_string(out),
            "18/12/2025 יום השנה ה־35 לפטירת אבא\n"
            "19/12/2025 יום השנה ה־35 לפטירת Mother\n");
}

TEST_F(UserDatesCli, WhereTheDatesComeFrom) {
  std::string notice;
  // No file yet: no dates, nothing said, nothing made.
  auto r = ReadUserDates(std::nullopt, notice);
  ASSERT_TRUE(std::holds_alternative<AnniversaryCalendar>(r));
  EXPECT_TRUE(std::get<AnniversaryCalendar>(r).dates().empty());
  EXPECT_EQ(notice, "");
  // The user's own file.
  DatesStore store(Own());
  ASSERT_EQ(store.Add(Father()), std::nullopt);
  r = ReadUserDates(std::nullopt, notice);
  EXPECT_EQ(std::get<AnniversaryCalendar>(r).dates(), std::vector<UserDate>{Father()});
  // Broken: shown without dates, said in one line, left where it is.
  std::ofstream(Own()) << "{";
  r = ReadUserDates(std::nullopt, notice);
  EXPECT_TRUE(std::get<AnniversaryCalendar>(r).dates().empty());
  EXPECT_EQ(notice, "the dates in " + Own() + " are not shown: not JSON: Missing a name for object member. at byte 1");
  std::ifstream in(Own());
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{");
  // A named file must be there and read.
  notice.clear();
  r = ReadUserDates(dir_ + "/none.json", notice);
  ASSERT_TRUE(std::holds_alternative<DatesRefusal>(r));
  EXPECT_EQ(std::get<DatesRefusal>(r).message,
            "cannot read the dates in " + dir_ + "/none.json: No such file or directory");
  r = ReadUserDates(Own(), notice);
  ASSERT_TRUE(std::holds_alternative<DatesRefusal>(r));
  EXPECT_EQ(std::get<DatesRefusal>(r).message,
            "cannot read the dates in " + Own() + ": not JSON: Missing a name for object member. at byte 1");
}

TEST_F(UserDatesCli, ImportsHebcalsFile) {
  const std::string from = dir_ + "/yahrzeits";
  std::ofstream(from) << "12 15 1990 אבא\n3 1 1991 אמא\n";
  std::string done;
  EXPECT_EQ(ImportYahrzeits(from, std::nullopt, done), std::nullopt);
  EXPECT_EQ(done, "2 yahrzeits added to " + Own());
  const DatesRead r = PeekDates(Own());
  ASSERT_EQ(r.dates.size(), 2u);
  EXPECT_EQ(r.dates[1].name, "אמא");
  std::ofstream(from) << "12 15 1990 x\nnonsense\n";
  EXPECT_EQ(ImportYahrzeits(from, std::nullopt, done), from + ": line 2: not \"month day year text\"");
  EXPECT_EQ(PeekDates(Own()).dates.size(), 2u);
  EXPECT_EQ(ImportYahrzeits(dir_ + "/none", std::nullopt, done),
            "cannot read " + dir_ + "/none: No such file or directory");
}

TEST_F(UserDatesCli, TheMonthsTextListsThem) {
  DatesStore store(Own());
  ASSERT_EQ(store.Add(Father()), std::nullopt);
  const CliResult r = Cli({"12", "2025", "--color=never"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "");
  // After the month's notes, before the blank line that ends it.
  EXPECT_NE(r.out.find("‎30/12/2025 טבת · צום עשרה בטבת‎\n‎18/12/2025 יום השנה ה־35 לפטירת אבא‎\n\n"),
            std::string::npos)
      << r.out;
  // Not in the other months, nor twice.
  const CliResult year = Cli({"2025", "--color=never"});
  EXPECT_EQ(year.out.find("לפטירת"), year.out.rfind("לפטירת"));
  // Another file by name; without dates the month is as it always was.
  const std::string other = Path("other.json");
  Put(other, WriteDatesFile({}));
  const CliResult none = Cli({"12", "2025", "--color=never", "--dates", other});
  EXPECT_EQ(none.out.find("לפטירת"), std::string::npos);
  ::setenv("XDG_DATA_HOME", "/nonexistent/luach-tests", 1);
  EXPECT_EQ(Cli({"12", "2025", "--color=never"}).out, none.out);
}

TEST_F(UserDatesCli, RefusalsAndNotices) {
  struct { std::vector<std::string> args; int code; std::string err; } cases[] = {
      {{"--dates", dir_ + "/none.json"}, 2,
       "luach-cli: cannot read the dates in " + dir_ + "/none.json: No such file or directory\n"},
      {{"--dates="}, 2, "luach-cli: --dates needs a file name\n"},
      {{"--import-yahrzeits", "x", "2025"}, 2, "luach-cli: --import-yahrzeits goes with --dates alone\nTry 'luach-cli --help'.\n"},
      {{"--export-yahrzeits", "--json"}, 2, "luach-cli: --export-yahrzeits goes with --dates alone\nTry 'luach-cli --help'.\n"},
      {{"--import-yahrzeits", dir_ + "/none"}, 1,
       "luach-cli: cannot read " + dir_ + "/none: No such file or directory\n"},
  };
  for (const auto& c : cases) {
    const CliResult r = Cli(c.args);
    EXPECT_EQ(r.code, c.code) << c.args[0];
    EXPECT_EQ(r.err, c.err) << c.args[0];
    EXPECT_EQ(r.out, "") << c.args[0];
  }
  // The user's own file broken: the month all the same, and one line about the file.
  ::mkdir((dir_ + "/luach").c_str(), 0700);
  Put(Own(), "[");
  const CliResult r = Cli({"12", "2025"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "luach-cli: the dates in " + Own() +
                       " are not shown: not JSON: Invalid value. at byte 1\n");
  EXPECT_NE(r.out.find("12 / 2025"), std::string::npos);
  EXPECT_EQ(Contents(Own()), "[");
}

#ifdef LUACH_ICS_MODULE
TEST_F(UserDatesCli, TheNextTenYearsAsEvents) {
  DatesStore store(Own());
  ASSERT_EQ(store.Add(Father()), std::nullopt);
  UserDate twice = Father();
  twice.id[0] = 'f';
  twice.name = "דנה";
  twice.kind = DateKind::kBirthday;
  twice.origin = HebrewDate{5783, HebMonth::Adar, 10};
  twice.adar = AdarRule::kBoth;
  ASSERT_EQ(store.Add(twice), std::nullopt);
  const CliResult r = Cli({"--ics", "--with=dates"});
  ASSERT_EQ(r.code, 0) << r.err;
  // From December 2025 to November 2035: the yahrzeit every year, the birthday in both
  // Adars of the four leap years 5787, 5790, 5793 and 5795.
  auto count = [&](const std::string& what) {
    std::size_t n = 0;
    for (size_t at = r.out.find(what); at != std::string::npos; at = r.out.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("SUMMARY:יום השנה ה־"), 10u);
  EXPECT_EQ(count("SUMMARY:דנה: יום הולדת"), 10u + 4u);
  EXPECT_NE(r.out.find("UID:0123456789abcdef0123456789abcdef-20251218@luach\r\n"
                       "DTSTAMP:20251201T000000Z\r\n"
                       "DTSTART;VALUE=DATE:20251218\r\n"
                       "DTEND;VALUE=DATE:20251219\r\n"
                       "SUMMARY:יום השנה ה־35 לפטירת אבא\r\n"
                       "DESCRIPTION:כ״ח בכסלו תשפ״ו\r\n"
                       "CATEGORIES:יום השנה לפטירה\r\n"),
            std::string::npos)
      << r.out.substr(0, 2000);
  // The notes of the same months are there too, and the calendar ends as it should.
  EXPECT_NE(r.out.find("SUMMARY:צום עשרה בטבת"), std::string::npos);
  EXPECT_EQ(r.out.substr(r.out.size() - 15), "END:VCALENDAR\r\n");
  // The same UIDs in every run: a phone that imports the file again replaces the events.
  EXPECT_EQ(Cli({"--ics", "--with=dates"}).out, r.out);
  // --years, a year named, and what --with refuses.
  const std::string two = Cli({"--ics", "--with=dates", "--years=2"}).out;
  EXPECT_NE(two.find("-20261208@luach"), std::string::npos);
  EXPECT_EQ(two.find("-20271"), std::string::npos);  // 28 Kislev 5788 is in 2027, past the two years
  const std::string year = Cli({"--ics", "--with=dates", "2026"}).out;
  EXPECT_NE(year.find("UID:0123456789abcdef0123456789abcdef-20261208@luach"), std::string::npos);
  EXPECT_EQ(year.find("-20251218@luach"), std::string::npos);
  EXPECT_EQ(Cli({"--with=dates", "2026"}).err, "luach-cli: --with goes with --ics\nTry 'luach-cli --help'.\n");
  EXPECT_EQ(Cli({"--ics", "--with=birthdays"}).err,
            "luach-cli: --with takes candles, portion, omer, molad, dates, not 'birthdays'\n");
}
#endif

TEST_F(UserDatesCli, HebcalsFileInAndOut) {
  const std::string from = Path("yahrzeits");
  Put(from, "12 15 1990 אבא\n");
  CliResult r = Cli({"--import-yahrzeits", from});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "luach-cli: 1 yahrzeits added to " + Own() + "\n");
  DatesStore store(Own());
  store.Load();
  UserDate birthday = Father();
  birthday.kind = DateKind::kBirthday;
  ASSERT_EQ(store.Add(birthday), std::nullopt);
  r = Cli({"--export-yahrzeits"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "12 15 1990 אבא\n");
  EXPECT_EQ(r.err, "luach-cli: 1 birthdays and other anniversaries left out: hebcal's file holds yahrzeits only\n");
}

}  // namespace
}  // namespace luach
