// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The day's items: everything the calendar knows about a day beyond the grid's note,
// and the grid's own festivals beside them, each with a kind, a Hebrew name and whether
// the grid's note already shows it. The window's day panel, luach-cli, JSON and
// iCalendar all read this one list.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/date.h"

namespace luach {

enum class ItemKind : std::uint8_t {
  Festival,     // the festivals and their eves, Chanukah, Purim
  Fast,         // on the day it is kept
  RoshChodesh,  // both days of a two-day one
  Minor,        // Pesach Sheni, Tu B'Av, Lag BaOmer, Purim Katan, Purim Meshulash ...
  Modern,       // Israel's days by law
  Omer,         // the count, from 16 Nisan
  Mevarchim,    // the Shabbat that blesses the month, and the month's molad
  Portion,      // the weekly portion and the special Shabbatot
};
// "festival", "fast", "rosh-chodesh", "minor", "modern", "omer", "mevarchim", "portion".
std::string_view KindName(ItemKind k);

struct DayItem {
  ItemKind kind;
  std::string_view id;          // a stable key in ASCII: "tzom-gedaliah", "omer"
  std::string_view name;        // Hebrew; lives as long as the program
  std::string_view gridPhrase;  // the line of the grid's note that shows it, if any rule writes one
  bool inGrid = false;          // the day's grid note shows it
  bool diaspora = false;        // a second festival day, kept outside Israel only
  friend bool operator==(const DayItem&, const DayItem&) = default;
};

struct AlmanacOptions {
  bool diaspora = false;  // the festivals as kept outside Israel, with their second days
  bool modern = true;     // Israel's days by law
};

// The items of a day of the span, in a fixed order (festivals and fasts, Rosh Chodesh,
// the lesser and modern days, the Omer, the Shabbat's items); empty outside the span.
// `gridNote` is the note the grid gives the day (its lines separated by LF); each item
// is marked shown when one of its lines, without blanks around it, is the item's phrase.
std::vector<DayItem> DayItems(Date d, const AlmanacOptions& options, std::string_view gridNote = {});

}  // namespace luach
