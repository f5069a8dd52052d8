#pragma once
// The rule groups of the annotation pass: which Hebrew dates get which note and colours.
#include <span>
#include <string_view>

#include "annotate/grid.h"
#include "core/calendar_state.h"

namespace luach {

enum class Paint { Unchanged, Light, Festival, Mourning, Shabbat };
enum class On { DhOnly, AllThree };
enum class When { EveryYear, Kislev30, Kislev29 };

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

// Friday and Saturday colours, then the bold Rosh Chodesh note on day 1 of a month.
void ApplyWeekdayAndRoshChodesh(const CalendarState& s, Grid& g, int i);
// Every rule of `rules` that matches cell i writes its note and colours.
void ApplyDateRules(std::span<const DateRule> rules, const CalendarState& s, Grid& g, int i);
// Holocaust Remembrance Day, Memorial Day and Independence Day, moved off weekends;
// they may write up to three cells back or one cell ahead in the same row.
void ApplyNationalDays(const CalendarState& s, Grid& g, int i);

}  // namespace luach
