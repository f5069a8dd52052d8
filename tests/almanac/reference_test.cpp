// SPDX-License-Identifier: GPL-3.0-or-later
// The day's items over the whole span against two independent references: Debian's
// hebcal 4.31 (festivals, fasts, Rosh Chodesh, modern days, Omer and molad, in Israel and
// in the diaspora) and python3-pyluach (festivals and fasts). Every difference has its
// reason below, with the number of days it accounts for.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "almanac/day_items.h"
#include "almanac/hebrew_date.h"
#include "almanac/molad.h"
#include "core/span.h"
#include "model/month_browser.h"
#include "support/ymd.h"

namespace luach {
namespace {

using enum HebMonth;

// A fact about a day: the item's id and, for the Omer, Chanukah and the molad, what
// tells one day of it from another.
struct Fact {
  Date date;
  std::string id;
  std::string detail;
  auto operator<=>(const Fact&) const = default;
};
using Facts = std::set<Fact>;

// What a reference program prints, read from its pipe: no file that another run of the
// same test could share.
std::string Output(const std::string& command) {
  std::string text;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) {
    ADD_FAILURE() << "cannot run " << command;
    return text;
  }
  char block[65536];
  for (size_t n; (n = fread(block, 1, sizeof block, pipe)) > 0;) text.append(block, n);
  EXPECT_EQ(pclose(pipe), 0) << command;
  return text;
}

std::optional<Date> IsoDate(std::string_view s) {
  if (s.size() != 10 || s[4] != '-' || s[7] != '-') return std::nullopt;
  const int y = std::stoi(std::string(s.substr(0, 4)));
  const unsigned m = std::stoul(std::string(s.substr(5, 2))),
                 d = std::stoul(std::string(s.substr(8, 2)));
  return Ymd(y, m, d);
}

bool InSpan(Date d) { return d >= FirstDayOfSpan() && d <= LastDayOfSpan(); }

// hebcal's names for the items it shares with us. hebcal 4.31 prints no Isru Chag, Shushan
// Purim Katan, Shabbat Chanukah or notice of a moved fast, so those items have no reference.
const std::map<std::string, std::string, std::less<>> kHebcalNames = {
    {"Leil Selichot", "leil-selichot"},
    {"Rosh Hashana LaBehemot", "rosh-hashana-labehemot"},
    {"Erev Rosh Hashana", "erev-rosh-hashana"},
    {"Rosh Hashana II", "rosh-hashana"},
    {"Tzom Gedaliah", "tzom-gedaliah"},
    {"Erev Yom Kippur", "erev-yom-kippur"},
    {"Yom Kippur", "yom-kippur"},
    {"Erev Sukkot", "erev-sukkot"},
    {"Sukkot I", "sukkot"},
    {"Sukkot II", "sukkot-2"},
    {"Sukkot II (CH''M)", "chol-hamoed"},
    {"Sukkot III (CH''M)", "chol-hamoed"},
    {"Sukkot IV (CH''M)", "chol-hamoed"},
    {"Sukkot V (CH''M)", "chol-hamoed"},
    {"Sukkot VI (CH''M)", "chol-hamoed"},
    {"Sukkot VII (Hoshana Raba)", "hoshana-raba"},
    {"Shmini Atzeret", "shmini-atzeret"},
    {"Simchat Torah", "simchat-torah"},
    {"Asara B'Tevet", "asara-btevet"},
    {"Tu BiShvat", "tu-bishvat"},
    {"Purim Katan", "purim-katan"},
    {"Ta'anit Esther", "taanit-esther"},
    {"Erev Purim", "erev-purim"},
    {"Purim", "purim"},
    {"Shushan Purim", "shushan-purim"},
    {"Ta'anit Bechorot", "taanit-bechorot"},
    {"Erev Pesach", "erev-pesach"},
    {"Pesach I", "pesach"},
    {"Pesach II", "pesach-2"},
    {"Pesach II (CH''M)", "chol-hamoed"},
    {"Pesach III (CH''M)", "chol-hamoed"},
    {"Pesach IV (CH''M)", "chol-hamoed"},
    {"Pesach V (CH''M)", "chol-hamoed"},
    {"Pesach VI (CH''M)", "chol-hamoed"},
    {"Pesach VII", "shvii-shel-pesach"},
    {"Pesach VIII", "acharon-shel-pesach"},
    {"Pesach Sheni", "pesach-sheni"},
    {"Lag BaOmer", "lag-baomer"},
    {"Erev Shavuot", "erev-shavuot"},
    {"Shavuot I", "shavuot"},
    {"Shavuot II", "shavuot-2"},
    {"Tzom Tammuz", "tzom-tammuz"},
    {"Erev Tish'a B'Av", "erev-tisha-bav"},
    {"Tish'a B'Av", "tisha-bav"},
    {"Tish'a B'Av (observed)", "tisha-bav"},
    {"Tu B'Av", "tu-bav"},
    {"Yom HaShoah", "yom-hashoah"},
    {"Yom HaZikaron", "yom-hazikaron"},
    {"Yom HaAtzma'ut", "yom-haatzmaut"},
    {"Yom Yerushalayim", "yom-yerushalayim"},
    {"Sigd", "sigd"},
    {"Yom HaAliyah", "yom-haaliyah"},
};

// "Thu, 45 minutes and 4 chalakim after 8 AM".
std::optional<Molad> HebcalMolad(std::string_view s) {
  static const std::map<std::string, int, std::less<>> kDays = {
      {"Sun", 1}, {"Mon", 2}, {"Tue", 3}, {"Wed", 4}, {"Thu", 5}, {"Fri", 6}, {"Sat", 7}};
  char day[4] = {};
  int minutes = 0, chalakim = 0, hour = 0;
  char half[3] = {};
  if (std::sscanf(std::string(s).c_str(), "%3s, %d minutes and %d chalakim after %d %2s", day,
                  &minutes, &chalakim, &hour, half) != 5)
    return std::nullopt;
  std::string d(day);
  if (!d.empty() && d.back() == ',') d.pop_back();
  const auto it = kDays.find(d);
  if (it == kDays.end()) return std::nullopt;
  // hebcal writes midnight as "0 AM" and noon as "12 AM".
  if (std::string_view(half) == "PM") hour += 12;
  return Molad{it->second, hour, minutes, chalakim};
}

// hebcal's lines as facts, for the items named above, the Omer, Rosh Chodesh, Chanukah
// and the molad; everything else it prints (special Shabbatot) is left out.
Facts HebcalFacts(const std::string& output) {
  Facts facts;
  std::istringstream in(output);
  std::string line;
  while (std::getline(in, line)) {
    const std::optional<Date> date = IsoDate(line.substr(0, 10));
    if (!date || !InSpan(*date)) continue;
    const std::string name = line.substr(11);
    if (const auto it = kHebcalNames.find(name); it != kHebcalNames.end()) {
      facts.insert({*date, it->second, ""});
      // Hoshana Raba is also the last day of Chol HaMoed.
      if (it->second == "hoshana-raba") facts.insert({*date, "chol-hamoed", ""});
    } else if (name.starts_with("Rosh Hashana ")) {
      facts.insert({*date, "rosh-hashana", ""});
    } else if (name.starts_with("Rosh Chodesh ")) {
      facts.insert({*date, "rosh-chodesh", ""});
    } else if (name.ends_with(" day of the Omer")) {
      facts.insert({*date, "omer", std::to_string(std::atoi(name.c_str()))});
    } else if (name == "Chanukah: 1 Candle") {
      facts.insert({*date, "erev-chanukah", ""});
    } else if (name.starts_with("Chanukah: ") && name.ends_with(" Candles")) {
      facts.insert({*date, "chanukah", std::to_string(std::atoi(name.c_str() + 10) - 1)});
    } else if (name == "Chanukah: 8th Day") {
      facts.insert({*date, "chanukah", "8"});
    } else if (name.starts_with("Molad ")) {
      const size_t colon = name.find(": ");
      const std::optional<Molad> m = HebcalMolad(name.substr(colon + 2));
      EXPECT_TRUE(m) << line;
      if (!m) continue;
      std::ostringstream detail;
      detail << m->weekday << ' ' << m->hour << ':' << m->minutes << '+' << m->chalakim;
      facts.insert({*date, "molad", detail.str()});
    }
  }
  return facts;
}

// Our items as the same facts.
Facts OurFacts(const AlmanacOptions& o, const std::set<std::string>& ids) {
  Facts facts;
  for (Date d = FirstDayOfSpan(); d <= LastDayOfSpan(); d = AddDays(1, d)) {
    const HebrewDate h = *ToHebrew(d);
    for (const DayItem& i : DayItems(d, o)) {
      if (!ids.count(std::string(i.id))) continue;
      std::string detail;
      if (i.id == "omer") {
        detail = std::to_string(DaysBetween(*ToGregorian({h.year, Nisan, 15}), d));
      } else if (i.id == "chanukah") {
        detail = std::to_string(DaysBetween(*ToGregorian({h.year, Kislev, 25}), d) + 1);
      } else if (i.id == "molad") {
        // The molad of the month after this one, as the Shabbat announces it.
        const HebMonth next = MonthsOfHebrewYear(h.year)[MonthNumberInYear(h.year, h.month)];
        const Molad m = MoladOf(h.year, next);
        std::ostringstream s;
        s << m.weekday << ' ' << m.hour << ':' << m.minutes << '+' << m.chalakim;
        detail = s.str();
        EXPECT_EQ(i.name, MoladText(next, m));
      }
      facts.insert({d, std::string(i.id), detail});
    }
  }
  return facts;
}

std::set<std::string> IdsOf(const Facts& facts) {
  std::set<std::string> ids;
  for (const Fact& f : facts) ids.insert(f.id);
  return ids;
}

// A known difference: which facts it covers, on which side, and why.
struct Reason {
  const char* why;
  std::function<bool(const Fact&, bool onlyOurs)> covers;
  long expected;  // days it accounts for
};

int Weekday(Date d) { return DayOfWeek(d); }
int YearOf(Date d) { return ToHebrew(d)->year; }

// Checks that every fact on one side only is covered by exactly the listed reasons and
// that each reason covers the days it says.
void CompareWithReasons(const Facts& theirs, const Facts& ours, const std::vector<Reason>& reasons,
                        const char* reference, Date from = FirstDayOfSpan(),
                        Date to = LastDayOfSpan()) {
  std::vector<long> counts(reasons.size());
  long unexplained = 0, compared = 0;
  auto check = [&](const Facts& a, const Facts& b, bool onlyOurs) {
    for (const Fact& f : a) {
      ++compared;
      if (b.count(f)) continue;
      bool covered = false;
      for (size_t k = 0; k < reasons.size() && !covered; ++k)
        if (reasons[k].covers(f, onlyOurs)) ++counts[k], covered = true;
      if (!covered && ++unexplained <= 20)
        ADD_FAILURE() << reference << ": " << DateText(f.date) << " " << f.id << " " << f.detail
                      << (onlyOurs ? " only in ours" : " only in the reference");
    }
  };
  check(theirs, ours, false);
  check(ours, theirs, true);
  EXPECT_EQ(unexplained, 0) << reference;
  for (size_t k = 0; k < reasons.size(); ++k)
    EXPECT_EQ(counts[k], reasons[k].expected) << reference << ": " << reasons[k].why;
  std::printf("%s: %ld facts compared over %ld days\n", reference, compared,
              DaysBetween(from, to) + 1);
  for (size_t k = 0; k < reasons.size(); ++k)
    std::printf("  %ld differences: %s\n", counts[k], reasons[k].why);
}

// The differences every run of hebcal 4.31 shows, in Israel and in the diaspora.
std::vector<Reason> HebcalReasons(bool israel) {
  std::vector<Reason> r = {
      {"Purim Meshulash: 15 Adar on a Saturday is still Shushan Purim, which hebcal moves to "
       "the Sunday (the day of Jerusalem's meal, our purim-meshulash item)",
       [](const Fact& f, bool) {
         if (f.id != "shushan-purim") return false;
         const HebrewDate h = *ToHebrew(f.date);
         return (h.day == 15 && Weekday(f.date) == 7) || (h.day == 16 && Weekday(f.date) == 1);
       },
       146},
  };
  if (israel) {
    r.push_back(
        {"the first Independence and Memorial Day by the law's table is 5708; hebcal "
         "begins in 5709",
         [](const Fact& f, bool ours) {
           return ours && (f.id == "yom-haatzmaut" || f.id == "yom-hazikaron") &&
                  YearOf(f.date) == 5708;
         },
         2});
    r.push_back(
        {"Yom HaShoah on a Sunday moves to the Monday only from 5757, when the law was "
         "amended; hebcal moves it in every year",
         [](const Fact& f, bool ours) {
           return f.id == "yom-hashoah" && YearOf(f.date) < 5757 &&
                  Weekday(f.date) == (ours ? 1 : 2);
         },
         30});
    r.push_back(
        {"Sigd on a Saturday moves to the Thursday before by law; hebcal 4.31 keeps "
         "the Saturday (30/11/2024 and others)",
         [](const Fact& f, bool ours) {
           if (f.id != "sigd") return false;
           return ours ? Weekday(f.date) == 5 && ToHebrew(f.date)->day == 27 : Weekday(f.date) == 7;
         },
         146});
    r.push_back(
        {"Yom HaAliyah on a Friday moves to the Wednesday before by law; hebcal 4.31 "
         "does not move it",
         [](const Fact& f, bool ours) {
           if (f.id != "yom-haaliyah") return false;
           return ours ? Weekday(f.date) == 4 && ToHebrew(f.date)->day == 5 : Weekday(f.date) == 6;
         },
         138});
  }
  return r;
}

class Reference : public ::testing::Test {};

TEST_F(Reference, HebcalInIsrael) {
  const Facts theirs = HebcalFacts(Output("hebcal -i -o -M -g -H --years 631 5361"));
  ASSERT_GT(theirs.size(), 50000u);
  const std::set<std::string> ids = IdsOf(theirs);
  CompareWithReasons(theirs, OurFacts({}, ids), HebcalReasons(true), "hebcal -i");
}

TEST_F(Reference, HebcalInTheDiaspora) {
  Facts theirs = HebcalFacts(Output("hebcal -o -M -g -H --years 631 5361"));
  ASSERT_GT(theirs.size(), 50000u);
  // The modern days are Israel's; the diaspora run compares the festivals and fasts.
  std::erase_if(theirs, [](const Fact& f) {
    return f.id.starts_with("yom-ha") || f.id == "yom-yerushalayim" || f.id == "sigd";
  });
  const std::set<std::string> ids = IdsOf(theirs);
  CompareWithReasons(theirs, OurFacts({.diaspora = true, .modern = false}, ids),
                     HebcalReasons(false), "hebcal");
}

// The grid's note, after its month line, and the facts it states. Chanukah's days say
// which day they are; the note of the 1st of a month is Rosh Chodesh.
const std::map<std::string, std::vector<std::string>, std::less<>> kGridNotes = {
    {"ערב ראש השנה", {"erev-rosh-hashana"}},
    {"א' ראש השנה", {"rosh-hashana"}},
    {"ב' ראש השנה", {"rosh-hashana"}},
    {"צום גדליהו", {"tzom-gedaliah"}},
    {"ערב יום הכפורים", {"erev-yom-kippur"}},
    {"יום הכפורים", {"yom-kippur"}},
    {"ערב סוכות ", {"erev-sukkot"}},
    {"סוכות", {"sukkot"}},
    {"סוכות\nיום טוב שני", {"sukkot-2"}},
    {"חול המועד", {"chol-hamoed"}},
    {"חול המועד\nהושענה רבא", {"chol-hamoed", "hoshana-raba"}},
    {"שמיני עצרת שמחת תורה", {"shmini-atzeret", "simchat-torah"}},
    {"שמיני עצרת", {"shmini-atzeret"}},
    {"שמחת תורה", {"simchat-torah"}},
    {"ערב חנוכה\nנר ראשון", {"erev-chanukah"}},
    {"צום עשרה בטבת", {"asara-btevet"}},
    {"טו בשבט", {"tu-bishvat"}},
    {"תענית אסתר", {"taanit-esther"}},
    {"פורים", {"purim"}},
    {"שושן פורים", {"shushan-purim"}},
    {" פסח\nליל הסדר", {"erev-pesach"}},
    {" פסח\nחג הפסח", {"pesach"}},
    {" פסח\nיום טוב שני", {"pesach-2"}},
    {" פסח\nשביעי של פסח", {"shvii-shel-pesach"}},
    {" פסח\nאחרון של פסח", {"acharon-shel-pesach"}},
    {"לג בעומר", {"lag-baomer"}},
    {"ערב שבועות", {"erev-shavuot"}},
    {"שבועות", {"shavuot"}},
    {"שבועות\nיום טוב שני", {"shavuot-2"}},
    {"תשעה באב", {"tisha-bav"}},
    {"יום השואה והגבורה", {"yom-hashoah"}},
    {"יום הזכרון לחללי מערכות ישראל", {"yom-hazikaron"}},
    {"יום העצמאות", {"yom-haatzmaut"}},
    {"יום ירושלים", {"yom-yerushalayim"}},
};

// Every fact a grid's note can state.
std::set<std::string> GridIds() {
  std::set<std::string> ids = {"chanukah", "rosh-chodesh"};
  for (const auto& [note, facts] : kGridNotes) ids.insert(facts.begin(), facts.end());
  return ids;
}

std::vector<Fact> GridFacts(Date d, std::string_view note) {
  static constexpr std::string_view kChanukahDays = "אבגדהוזח";
  std::vector<Fact> facts;
  if (note.starts_with(" ר'ח ")) return {{d, "rosh-chodesh", ""}};
  const size_t lf = note.find('\n');
  if (lf == std::string_view::npos) return facts;
  const std::string_view rule = note.substr(lf + 1);
  if (const auto it = kGridNotes.find(rule); it != kGridNotes.end()) {
    for (const std::string& id : it->second) facts.push_back({d, id, ""});
  } else if (rule.find(" דחול המועד") != std::string_view::npos) {
    facts.push_back({d, "chol-hamoed", ""});
  } else if (const size_t at = rule.find(" חנוכה"); at != std::string_view::npos) {
    // "  ג חנוכה\nנר רביעי": the letter before the word, two bytes of UTF-8.
    const size_t day = kChanukahDays.find(rule.substr(at - 2, 2));
    facts.push_back({d, "chanukah", std::to_string(day / 2 + 1)});
  }
  return facts;
}

// The grid's notes, set to the diaspora's festivals, against hebcal without -i over the
// Gregorian years `from` to `to`, within the span: every festival, fast, eve and national day
// the grid names, and Rosh Chodesh. `counts` are the days each reason below accounts for.
void CompareTheDiasporasGrid(int from, int to, const std::array<long, 6>& counts) {
  Facts ours;
  MonthBrowser browser(Ymd(1500, 1, 1), true);
  ForEachMonthOfYears(from, to, [&](int m, int y) {
    if (!luach::InSpan(m, y)) return;
    for (const Cell& c : browser.Show(m, y).grid.cells)
      if (c.date)
        for (const Fact& f : GridFacts(*c.date, c.hodaa)) ours.insert(f);
  });
  const std::set<std::string> ids = GridIds();
  EXPECT_EQ(IdsOf(ours), ids);
  const Date first = std::max(Ymd(from, 1, 1), FirstDayOfSpan());
  const Date last = std::min(Ymd(to, 12, 31), Ymd(2231, 8, 31));  // the grids' last day
  Facts theirs;
  const std::string command =
      "hebcal -g --years " + std::to_string(to - from + 1) + " " + std::to_string(from);
  for (const Fact& f : HebcalFacts(Output(command)))
    if (ids.count(f.id) && f.date >= first && f.date <= last) theirs.insert(f);
  ASSERT_GT(theirs.size(), 60u * static_cast<size_t>(to - from + 1));
  auto hebrew = [](const Fact& f) { return *ToHebrew(f.date); };
  std::vector<Reason> reasons = HebcalReasons(false);
  reasons.push_back(
      {"a fast on Shabbat: the grid notes its date, hebcal the day it is kept (Tzom Gedaliah "
       "and Tish'a B'Av on the Sunday, Ta'anit Esther on the Thursday before)",
       [&](const Fact& f, bool ours) {
         if (f.id != "tzom-gedaliah" && f.id != "taanit-esther" && f.id != "tisha-bav")
           return false;
         const int kept = Weekday(f.date);
         return ours ? kept == 7
                     : (kept == 1 && hebrew(f).day != 9 && hebrew(f).day != 3) ||
                           (kept == 5 && hebrew(f).day == 11);
       },
       0});
  reasons.push_back(
      {"the 30th of a month, the first day of a two-day Rosh Chodesh: the grid "
       "marks the 1st only",
       [&](const Fact& f, bool ours) {
         return !ours && f.id == "rosh-chodesh" && hebrew(f).day == 30;
       },
       0});
  reasons.push_back({"1 Tevet, Rosh Chodesh in Chanukah: the grid's note gives Chanukah's day",
                     [&](const Fact& f, bool ours) {
                       return !ours && f.id == "rosh-chodesh" && hebrew(f).month == Tevet &&
                              hebrew(f).day == 1;
                     },
                     0});
  reasons.push_back(
      {"Yom HaShoah on a Sunday moves to the Monday only from 5757, when the law was "
       "amended; hebcal moves it in every year",
       [](const Fact& f, bool ours) {
         return f.id == "yom-hashoah" && YearOf(f.date) < 5757 && Weekday(f.date) == (ours ? 1 : 2);
       },
       0});
  reasons.push_back(
      {"the first Independence and Memorial Day by the law's table is 5708; hebcal "
       "begins in 5709",
       [](const Fact& f, bool ours) {
         return ours && (f.id == "yom-haatzmaut" || f.id == "yom-hazikaron") &&
                YearOf(f.date) == 5708;
       },
       0});
  for (size_t k = 0; k < counts.size(); ++k) reasons[k].expected = counts[k];
  CompareWithReasons(theirs, ours, reasons, "hebcal, the diaspora's grid", first, last);
}

TEST_F(Reference, HebcalAgainstTheDiasporasGrid1990To2040) {
  CompareTheDiasporasGrid(1990, 2040, {12, 96, 334, 51, 4, 0});
}

TEST_F(Reference, HebcalAgainstTheDiasporasGridOverTheSpan) {
  CompareTheDiasporasGrid(kFirstSpanYear, kLastSpanYear, {146, 1160, 4136, 630, 30, 2});
}

// pyluach's festival and fast names, and the items each one stands for.
const std::map<std::string, std::set<std::string>, std::less<>> kPyluachNames = {
    {"Rosh Hashana", {"rosh-hashana"}},
    {"Tzom Gedalia", {"tzom-gedaliah"}},
    {"Yom Kippur", {"yom-kippur"}},
    {"Succos", {"sukkot", "sukkot-2", "chol-hamoed", "hoshana-raba"}},
    {"Shmini Atzeres", {"shmini-atzeret"}},
    {"Simchas Torah", {"simchat-torah"}},
    {"Chanuka", {"chanukah"}},
    {"10 of Teves", {"asara-btevet"}},
    {"Tu B'shvat", {"tu-bishvat"}},
    {"Purim Katan", {"purim-katan"}},
    {"Taanis Esther", {"taanit-esther"}},
    {"Purim", {"purim"}},
    {"Shushan Purim", {"shushan-purim"}},
    {"Pesach", {"pesach", "pesach-2", "chol-hamoed", "shvii-shel-pesach", "acharon-shel-pesach"}},
    {"Pesach Sheni", {"pesach-sheni"}},
    {"Lag Ba'omer", {"lag-baomer"}},
    {"Shavuos", {"shavuot", "shavuot-2"}},
    {"17 of Tamuz", {"tzom-tammuz"}},
    {"9 of Av", {"tisha-bav"}},
    {"Tu B'av", {"tu-bav"}},
};

// One fact per day and pyluach name: which of its names the day has.
Facts PyluachFacts(const std::string& output, int column) {
  Facts facts;
  std::istringstream in(output);
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> f;
    std::stringstream fields(line);
    for (std::string x; std::getline(fields, x, '|');) f.push_back(x);
    f.resize(4);
    const std::optional<Date> date = IsoDate(f[0]);
    if (!date || !InSpan(*date)) continue;
    for (int k : {column, 3})
      if (!f[k].empty()) facts.insert({*date, f[k], ""});
  }
  return facts;
}

