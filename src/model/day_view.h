// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window says about one day: its dates in words, the grid's note and the day's
// items beyond it. The day panel, the cells' marks and their tooltips read only this.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/date.h"
#include "model/window_model.h"

namespace luach {

// One item of a day: a fast as kept, a Rosh Chodesh, a modern day, a portion ...
struct ShownItem {
  std::string kind;   // what sort of item, in English, for scripts and tests: "fast", "portion"
  std::string name;   // its Hebrew name as the window shows it
  bool inNote = false;  // whether the grid's note already shows it
  friend bool operator==(const ShownItem&, const ShownItem&) = default;
};

// The items of a day, in the order they are shown; `gridNote` is the day's note as the grid
// holds it (lines separated by LF), by which an item is known to be shown there.
using ItemSource = std::function<std::vector<ShownItem>(Date, std::string_view gridNote)>;
// The kind of the weekly portion's items.
inline constexpr std::string_view kPortionKind = "portion";

// The day's note as the grid holds it, whichever month `m` shows; empty outside the span.
std::string_view GridNoteOf(const WindowModel& m, Date d);

struct DayView {
  Date date{};
  std::string gregorian;  // "יום חמישי, 30 בנובמבר 2006"
  std::string hebrew;     // "ט׳ בכסלו תשס״ז", without the weekday the Gregorian text has
  std::string note;       // the grid's note on one line
  std::vector<ShownItem> items;
  std::string portion;    // the coming Shabbat's portion, when it is known
  std::string times;      // the times of the day at the chosen place, lines separated by LF

  // True when an item is one that the grid's note does not show: the cell's mark.
  bool HasHiddenItem() const;
  // The cell's tooltip: the Hebrew date, then each item on its own line (the note when the
  // day has no items).
  std::string ToolTip() const;
};

// The Hebrew date of `d` without its weekday ("ט׳ בכסלו תשס״ז"); empty without `convert`.
std::string HebrewDayText(const HebrewDateText& convert, Date d);

// A note's lines on one line, each without the blanks around it, joined by " · ".
std::string NoteLine(std::string_view note);

// The day as `m` shows it: the note from the grid when the day lies in the month on show,
// otherwise from that month drawn and annotated on its own. `items` may be empty.
// `hebrew` writes the Hebrew date; without it, the converter's long date without its weekday.
using HebrewDayWriter = std::function<std::string(Date)>;
// The times of a day at the place named (a city's name; empty: the default place), with
// the clock's moment for the Hebrew date that begins at sunset: DayView::times.
using DayTimesWriter = std::function<std::string(const std::string& place, Date, const LocalDateTime& now)>;
// The next moment after `now`, in seconds since 1970-01-01 00:00 UTC, at which the times of
// that day at that place read otherwise (the day's sunset, the end of its evening); nothing
// when they never will.
using DayTimesTurn =
    std::function<std::optional<std::int64_t>(const std::string& place, Date, const LocalDateTime& now)>;
DayView DayViewOf(const WindowModel& m, Date d, const ItemSource& items = {},
                  const HebrewDayWriter& hebrew = {});

}  // namespace luach
