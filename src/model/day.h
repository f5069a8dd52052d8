// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One day in full: its dates, the grid's note, the day's items, the user's own dates, the
// coming Shabbat's reading and the times at a place. Built in one place, here; the day
// panel, the cells' marks and tooltips, luach-cli --day (text and JSON) and the iCalendar
// writer only print it, so a fact about a day is computed once.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/day_items.h"
#include "almanac/hebrew_date.h"
#include "almanac/portion.h"
#include "anniversaries/user_items.h"
#include "core/date.h"

namespace luach {

class WindowModel;
// The day's times at a place (times/day_at_place.h): only builds with the times have them,
// and only their printers look inside.
struct DayAtPlace;

// The times of a day at the place the caller has chosen, given the day's items (which say
// whether it is a fast and how the fast begins); null for no times.
using DayTimesSource =
    std::function<std::shared_ptr<const DayAtPlace>(Date, const std::vector<DayItem>& items)>;

// What a day is built from besides its date.
struct DayInputs {
  AlmanacOptions customs;              // Israel or the diaspora, with or without the days by law
  const WindowModel* shown = nullptr;  // the month on show: its grid gives its days' notes
  UserItems own;                       // the user's own dates of a day; none when empty
  DayTimesSource times;                // the times at a place; none when empty
};

struct Day {
  Date date{};
  std::optional<HebrewDate> hebrew;  // inside the span always
  std::string_view note;             // the grid's note as the grid holds it, lines split by LF; the
                                     // grid's texts live as long as the program
  bool diaspora = false;             // built with the diaspora's festivals, note and portions
  std::vector<DayItem> items;        // the day's items, each marked when the note shows it
  std::vector<UserItem> own;         // the user's own dates that fall on the day
  Date shabbat{};                    // the coming Shabbat: the day itself on a Saturday
  std::optional<ShabbatReading> reading;  // what is read on it, when it is known
  std::shared_ptr<const DayAtPlace> times;
};

// The day `d` from its inputs. The note is that of the grid on show when `d` lies in its
// month (drawn against the Hebrew year the window has in force), else that of `d`'s month
// drawn on its own against the year in force for it; empty outside the span.
Day BuildDay(Date d, const DayInputs& inputs = {});

// True when the day has an item that its note does not show, or one of the user's dates:
// the cell's mark.
bool HasHiddenItem(const Day& day);

// The note's lines on one line, each without the blanks around it, joined by " · ".
std::string NoteLine(std::string_view note);

}  // namespace luach
