// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/day.h"

#include <algorithm>

#include "core/span.h"
#include "model/month_browser.h"
#include "model/window_model.h"

namespace luach {

namespace {

// The note of `d` as the grid holds it: from the grid on show when it shows d's month,
// else from d's month drawn against the Hebrew year in force for it; either with the
// festivals of the customs asked for.
std::string_view GridNote(Date d, const WindowModel* shown, bool diaspora) {
  const DayMonthYear p = Split(d);
  if (shown && shown->diaspora == diaspora && p.month == shown->state.CurMonth &&
      p.year == shown->state.CurYear)
    return shown->grid.cells[DayOfWeek(shown->state.FirstOfMonth) - 2 + p.day].hodaa;
  if (!InSpan(p.month, p.year)) return {};
  MonthBrowser month(d, diaspora);  // the note does not depend on today
  const WindowModel& drawn = month.Show(p.month, p.year);
  return drawn.grid.cells[DayOfWeek(drawn.state.FirstOfMonth) - 2 + p.day].hodaa;
}

}  // namespace

Day BuildDay(Date d, const DayInputs& in) {
  Day day;
  day.date = d;
  day.hebrew = ToHebrew(d);
  day.diaspora = in.customs.diaspora;
  day.note = GridNote(d, in.shown, in.customs.diaspora);
  day.items = DayItems(d, in.customs, day.note);
  if (in.own) day.own = in.own(d);
  // Sunday to Friday the coming Shabbat, on Shabbat itself the day.
  day.shabbat = AddDays(7 - DayOfWeek(d), d);
  day.reading = Portion(day.shabbat, in.customs.diaspora ? Schedule::kDiaspora : Schedule::kIsrael);
  if (in.times) day.times = in.times(d, day.items);
  return day;
}

bool HasHiddenItem(const Day& day) {
  return !day.own.empty() || std::any_of(day.items.begin(), day.items.end(),
                                         [](const DayItem& i) { return !i.inGrid; });
}

std::string NoteLine(std::string_view note) {
  std::string s;
  while (!note.empty()) {
    const auto end = note.find('\n');
    std::string_view line = note.substr(0, end);
    note = end == std::string_view::npos ? std::string_view() : note.substr(end + 1);
    while (line.starts_with(' ')) line.remove_prefix(1);
    while (line.ends_with(' ')) line.remove_suffix(1);
    if (line.empty()) continue;
    if (!s.empty()) s += " · ";
    s += line;
  }
  return s;
}

}  // namespace luach
