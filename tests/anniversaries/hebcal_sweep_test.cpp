// SPDX-License-Identifier: GPL-3.0-or-later
// The yahrzeits of every day from 1900 to 2030 over the hundred years 2000-2099, against
// Debian's hebcal 4.31 (`hebcal -Y FILE -h -x YEAR`), an implementation of the same rules
// written by others: not one day apart.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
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

// Builds two sets of (day, death index) pairs, one parsed from hebcal's output and one computed
// with YahrzeitIn, and compares them in both directions. The index is a death's position in the
// deaths vector; it travels through hebcal as the name "d" plus the number, which ties each
// printed line back to its death. Both sides cover the same Gregorian years, so a pair missing
// from either set is a real difference.
constexpr int kFirstYear = 2000, kLastYear = 2099;

// (Gregorian day, index of the death) for every yahrzeit in the years.
using Events = std::set<std::pair<Date, int>>;

// hebcal's yahrzeits for every year, four hebcal processes at a time, each into a file.
Events HebcalEvents(const std::string& file, const std::string& folder) {
  Events out;
  const std::string command = "seq " + std::to_string(kFirstYear) + " " +
                              std::to_string(kLastYear) + " | xargs -P 4 -I{} sh -c 'hebcal -Y " +
                              file + " -h -x {} > " + folder + "/{}'";
  // The status is that of xargs, the last command in the pipe, which is nonzero when a hebcal run
  // fails, so one failed year is enough to end here.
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
      // All four fields must convert: "3/13/2024 d45" gives month 3, day 13, year 2024 and index
      // 45. Any other line is a failure, not skipped.
      if (std::sscanf(line, "%u/%u/%d d%d", &m, &d, &y, &index) == 4)
        out.insert({Ymd(y, m, d), index});
      else
        ADD_FAILURE() << "hebcal printed: " << line;
    }
    // Each year's file goes once it is read, because the caller's rmdir removes only an empty
    // folder.
    std::fclose(f);
    ::unlink(name.c_str());
  }
  return out;
}

std::string Describe(const HebrewDate& h, Date death) {
  return std::to_string(h.day) + " " + std::string(MonthKey(h.month)) + " " +
         std::to_string(h.year) + " (" + DateText(death) + ")";
}

TEST(HebcalYahrzeits, DeathsFrom1900To2030OverAHundredYears) {
  ASSERT_EQ(std::system("hebcal --version >/dev/null 2>&1"), 0)
      << "hebcal is missing: scripts/install-deps test installs it";
  std::vector<Date> deaths;
  // Both ends are included, which makes 47847 deaths.
  for (Date d = Ymd(1900, 1, 1); d <= Ymd(2030, 12, 31); d = AddDays(1, d)) deaths.push_back(d);

  // mkdtemp writes the real name over the X's, so this has to be a writable array.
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
  // Hebrew years start in autumn, so the range runs from 5760, begun in September 1999, to 5860,
  // which ends in 2100. The days that stick out at either end are dropped below.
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

  // hebcal prints a date's anniversary in any year asked for; a yahrzeit comes only after
  // the death.
  Events after;
  // For a death in 2010 this drops hebcal's lines for 2000 to 2009. Our own set is not filtered
  // this way, so a yahrzeit computed on or before the death would show up as "ours only".
  for (const auto& [day, index] : hebcal)
    if (day > deaths[static_cast<std::size_t>(index)]) after.insert({day, index});
  int oursOnly = 0, hebcalOnly = 0;
  for (const auto& [day, index] : ours) {
    if (after.count({day, index})) continue;
    // Only the first ten differences are printed, but the count goes on for the summary and the
    // final checks.
    if (++oursOnly <= 10)
      ADD_FAILURE() << "ours only: " << DateText(day) << " for "
                    << Describe(*ToHebrew(deaths[static_cast<std::size_t>(index)]),
                                deaths[static_cast<std::size_t>(index)]);
  }
  for (const auto& [day, index] : after) {
    if (ours.count({day, index})) continue;
    if (++hebcalOnly <= 10)
      ADD_FAILURE() << "hebcal only: " << DateText(day) << " for "
                    << Describe(*ToHebrew(deaths[static_cast<std::size_t>(index)]),
                                deaths[static_cast<std::size_t>(index)]);
  }
  std::printf(
      "compared: %zu deaths, %zu yahrzeits ours, %zu hebcal's; differences: ours only %d, "
      "hebcal only %d\n",
      deaths.size(), ours.size(), after.size(), oursOnly, hebcalOnly);
  EXPECT_EQ(oursOnly, 0);
  EXPECT_EQ(hebcalOnly, 0);
}

}  // namespace
}  // namespace luach