Facts OurPyluachFacts(const AlmanacOptions& o) {
  Facts facts;
  for (Date d = FirstDayOfSpan(); d <= LastDayOfSpan(); d = AddDays(1, d))
    for (const DayItem& i : DayItems(d, o))
      for (const auto& [name, ids] : kPyluachNames) {
        if (!ids.count(std::string(i.id))) continue;
        // Chol HaMoed is Sukkot's in Tishrei and Pesach's in Nisan.
        if (i.id == "chol-hamoed" && (ToHebrew(d)->month == Tishrei) != (name == "Succos"))
          continue;
        facts.insert({d, name, ""});
      }
  return facts;
}

std::vector<Reason> PyluachReasons(bool diaspora) {
  if (!diaspora) return {};
  return {
      {"pyluach 1.4.1 names the 7th of other months than Sivan Shavuos outside Israel, in some "
       "years; the second day of Shavuot is 7 Sivan",
       [](const Fact& f, bool ours) {
         const HebrewDate h = *ToHebrew(f.date);
         return !ours && f.id == "Shavuos" && h.day == 7 && h.month != Sivan;
       },
       3781},
  };
}

TEST_F(Reference, PyluachInIsraelAndTheDiaspora) {
  const std::string output =
      Output(std::string("/usr/bin/python3 ") + LUACH_PYLUACH_DAYS + " " + "1601-09-01 2231-09-28");
  CompareWithReasons(PyluachFacts(output, 1), OurPyluachFacts({}), PyluachReasons(false),
                     "pyluach (Israel)");
  CompareWithReasons(PyluachFacts(output, 2), OurPyluachFacts({.diaspora = true}),
                     PyluachReasons(true), "pyluach (diaspora)");
}

