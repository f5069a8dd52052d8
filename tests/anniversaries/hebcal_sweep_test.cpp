// SPDX-License-Identifier: GPL-3.0-or-later
// The yahrzeits of every day of the twentieth century over the hundred years 2000-2099,
// against Debian's hebcal 4.31 (`hebcal -Y FILE -h -x YEAR`), an implementation of the
// same rules written by others.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "anniversaries/anniversary_rules.h"
#include "anniversaries/hebcal_yahrzeit.h"
#include "anniversaries/user_date.h"
#include "support/ymd.h"

namespace luach {
namespace {

using enum HebMonth;

constexpr int kFirstYear = 2000, kLastYear = 2099;

// (Gregorian day, index of the death) for every yahrzeit in the years.
using Events = std::set<std::pair<Date, int>>;

// hebcal's yahrzeits for every year, four hebcal processes at a time, each into a file.
Events HebcalEvents(const std::string& file, const std::string& folder) {
  Events out;
  const std::string command = "seq " + std::to_string(kFirstYear) + " " +
                              std::to_string(kLastYear) + " | xargs -P 4 -I{} sh -c 'hebcal -Y " +
                              file + " -h -x {} > " + folder + "/{}'";
  if (std::system(command.c_str()) != 0) {
    ADD_FAILURE() << "failed: " << command;
    return out;
  }
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    const std::string name = folder + "/" + std::to_string(year);
    FILE* f = std::fopen(name.c_str(), "r");
    if (!f) ADD_FAILURE() << "hebcal wrote no " << name;
    if (!f) return out;
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
      unsigned m = 0, d = 0;
      int y = 0, index = -1;
      if (std::sscanf(line, "%u/%u/%d d%d", &m, &d, &y, &index) == 4)
        out.insert({Ymd(y, m, d), index});
      else
        ADD_FAILURE() << "hebcal printed: " << line;
    }
    std::fclose(f);
    ::unlink(name.c_str());
  }
  return out;
}

std::string Describe(const HebrewDate& h, Date death) {
  return std::to_string(h.day) + " " + std::string(MonthKey(h.month)) + " " +
         std::to_string(h.year) + " (" + DateText(death) + ")";
}

TEST(HebcalYahrzeits, TwentiethCenturyOverAHundredYears) {
  ASSERT_EQ(std::system("hebcal --version >/dev/null 2>&1"), 0)
      << "hebcal is missing: scripts/install-deps test installs it";
  std::vector<Date> deaths;
  for (Date d = Ymd(1900, 1, 1); d <= Ymd(1999, 12, 31); d = AddDays(1, d)) deaths.push_back(d);

  char folder[] = "/tmp/luach-hebcal-XXXXXX";
  ASSERT_TRUE(::mkdtemp(folder));
  const std::string file = std::string(folder) + "/deaths";
  {
    std::ofstream out(file);
    for (std::size_t i = 0; i < deaths.size(); ++i) {
      const DayMonthYear s = Split(deaths[i]);
      out << s.month << ' ' << s.day << ' ' << s.year << " d" << i << '\n';
    }
  }
  const Events hebcal = HebcalEvents(file, folder);
  ::unlink(file.c_str());
  ::rmdir(folder);

  Events ours;
  const int fromYear = ToHebrew(Ymd(kFirstYear, 1, 1))->year;
  const int toYear = ToHebrew(Ymd(kLastYear, 12, 31))->year;
  for (std::size_t i = 0; i < deaths.size(); ++i) {
    const HebrewDate death = *ToHebrew(deaths[i]);
    for (int y = fromYear; y <= toYear; ++y)
      for (const HebrewDate& h : YahrzeitIn(death, y)) {
        const Date day = *ToGregorian(h);
        if (day >= Ymd(kFirstYear, 1, 1) && day <= Ymd(kLastYear, 12, 31))
          ours.insert({day, static_cast<int>(i)});
      }
  }

  // hebcal keeps a death on 30 Cheshvan or 30 Kislev on the 30th in every year that has
  // one, also when the year after the death had none. The rule here (Reingold and
  // Dershowitz) is that the first anniversary decides: kept then on the 29th, the
  // yahrzeit stays on the 29th, one day before hebcal's. That is the only difference.
  std::map<std::string, int> explained;
  int unexplained = 0;
  for (const auto& [day, index] : ours) {
    if (hebcal.count({day, index})) continue;
    const HebrewDate death = *ToHebrew(deaths[static_cast<std::size_t>(index)]);
    const HebrewDate h = *ToHebrew(day);
    const bool firstYearRule = (death.month == Cheshvan || death.month == Kislev) &&
                               death.day == 30 && MonthLength(death.year + 1, death.month) == 29 &&
                               h.day == 29 && MonthLength(h.year, h.month) == 30 &&
                               hebcal.count({AddDays(1, day), index}) == 1;
    if (firstYearRule) {
      ++explained[std::string("30 ") + std::string(MonthKey(death.month))];
    } else if (++unexplained <= 10) {
      ADD_FAILURE() << "ours only: " << DateText(day) << " for " << Describe(death, deaths[index]);
    }
  }
  for (const auto& [day, index] : hebcal) {
    if (ours.count({day, index})) continue;
    // The other side of each explained difference: hebcal's day is the day after ours.
    if (ours.count({AddDays(-1, day), index}) && ToHebrew(day)->day == 30) continue;
    if (++unexplained <= 20)
      ADD_FAILURE() << "hebcal only: " << DateText(day) << " for "
                    << Describe(*ToHebrew(deaths[index]), deaths[index]);
  }
  std::printf(
      "compared: %zu deaths, %zu yahrzeits ours, %zu hebcal's; differences: "
      "30 Cheshvan %d, 30 Kislev %d, unexplained %d\n",
      deaths.size(), ours.size(), hebcal.size(), explained["30 cheshvan"], explained["30 kislev"],
      unexplained);
  EXPECT_EQ(ours.size(), hebcal.size());
  EXPECT_EQ(unexplained, 0);
  // The counts for this century and these years, so that a change of either side shows.
  EXPECT_EQ(explained["30 cheshvan"], 1540);
  EXPECT_EQ(explained["30 kislev"], 1924);
}

}  // namespace
}  // namespace luach
