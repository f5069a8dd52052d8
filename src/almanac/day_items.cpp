// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/day_items.h"

#include <algorithm>
#include <optional>

#include "almanac/hebrew_date.h"
#include "almanac/year_items.h"

namespace luach {

namespace {

// The one cache of the day's items: the list of the last Hebrew year asked for, keyed by
// the year and the options; the calendar's rules never change in a run, so an entry is
// never stale. Months and days are mostly asked for in order, so one year is enough; a
// year's list takes some 20 µs to build.
struct YearCache {
  HebrewYearCalendar year;
  AlmanacOptions options;
  std::vector<DatedItem> items;

  bool Holds(Date d, const AlmanacOptions& o) const {
    return year.length > 0 && o.diaspora == options.diaspora && o.modern == options.modern &&
           d >= year.rosh && d < AddDays(year.length, year.rosh);
  }
};

std::string_view Trimmed(std::string_view line) {
  while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
  return line;
}

bool NoteHasLine(std::string_view note, std::string_view phrase) {
  while (true) {
    const size_t lf = note.find('\n');
    if (Trimmed(note.substr(0, lf)) == phrase) return true;
    if (lf == std::string_view::npos) return false;
    note.remove_prefix(lf + 1);
  }
}

}  // namespace

std::vector<DayItem> DayItems(Date d, const AlmanacOptions& options, std::string_view gridNote) {
  std::vector<DayItem> items;
  static YearCache cache;  // one thread, as the names
  if (!cache.Holds(d, options)) {
    const std::optional<HebrewDate> h = ToHebrew(d);
    if (!h) return items;
    cache.year = CalendarOf(h->year);
    cache.options = options;
    cache.items = YearItems(cache.year, options);
  }
  // Before 1 September 1601 the year 5361 has no days in the span.
  if (d < FirstDayOfSpan()) return items;
  const auto [first, last] =
      std::equal_range(cache.items.begin(), cache.items.end(), DatedItem{d, {}},
                       [](const DatedItem& a, const DatedItem& b) { return a.date < b.date; });
  for (auto it = first; it != last; ++it) {
    items.push_back(it->item);
    DayItem& item = items.back();
    item.inGrid = !item.gridPhrase.empty() && NoteHasLine(gridNote, item.gridPhrase);
  }
  return items;
}

}  // namespace luach