// The diaspora's grid over the span against pyluach's days outside Israel: the names of
// the days the grid's notes state.
TEST_F(Reference, PyluachAgainstTheDiasporasGrid) {
  Facts ours;
  MonthBrowser browser(Ymd(1500, 1, 1), true);
  ForEachMonthOfSpan([&](int m, int y) {
    for (const Cell& c : browser.Show(m, y).grid.cells) {
      if (!c.date) continue;
      for (const Fact& f : GridFacts(*c.date, c.hodaa))
        for (const auto& [name, ids] : kPyluachNames) {
          if (!ids.count(f.id)) continue;
          // Chol HaMoed is Sukkot's in Tishrei and Pesach's in Nisan.
          if (f.id == "chol-hamoed" && (ToHebrew(f.date)->month == Tishrei) != (name == "Succos"))
            continue;
          ours.insert({f.date, name, ""});
        }
    }
  });
  const std::set<std::string> names = IdsOf(ours);
  Facts theirs;
  const std::string output =
      Output(std::string("/usr/bin/python3 ") + LUACH_PYLUACH_DAYS + " " + "1601-09-01 2231-08-31");
  for (const Fact& f : PyluachFacts(output, 2))
    if (names.count(f.id)) theirs.insert(f);
  std::vector<Reason> reasons = PyluachReasons(true);
  reasons[0].expected = 3780;  // the span's grids end a month before its days
  reasons.push_back(
      {"a fast on Shabbat: the grid notes its date, pyluach the day it is kept (Tzom Gedaliah "
       "and Tish'a B'Av on the Sunday, Ta'anit Esther on the Thursday before)",
       [](const Fact& f, bool ours) {
         if (f.id != "Tzom Gedalia" && f.id != "Taanis Esther" && f.id != "9 of Av") return false;
         const HebrewDate h = *ToHebrew(f.date);
         const int kept = Weekday(f.date);
         return ours ? kept == 7
                     : (kept == 1 && h.day != 9 && h.day != 3) || (kept == 5 && h.day == 11);
       },
       1160});
  CompareWithReasons(theirs, ours, reasons, "pyluach, the diaspora's grid", FirstDayOfSpan(),
                     Ymd(2231, 8, 31));
}

}  // namespace
}  // namespace luach
