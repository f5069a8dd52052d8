// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One item of a day beyond the grid's note, and the customs its list follows.
#include <cstdint>
#include <string_view>

namespace luach {

enum class ItemKind : std::uint8_t {
  Festival,     // the festivals and their eves, Chanukah, Purim
  Fast,         // on the day it is kept
  RoshChodesh,  // both days of a two-day one
  Minor,        // Pesach Sheni, Lag BaOmer, Purim Katan, Selichot, the notice of a moved fast ...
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

}  // namespace luach
