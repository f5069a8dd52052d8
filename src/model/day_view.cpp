// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/day_view.h"

#include <algorithm>

#include "core/span.h"
#include "model/gregorian_text.h"
#include "model/month_browser.h"

namespace luach {

namespace {

// The long date names its weekday first ("יום שבת, א׳ בתשרי תשס״ז"); the panel gives the
// weekday once, with the Gregorian date.
std::string WithoutWeekday(const std::string& longDate) {
  constexpr std::string_view kDay = "יום ";
  const auto comma = longDate.find(", ");
  if (longDate.starts_with(kDay) && comma != std::string::npos) return longDate.substr(comma + 2);
  return longDate;
}

}  // namespace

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

std::string HebrewDayText(const HebrewDateText& convert, Date d) {
  if (!convert) return {};
  const DayMonthYear p = Split(d);
  return WithoutWeekday(convert(p.day, p.month, p.year));
}

bool DayView::HasHiddenItem() const {
  return std::any_of(items.begin(), items.end(), [](const ShownItem& i) { return !i.inNote; });
}

std::string DayView::ToolTip() const {
  std::string s = hebrew;
  if (items.empty() && !note.empty()) s += "\n" + note;
  for (const ShownItem& i : items) s += "\n" + i.name;
  return s;
}

std::string_view GridNoteOf(const WindowModel& m, Date d) {
  const DayMonthYear p = Split(d);
  if (p.month == m.state.CurMonth && p.year == m.state.CurYear)
    return m.grid.cells[DayOfWeek(m.state.FirstOfMonth) - 2 + p.day].hodaa;
  if (!InSpan(p.month, p.year)) return {};
  // The cells' texts live as long as the program, so the view outlives the month drawn here.
  MonthBrowser month(d);  // the note does not depend on today
  const WindowModel& shown = month.Show(p.month, p.year);
  return shown.grid.cells[DayOfWeek(shown.state.FirstOfMonth) - 2 + p.day].hodaa;
}

DayView DayViewOf(const WindowModel& m, Date d, const ItemSource& items,
                  const HebrewDayWriter& hebrew) {
  DayView v;
  v.date = d;
  v.gregorian = GregorianDayText(d);
  v.hebrew = hebrew ? hebrew(d) : HebrewDayText(m.converter(), d);
  const std::string_view note = GridNoteOf(m, d);
  v.note = NoteLine(note);
  if (!items) return v;
  v.items = items(d, note);
  // The portion read on the coming Shabbat (the day itself on a Saturday).
  const Date shabbat = AddDays((7 - DayOfWeek(d)) % 7, d);
  for (const ShownItem& i : items(shabbat, GridNoteOf(m, shabbat)))
    if (i.kind == kPortionKind) v.portion += (v.portion.empty() ? "" : ", ") + i.name;
  return v;
}

}  // namespace luach
