// SPDX-License-Identifier: GPL-3.0-or-later
// Every Saturday of the Hebrew years 5362 to 5991, on both schedules, against Debian's
// hebcal 4.31 (one process a schedule for the whole span), python3-pyluach (one process
// for both schedules) and libhdate.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

#include "almanac/portion.h"
#include "core/hebrew_year.h"
#include "support/span_saturdays.h"
#include "support/ymd.h"
#ifdef LUACH_HAVE_LIBHDATE
#include "support/hdate_oracle.h"
#endif

namespace luach {
namespace {

// The whole standard output of a shell command that must succeed.
std::string Output(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    ADD_FAILURE() << "cannot run " << command;
    return out;
  }
  char buffer[1 << 16];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  EXPECT_EQ(pclose(pipe), 0) << command;
  return out;
}

// hebcal's transliterated names, in the order of reading (the last is never a Shabbat's).
constexpr std::array<std::string_view, kPortionCount> kHebcalNames = {
    "Bereshit",   "Noach",      "Lech-Lecha", "Vayera",    "Chayei Sara", "Toldot",
    "Vayetzei",   "Vayishlach", "Vayeshev",   "Miketz",    "Vayigash",    "Vayechi",
    "Shemot",     "Vaera",      "Bo",         "Beshalach", "Yitro",       "Mishpatim",
    "Terumah",    "Tetzaveh",   "Ki Tisa",    "Vayakhel",  "Pekudei",     "Vayikra",
    "Tzav",       "Shmini",     "Tazria",     "Metzora",   "Achrei Mot",  "Kedoshim",
    "Emor",       "Behar",      "Bechukotai", "Bamidbar",  "Nasso",       "Beha'alotcha",
    "Sh'lach",    "Korach",     "Chukat",     "Balak",     "Pinchas",     "Matot",
    "Masei",      "Devarim",    "Vaetchanan", "Eikev",     "Re'eh",       "Shoftim",
    "Ki Teitzei", "Ki Tavo",    "Nitzavim",   "Vayeilech", "Ha'Azinu",    "Vezot Haberakhah"};

int HebcalNumber(std::string_view name) {
  for (int i = 0; i < kPortionCount; ++i)
    if (kHebcalNames[i] == name) return i;
  return -1;
}

// hebcal's names of the special Shabbatot and of the festivals whose reading replaces a
// portion on a Saturday, and ours.
constexpr std::pair<std::string_view, std::string_view> kHebcalDays[] = {
    {"Shabbat Shuva", "שבת שובה"},
    {"Shabbat Shekalim", "שבת שקלים"},
    {"Shabbat Zachor", "שבת זכור"},
    {"Shabbat Parah", "שבת פרה"},
    {"Shabbat HaChodesh", "שבת החודש"},
    {"Shabbat HaGadol", "שבת הגדול"},
    {"Shabbat Chazon", "שבת חזון"},
    {"Shabbat Nachamu", "שבת נחמו"},
    {"Rosh Hashana", "ראש השנה"},
    {"Yom Kippur", "יום הכפורים"},
    {"Sukkot I", "סוכות"},
    {"Sukkot II", "סוכות"},
    {"Shmini Atzeret", "שמיני עצרת"},
    {"Pesach I", "פסח"},
    {"Pesach II", "פסח"},
    {"Pesach VII", "שביעי של פסח"},
    {"Pesach VIII", "אחרון של פסח"},
    {"Shavuot I", "שבועות"},
    {"Shavuot II", "שבועות"},
};

struct Reading {
  int first = -1, last = -1;
  std::string festival, special;
  bool seen = false;
};

// hebcal -s over the span, its Saturdays only.
std::map<Date, Reading> Hebcal(Schedule schedule) {
  const int first = Split(SpanStart()).year, years = Split(SpanEnd()).year - first + 1;
  std::istringstream lines(Output(std::string("hebcal -s") +
                                  (schedule == Schedule::kIsrael ? " -i" : "") + " --years " +
                                  std::to_string(years) + " " + std::to_string(first)));
  std::map<Date, Reading> byDate;
  for (std::string line; std::getline(lines, line);) {
    unsigned m = 0, d = 0;
    int y = 0, used = 0;
    if (std::sscanf(line.c_str(), "%u/%u/%d %n", &m, &d, &y, &used) != 3 || used == 0) {
      ADD_FAILURE() << "hebcal line not read: " << line;
      continue;
    }
    const Date date = Ymd(y, m, d);
    if (DayOfWeek(date) != 7 || date < SpanStart() || date >= SpanEnd()) continue;
    std::string_view text = std::string_view(line).substr(used);
    Reading& r = byDate[date];
    if (text.starts_with("Parashat ")) {
      const std::string_view name = text.substr(9);
      r.first = r.last = HebcalNumber(name);
      // Two read together: "Vayakhel-Pekudei", though "Lech-Lecha" is one name.
      for (size_t dash = name.find('-'); r.first < 0 && dash != name.npos;
           dash = name.find('-', dash + 1)) {
        r.first = HebcalNumber(name.substr(0, dash));
        r.last = HebcalNumber(name.substr(dash + 1));
        if (r.first < 0 || r.last != r.first + 1) r.first = r.last = -1;
      }
      EXPECT_GE(r.first, 0) << "unknown portion: " << line;
      r.seen = true;
      continue;
    }
    // "Rosh Hashana 5784": the year's number follows.
    if (text.starts_with("Rosh Hashana ")) text = "Rosh Hashana";
    const bool cholHamoed = text.ends_with(" (CH''M)");
    for (const auto& [theirs, ours] : kHebcalDays) {
      if (text == theirs) {
        (text.starts_with("Shabbat ") ? r.special : r.festival) = ours;
        r.seen |= !text.starts_with("Shabbat ");
      }
    }
    if (cholHamoed) {
      r.festival = text.starts_with("Pesach") ? "חול המועד פסח" : "חול המועד סוכות";
      r.seen = true;
    }
  }
  return byDate;
}

const char* Name(Schedule s) { return s == Schedule::kIsrael ? "Israel" : "diaspora"; }

class AgainstHebcal : public ::testing::TestWithParam<Schedule> {};

// hebcal 4.31 names no Shabbat Shira; every other difference would be listed here.
TEST_P(AgainstHebcal, EverySaturdayOfTheSpan) {
  const Schedule schedule = GetParam();
  const std::map<Date, Reading> hebcal = Hebcal(schedule);
  long compared = 0, shira = 0;
  for (Date d = FirstSaturday(); d < SpanEnd(); d = AddDays(7, d)) {
    const auto ours = Portion(d, schedule);
    const auto it = hebcal.find(d);
    ASSERT_TRUE(ours.has_value()) << DateText(d);
    ASSERT_TRUE(it != hebcal.end() && it->second.seen) << "hebcal has nothing on " << DateText(d);
    const Reading& theirs = it->second;
    ++compared;
    EXPECT_EQ(ours->first, theirs.first) << DateText(d) << " " << Name(schedule);
    EXPECT_EQ(ours->last, theirs.last) << DateText(d) << " " << Name(schedule);
    EXPECT_EQ(ours->festival, theirs.festival) << DateText(d) << " " << Name(schedule);
    if (ours->special == "שבת שירה" && theirs.special.empty()) {
      ++shira;
      continue;
    }
    EXPECT_EQ(ours->special, theirs.special) << DateText(d) << " " << Name(schedule);
  }
  EXPECT_EQ(compared, SaturdaysInSpan());
  // One Shabbat Shira in each of the 630 years.
  EXPECT_EQ(shira, kLastYear - kFirstYear + 1);
  RecordProperty("saturdays", static_cast<int>(compared));
}

INSTANTIATE_TEST_SUITE_P(BothSchedules, AgainstHebcal,
                         ::testing::Values(Schedule::kIsrael, Schedule::kDiaspora),
                         [](const auto& info) { return std::string(Name(info.param)); });

// pyluach numbers the portions as we do; "21,22" is two read together, "-" a festival.
std::pair<int, int> PyluachReading(std::string_view text) {
  if (text == "-") return {-1, -1};
  const size_t comma = text.find(',');
  const int first = std::stoi(std::string(text.substr(0, comma)));
  return {first, comma == text.npos ? first : std::stoi(std::string(text.substr(comma + 1)))};
}

TEST(AgainstPyluach, EverySaturdayOfTheSpanOnBothSchedules) {
  std::istringstream lines(Output("/usr/bin/python3 " LUACH_PYLUACH_PORTIONS));
  long compared = 0;
  Date previous = SpanStart();
  for (std::string line; std::getline(lines, line);) {
    int y = 0;
    unsigned m = 0, d = 0;
    char israel[16] = {}, diaspora[16] = {};
    ASSERT_EQ(std::sscanf(line.c_str(), "%d-%u-%u %15s %15s", &y, &m, &d, israel, diaspora), 5)
        << line;
    const Date date = Ymd(y, m, d);
    ASSERT_EQ(DayOfWeek(date), 7) << line;
    // Saturdays one after another, none left out.
    if (compared > 0) {
      ASSERT_EQ(DaysBetween(previous, date), 7) << line;
    }
    previous = date;
    for (auto [schedule, text] :
         {std::pair{Schedule::kIsrael, israel}, std::pair{Schedule::kDiaspora, diaspora}}) {
      const auto ours = Portion(date, schedule);
      ASSERT_TRUE(ours.has_value()) << line;
      EXPECT_EQ(std::pair(ours->first, ours->last), PyluachReading(text))
          << DateText(date) << " " << Name(schedule);
    }
    ++compared;
  }
  EXPECT_EQ(compared, SaturdaysInSpan());
  RecordProperty("saturdays", static_cast<int>(compared));
}

#ifdef LUACH_HAVE_LIBHDATE
// The one difference: when 22 Tishrei, Shemini Atzeret, is a Saturday (in the years whose
// Rosh Hashanah is), libhdate gives it Vezot HaBracha (54) on both schedules, where we
// give the festival, as on every festival Shabbat. In Israel Vezot HaBracha is indeed read
// that day, as the festival's own reading of Simchat Torah; in the diaspora it is read on
// Sunday, Simchat Torah there, and not on Shabbat at all.
TEST(AgainstLibhdate, EverySaturdayOfTheSpanOnBothSchedules) {
  constexpr int kVezotHaBracha = 54, kFirstPair = 55;
  constexpr int kPairFirst[] = {21, 26, 28, 31, 38, 41, 50};  // 55 to 61
  long compared = 0, simchatTorah = 0, roshOnShabbat = 0;
  for (Date d = FirstSaturday(); d < SpanEnd(); d = AddDays(7, d)) {
    for (Schedule schedule : {Schedule::kIsrael, Schedule::kDiaspora}) {
      const auto ours = Portion(d, schedule);
      ASSERT_TRUE(ours.has_value()) << DateText(d);
      const int theirs = testing::OracleParasha(d, schedule == Schedule::kDiaspora);
      std::pair<int, int> expected{-1, -1};
      if (theirs >= kFirstPair) {
        expected = {kPairFirst[theirs - kFirstPair], kPairFirst[theirs - kFirstPair] + 1};
      } else if (theirs > 0) {
        expected = {theirs - 1, theirs - 1};
      }
      if (theirs == kVezotHaBracha && ours->festival == "שמיני עצרת") {
        ++simchatTorah;
        continue;
      }
      EXPECT_EQ(std::pair(ours->first, ours->last), expected)
          << DateText(d) << " " << Name(schedule) << " libhdate " << theirs;
    }
    ++compared;
  }
  for (int y = kFirstYear; y <= kLastYear; ++y)
    roshOnShabbat += DayOfWeek(HebrewYearOf(y).roshHashanah) == 7;
  EXPECT_EQ(compared, SaturdaysInSpan());
  EXPECT_EQ(simchatTorah, 2 * roshOnShabbat);
  RecordProperty("saturdays", static_cast<int>(compared));
}
#endif

}  // namespace
}  // namespace luach
