// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/user_dates.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "anniversaries/dates_file.h"
#include "anniversaries/dates_store.h"
#include "anniversaries/store_fixture.h"
#include "cli/cli.h"
#include "support/temp_folder.h"
#include "support/user_dates.h"
#include "support/ymd.h"

namespace luach {
namespace {

// The other tests of luach-cli must not show the dates of whoever runs them.
class NoUserDates : public ::testing::Environment {
 public:
  // GoogleTest runs this once, ahead of the first test. A test that sets no data folder of its own
  // then looks under a path where no dates file is expected, which counts as having no dates. The
  // final 1 lets the call overwrite a value inherited from the shell.
  void SetUp() override { ::setenv("XDG_DATA_HOME", "/nonexistent/luach-tests", 1); }
};
// The variable exists so that the registration happens during static initialisation, before the
// tests are run. GoogleTest takes ownership of the environment and deletes it, so nothing here
// may.
const auto* const kNoUserDates = ::testing::AddGlobalTestEnvironment(new NoUserDates);

// The two streams are kept apart so that a test can tell the calendar itself from the notices and
// refusals, which belong on the error stream.
struct CliResult {
  int code;
  std::string out, err;
};
// Runs the command line inside the test process, on the environment as it stands at the call, so a
// test may change XDG_DATA_HOME between two runs. The clock stands at 1 December 2025: the spans
// and the DTSTAMP values expected below all count from that day.
CliResult Cli(std::vector<std::string> args) {
  std::ostringstream out, err;
#ifdef LUACH_ICS_MODULE
  // The path of the calendar module comes from the build. Without it the tests of --ics are not
  // compiled either.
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
    if (oldData_)
      ::setenv("XDG_DATA_HOME", oldData_->c_str(), 1);
    else
      ::unsetenv("XDG_DATA_HOME");
    TempFolder::TearDown();
  }
  std::string Own() const { return dir_ + "/luach/dates.json"; }
  std::optional<std::string> oldData_;
};

UserDate Father() {
  return Yahrzeit("אבא").On(Ymd(1990, 12, 15)).Id("0123456789abcdef0123456789abcdef");
}

// Born on 28 Kislev 5773 (12 December 2012), a bar mitzvah on 28 Kislev 5786, 18 December
// 2025, the day of the yahrzeit; born on 5 Tevet 5774, a bat mitzvah on 5 Tevet 5786,
// 25 December 2025.
UserDate Son() {
  return Birthday("יוסי").On(Ymd(2012, 12, 12)).Bar().Id("1123456789abcdef0123456789abcdef");
}
UserDate Daughter() {
  return Birthday("דנה")
      .On(HebrewDate{5774, HebMonth::Tevet, 5})
      .Bat()
      .Id("2123456789abcdef0123456789abcdef");
}

// Calls the line writer directly, without the command line around it. The expected lines hold just
// the date and the text, while the month's text printed through Cli puts a left-to-right mark at
// both ends of each line.
TEST_F(UserDatesCli, TheLinesOfAMonth) {
  UserDate mother = Father();
  // A different id makes this a second date and not the same one again.
  mother.id[0] = '1';
  mother.name = "Mother";
  // The same civil day, but after sunset, when the next Hebrew day has begun: 29 Kislev instead of
  // 28, so the line moves from 18 to 19 December.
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
  EXPECT_EQ(notice, "the dates in " + Own() +
                        " are not shown: not JSON: Missing a name for object member. at byte 1");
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
            "cannot read the dates in " + Own() +
                ": not JSON: Missing a name for object member. at byte 1");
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
  EXPECT_EQ(ImportYahrzeits(from, std::nullopt, done),
            from + ": line 2: not \"month day year text\"");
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
  const std::string lines =
      "‎30/12/2025 טבת · צום עשרה בטבת‎\n"
      "‎18/12/2025 יום השנה ה־35 לפטירת אבא‎\n\n";
  EXPECT_NE(r.out.find(lines), std::string::npos) << r.out;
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

TEST_F(UserDatesCli, TheDayAndTheJsonItemsListThem) {
  DatesStore store(Own());
  ASSERT_EQ(store.Add(Father()), std::nullopt);
  // The object is compared as text, so the order of its fields counts as well as their values.
  const std::string item =
      R"({"kind":"user-date","id":"0123456789abcdef0123456789abcdef","name":"יום השנה ה־35 לפטירת אבא",)"
      R"("in_grid":false,"diaspora":false,"date_kind":"yahrzeit","number":35,"mitzvah":null})";
  const CliResult day = Cli({"--day", "18/12/2025"});
  EXPECT_EQ(day.code, 0) << day.err;
  EXPECT_NE(day.out.find("\n  יום השנה ה־35 לפטירת אבא\n"), std::string::npos) << day.out;
  const CliResult dayJson = Cli({"--day", "18/12/2025", "--json"});
  EXPECT_NE(dayJson.out.find(item), std::string::npos) << dayJson.out;
  // The month's JSON has it in its day's cell, the 18th, and in no other.
  const CliResult month = Cli({"12", "2025", "--json"});
  EXPECT_EQ(month.code, 0) << month.err;
  const auto at = month.out.find(item);
  ASSERT_NE(at, std::string::npos) << month.out;
  // The search starts behind the item just found, so it would catch a second one in any later
  // cell.
  EXPECT_EQ(month.out.find("user-date", at + item.size()), std::string::npos);
  // Searching backwards from the item gives the nearest cell opening before it, which is the cell
  // that holds it.
  const auto cellStart = month.out.rfind("{\"date\":", at);
  ASSERT_NE(cellStart, std::string::npos);
  // 20 characters are the 8 of the key with its brace and colon and the 12 of the quoted date.
  EXPECT_EQ(month.out.substr(cellStart, 20), "{\"date\":\"2025-12-18\"");
  // Another day lists none.
  EXPECT_EQ(Cli({"--day", "17/12/2025", "--json"}).out.find("user-date"), std::string::npos);
}

// A name typed with direction controls (an override that would turn the rest of the line
// backwards, an isolate closed early) is shown without them in the day's text and JSON, the
// month's text and the calendar's SUMMARY; the dates file keeps it as typed.
TEST_F(UserDatesCli, ANamesDirectionControlsAreNotShown) {
  UserDate father = Father();
  father.name = "\u202Eאבא\u2069 \u2066Abba\u200F";
  DatesStore store(Own());
  ASSERT_EQ(store.Add(father), std::nullopt);
  const std::string shown = "יום השנה ה־35 לפטירת אבא Abba";
  const CliResult day = Cli({"--day", "18/12/2025"});
  EXPECT_EQ(day.code, 0) << day.err;
  EXPECT_NE(day.out.find("\n  " + shown + "\n"), std::string::npos) << day.out;
  const CliResult json = Cli({"--day", "18/12/2025", "--json"});
  EXPECT_NE(json.out.find("\"name\":\"" + shown + "\""), std::string::npos) << json.out;
  const CliResult month = Cli({"12", "2025", "--color=never"});
  EXPECT_NE(month.out.find("18/12/2025 " + shown + "\u200E\n"), std::string::npos) << month.out;
  const CliResult ics = Cli({"--ics", "--with=dates", "--years=1"});
  ASSERT_EQ(ics.code, 0) << ics.err;
  EXPECT_NE(ics.out.find("SUMMARY:" + shown + "\r\n"), std::string::npos) << ics.out;
  for (const std::string& out : {day.out, json.out, month.out, ics.out}) {
    for (const char* control : {"\u202E", "\u2066", "\u2069", "\u200F"}) {
      EXPECT_EQ(out.find(control), std::string::npos) << out;
    }
  }
  std::ifstream file(Own());
  const std::string kept((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_NE(kept.find("\u202Eאבא\u2069 \u2066Abba\u200F"), std::string::npos) << kept;
}

// The bar and bat mitzvahs on their days, beside the birthdays: in the month's text, the
// day's text and JSON, and the month's JSON.
TEST_F(UserDatesCli, TheBarAndBatMitzvahOnTheirDays) {
  DatesStore store(Own());
  ASSERT_EQ(store.AddAll({Father(), Son(), Daughter()}), std::nullopt);
  const CliResult month = Cli({"12", "2025", "--color=never"});
  EXPECT_EQ(month.code, 0) << month.err;
  EXPECT_NE(month.out.find("\u200e18/12/2025 יום השנה ה־35 לפטירת אבא\u200e\n"
                           "\u200e18/12/2025 יוסי: יום הולדת 13\u200e\n"
                           "\u200e18/12/2025 בר המצווה של יוסי\u200e\n"
                           "\u200e25/12/2025 דנה: יום הולדת 12\u200e\n"
                           "\u200e25/12/2025 בת המצווה של דנה\u200e\n\n"),
            std::string::npos)
      << month.out;
  // Once in a life: not in the month a year on.
  EXPECT_EQ(Cli({"12", "2026", "--color=never"}).out.find("המצווה"), std::string::npos);

  const CliResult day = Cli({"--day", "18/12/2025"});
  EXPECT_NE(
      day.out.find("\n  יום השנה ה־35 לפטירת אבא\n  יוסי: יום הולדת 13\n  בר המצווה של יוסי\n"),
      std::string::npos)
      << day.out;
  const std::string birthday =
      R"({"kind":"user-date","id":"1123456789abcdef0123456789abcdef","name":"יוסי: יום הולדת 13",)"
      R"("in_grid":false,"diaspora":false,"date_kind":"birthday","number":13,"mitzvah":null})";
  const std::string bar =
      R"({"kind":"user-date","id":"1123456789abcdef0123456789abcdef","name":"בר המצווה של יוסי",)"
      R"("in_grid":false,"diaspora":false,"date_kind":"birthday","number":13,"mitzvah":"bar"})";
  const std::string bat =
      R"({"kind":"user-date","id":"2123456789abcdef0123456789abcdef","name":"בת המצווה של דנה",)"
      R"("in_grid":false,"diaspora":false,"date_kind":"birthday","number":12,"mitzvah":"bat"})";
  const CliResult dayJson = Cli({"--day", "18/12/2025", "--json"});
  EXPECT_NE(dayJson.out.find(birthday + "," + bar + "]"), std::string::npos) << dayJson.out;
  const CliResult monthJson = Cli({"12", "2025", "--json"});
  EXPECT_NE(monthJson.out.find(birthday + "," + bar + "]"), std::string::npos) << monthJson.out;
  const auto at = monthJson.out.find(bat);
  ASSERT_NE(at, std::string::npos) << monthJson.out;
  EXPECT_EQ(monthJson.out.substr(monthJson.out.rfind("{\"date\":", at), 20),
            "{\"date\":\"2025-12-25\"");
  EXPECT_EQ(monthJson.out.find("\"mitzvah\":\"bar\""), monthJson.out.rfind("\"mitzvah\":\"bar\""));
}

TEST_F(UserDatesCli, RefusalsAndNotices) {
  struct {
    std::vector<std::string> args;
    int code;
    std::string err;
  } cases[] = {
      {{"--dates", dir_ + "/none.json"},
       2,
       "luach-cli: cannot read the dates in " + dir_ + "/none.json: No such file or directory\n"},
      {{"--dates="}, 2, "luach-cli: --dates needs a file name\n"},
      {{"--import-yahrzeits", "x", "2025"},
       2,
       "luach-cli: --import-yahrzeits goes with --dates alone\nTry 'luach-cli --help'.\n"},
      {{"--export-yahrzeits", "--json"},
       2,
       "luach-cli: --export-yahrzeits goes with --dates alone\nTry 'luach-cli --help'.\n"},
      {{"--import-yahrzeits", dir_ + "/none"},
       1,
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

// An import over a dates file that cannot be read now is refused in one line, exit 1, and
// the file stays as it was: never moved aside, never replaced by the import alone. For
// real, the file's permissions taken away from the user who runs luach-cli (root reads
// anything, so a root run imports as the user "nobody"); and through the store's file
// system, an I/O error.
TEST_F(UserDatesCli, AnImportOverAFileThatCannotBeReadIsRefused) {
  const std::string from = Path("yahrzeits");
  Put(from, "12 15 1990 אבא\n");
  DatesStore store(Own());
  ASSERT_EQ(store.Add(Father()), std::nullopt);
  const std::string before = Contents(Own());
  auto names = [&] {
    std::vector<std::string> n;
    for (const auto& e : std::filesystem::directory_iterator(dir_ + "/luach"))
      n.push_back(e.path().filename().string());
    std::sort(n.begin(), n.end());
    return n;
  };
  const std::vector<std::string> kept = names();

  const std::string said = InChild([&] {
    if (::geteuid() == 0) {
      if (std::system(("chown -R 65534:65534 " + dir_).c_str()) != 0 || ::setgid(65534) != 0 ||
          ::setuid(65534) != 0)
        return std::string("no other user");
    }
    ::chmod(Own().c_str(), 0);
    const CliResult r = Cli({"--import-yahrzeits", from});
    ::chmod(Own().c_str(), 0600);
    return std::to_string(r.code) + " " + r.err;
  });
  if (said == "no other user") GTEST_SKIP() << "no user but root to take a permission from";
  EXPECT_EQ(said, "1 luach-cli: " + Own() +
                      " cannot be read now (Permission denied); nothing was changed\n");
  EXPECT_EQ(Contents(Own()), before);
  EXPECT_EQ(names(), kept);

  DatesFiles failing;
  failing.read = [](const std::string&, std::size_t) { return FailedRead(EIO); };
  std::string done;
  EXPECT_EQ(ImportYahrzeits(from, std::nullopt, done, failing),
            Own() + " cannot be read now (Input/output error); nothing was changed");
  EXPECT_EQ(Contents(Own()), before);
  EXPECT_EQ(names(), kept);
}

// A folder in the dates file's place, and an import that would make the file longer than
// any program reads: each refused with its own reason, in one line.
TEST_F(UserDatesCli, AnImportThatCannotBeSavedSaysWhy) {
  const std::string from = Path("yahrzeits");
  Put(from, "12 15 1990 אבא\n");
  ASSERT_EQ(::mkdir((dir_ + "/luach").c_str(), 0700), 0);
  ASSERT_EQ(::mkdir(Own().c_str(), 0700), 0);
  CliResult r = Cli({"--import-yahrzeits", from});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "luach-cli: " + Own() +
                       " is a folder, not a dates file: no dates can be saved there\n");
  ASSERT_EQ(::rmdir(Own().c_str()), 0);
  ASSERT_EQ(DatesStore(Own()).AddAll(DatesOfSize(kMaxDatesFileBytes - 50)), std::nullopt);
  const std::string before = Contents(Own());
  r = Cli({"--import-yahrzeits", from});
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(r.err.starts_with("luach-cli: the dates file would take ")) << r.err;
  EXPECT_TRUE(r.err.ends_with(" it may hold; nothing was changed\n")) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
  EXPECT_EQ(Contents(Own()), before);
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
  EXPECT_EQ(two.find("-20271"),
            std::string::npos);  // 28 Kislev 5788 is in 2027, past the two years
  const std::string year = Cli({"--ics", "--with=dates", "2026"}).out;
  EXPECT_NE(year.find("UID:0123456789abcdef0123456789abcdef-20261208@luach"), std::string::npos);
  EXPECT_EQ(year.find("-20251218@luach"), std::string::npos);
  EXPECT_EQ(Cli({"--with=dates", "2026"}).err,
            "luach-cli: --with goes with --ics\nTry 'luach-cli --help'.\n");
  EXPECT_EQ(Cli({"--ics", "--with=birthdays"}).err,
            "luach-cli: --with takes candles, portion, omer, molad, dates, not 'birthdays'\n");
}

// A bar or bat mitzvah is one all-day event, not a yearly one, under a UID of the date's
// own that stays when the birthday is mended.
TEST_F(UserDatesCli, TheBarMitzvahIsOneEvent) {
  DatesStore store(Own());
  ASSERT_EQ(store.AddAll({Son(), Daughter()}), std::nullopt);
  const CliResult r = Cli({"--ics", "--with=dates"});
  ASSERT_EQ(r.code, 0) << r.err;
  // This counter takes the text as an argument because several outputs are counted.
  auto count = [](const std::string& in, const std::string& what) {
    std::size_t n = 0;
    for (size_t at = in.find(what); at != std::string::npos; at = in.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count(r.out, "SUMMARY:יוסי: יום הולדת"), 10u);
  EXPECT_EQ(count(r.out, "SUMMARY:בר המצווה של יוסי"), 1u);
  EXPECT_EQ(count(r.out, "SUMMARY:בת המצווה של דנה"), 1u);
  // The UID ends in "-mitzvah" where a yearly event has its day, so it does not depend on when the
  // event falls.
  EXPECT_NE(r.out.find("UID:1123456789abcdef0123456789abcdef-mitzvah@luach\r\n"
                       "DTSTAMP:20251201T000000Z\r\n"
                       "DTSTART;VALUE=DATE:20251218\r\n"
                       "DTEND;VALUE=DATE:20251219\r\n"
                       "SUMMARY:בר המצווה של יוסי\r\n"
                       "DESCRIPTION:כ״ח בכסלו תשפ״ו\r\n"
                       "CATEGORIES:בר מצווה\r\n"),
            std::string::npos)
      << r.out.substr(0, 3000);
  EXPECT_NE(r.out.find("UID:2123456789abcdef0123456789abcdef-mitzvah@luach\r\n"
                       "DTSTAMP:20251201T000000Z\r\n"
                       "DTSTART;VALUE=DATE:20251225\r\n"),
            std::string::npos);
  EXPECT_NE(r.out.find("CATEGORIES:בת מצווה\r\n"), std::string::npos);
  // A year named has it when it is that year's, and a day mended keeps the UID.
  EXPECT_EQ(count(Cli({"--ics", "--with=dates", "2025"}).out, "-mitzvah@luach"), 2u);
  EXPECT_EQ(count(Cli({"--ics", "--with=dates", "2026"}).out, "-mitzvah@luach"), 0u);
  UserDate later = Son();
  later.origin = GregorianOrigin{Ymd(2012, 12, 12), true};  // after sunset: 29 Kislev
  // Son() gives the same id again, which is how the changed birthday stands for the stored one.
  ASSERT_EQ(store.Replace(later), std::nullopt);
  const std::string mended = Cli({"--ics", "--with=dates"}).out;
  // The same UID with a start one day later lets a calendar program move its event instead of
  // adding a second.
  EXPECT_NE(mended.find("UID:1123456789abcdef0123456789abcdef-mitzvah@luach\r\n"
                        "DTSTAMP:20251201T000000Z\r\n"
                        "DTSTART;VALUE=DATE:20251219\r\n"),
            std::string::npos);
  EXPECT_EQ(count(mended, "-mitzvah@luach"), 2u);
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
  EXPECT_EQ(r.err,
            "luach-cli: 1 birthdays and other anniversaries left out: hebcal's file holds "
            "yahrzeits only\n");
}

}  // namespace
}  // namespace luach
