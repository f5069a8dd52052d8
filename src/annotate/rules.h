// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rule groups of the annotation pass: which Hebrew dates get which note and colours.
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "annotate/festival_days.h"
#include "annotate/grid.h"
#include "core/calendar_state.h"

namespace luach {

enum class Paint { Unchanged, Light, Festival, Mourning, Shabbat };
enum class On { DhOnly, AllThree };
enum class When { EveryYear, Kislev30, Kislev29, From5728 };

// A date rule: when Text2 is the grid's name of the day's month and dh the numeral of its
// day, the note becomes the month name, LF and the day's note (which may hold further
// LF-separated lines).
struct DateRule {
  FestivalDay day;
  Paint paint;
  On on;
  When when = When::EveryYear;
};

// Tishrei, Chanukah, winter dates, Pesach and Lag BaOmer, in the order they are tried; with
// `diaspora` as kept outside Israel, with the second days of Yom Tov.
std::span<const DateRule> FestivalRules(bool diaspora = false);
// Shavuot to Erev Rosh Hashanah, tried after the national days.
std::span<const DateRule> SummerRules(bool diaspora = false);

// A rule table grouped by month, in table order within each month. A grid spans two or
// three Hebrew months, so the pass looks a month up only when Text2 changes and then
// compares the day alone.
class RulesByMonth {
 public:
  struct Entry {
    const DateRule* rule;
    std::string_view day;   // the numeral dh writes for the rule's day
    std::string_view note;  // the month, LF and the day's note
  };
  struct Month {
    std::string_view name;
    std::vector<Entry> rules;
  };
  explicit RulesByMonth(std::span<const DateRule> rules);
  // The rules of a month; nothing when it has none.
  const Month* operator[](std::string_view month) const;

 private:
  std::vector<Month> months_;
};
const RulesByMonth& FestivalRulesByMonth(bool diaspora = false);
const RulesByMonth& SummerRulesByMonth(bool diaspora = false);

// The rule groups read the day of cell i as `day`, its dh text (empty for none).

// Friday and Saturday colours, then the bold Rosh Chodesh note on day 1 of a month.
void ApplyWeekdayAndRoshChodesh(const CalendarState& s, Grid& g, int i, std::string_view day);
// Every rule of `rules` (all of one month, Text2's) whose day matches cell i writes its
// note and colours.
void ApplyDateRules(const RulesByMonth::Month* rules, const CalendarState& s, Grid& g, int i,
                    std::string_view day);
// Holocaust Remembrance Day, Memorial Day and Independence Day, moved off weekends: marks
// cell i when it is the day one of them moves to, found from the cell's own Hebrew date
// (`day`, its number in the month Text2, 0 for none) and column, so that a day moved
// across the edge of a Gregorian month lands on its dated cell in either month's grid.
void ApplyNationalDays(const CalendarState& s, Grid& g, int i, int day);

}  // namespace luach
