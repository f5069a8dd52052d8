// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rule groups of the annotation pass: which Hebrew dates get which note and colours.
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "annotate/grid.h"
#include "core/calendar_state.h"

namespace luach {

enum class Paint { Unchanged, Light, Festival, Mourning, Shabbat };
enum class On { DhOnly, AllThree };
enum class When { EveryYear, Kislev30, Kislev29, From5728 };

// A date rule: when Text2 is `month` and dh is `day`, the note becomes the month name,
// LF and `text` (which may hold further LF-separated lines).
struct DateRule {
  std::string_view month;
  std::string_view day;
  std::string_view text;
  Paint paint;
  On on;
  When when = When::EveryYear;
};

// Tishrei, Chanukah, winter dates, Pesach and Lag BaOmer, in the order they are tried.
std::span<const DateRule> FestivalRules();
// Shavuot to Erev Rosh Hashanah, tried after the national days.
std::span<const DateRule> SummerRules();

// A day numeral (at most two Hebrew letters, four UTF-8 bytes) packed into one integer,
// so that comparing two days is one comparison; a longer text matches no numeral.
constexpr std::uint32_t DayKey(std::string_view day) {
  auto byte = [&](size_t k) { return std::uint32_t{static_cast<unsigned char>(day[k])}; };
  switch (day.size()) {
    case 0:
      return 0;
    case 1:
      return byte(0);
    case 2:
      return byte(0) << 8 | byte(1);
    case 3:
      return byte(0) << 16 | byte(1) << 8 | byte(2);
    case 4:
      return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
    default:
      return 0xFFFFFFFF;
  }
}

// A rule table grouped by month, in table order within each month. A grid spans two or
// three Hebrew months, so the pass looks a month up only when Text2 changes and then
// compares the day alone.
class RulesByMonth {
 public:
  // A rule with its day as a DayKey.
  struct Keyed {
    std::uint32_t day;
    const DateRule* rule;
    std::string_view note;  // the month, LF and the rule's text
  };
  struct Month {
    std::string_view name;
    std::uint64_t days = 0;  // a bit per day that has a rule (a few days share a bit)
    std::vector<Keyed> rules;
    bool MayHave(std::uint32_t day) const { return days >> Bit(day) & 1; }
  };
  explicit RulesByMonth(std::span<const DateRule> rules);
  // The rules of a month; nothing when it has none.
  const Month* operator[](std::string_view month) const;

  static unsigned Bit(std::uint32_t day) { return (day * 0x9E3779B1u) >> 26; }

 private:
  std::vector<Month> months_;
};
const RulesByMonth& FestivalRulesByMonth();
const RulesByMonth& SummerRulesByMonth();

// The rule groups read the day of cell i as `day`, the DayKey of its dh text.

// Friday and Saturday colours, then the bold Rosh Chodesh note on day 1 of a month.
void ApplyWeekdayAndRoshChodesh(const CalendarState& s, Grid& g, int i, std::uint32_t day);
// Every rule of `rules` (all of one month, Text2's) whose day matches cell i writes its
// note and colours.
void ApplyDateRules(const RulesByMonth::Month* rules, const CalendarState& s, Grid& g, int i,
                    std::uint32_t day);
// Holocaust Remembrance Day, Memorial Day and Independence Day, moved off weekends: marks
// cell i when it is the day one of them moves to, found from the cell's own Hebrew date
// (`day`, its number in the month Text2, 0 for none) and column, so that a day moved
// across the edge of a Gregorian month lands on its dated cell in either month's grid.
void ApplyNationalDays(const CalendarState& s, Grid& g, int i, int day);

}  // namespace luach
