// SPDX-License-Identifier: GPL-3.0-or-later
#include "annotate/hebrew_months.h"

#include <array>

namespace luach {

namespace {

using S = CalendarState;

// The order matters: the annotation pass adds up the lengths in turn to find where each month
// starts, so Heshvan starts at offset 30, after Tishrei.
constexpr std::array<HebrewMonth, 12> kCommonYear = {{
    {"תשרי", &S::LenTishrei},
    {"חשון", &S::LenHeshvan},
    {"כסלו", &S::LenKislev},
    {"טבת", &S::LenTevet},
    {"שבט", &S::LenShevat},
    {"אדר", &S::LenAdar},
    {"ניסן", &S::LenNisan},
    {"אייר", &S::LenIyar},
    {"סיון", &S::LenSivan},
    {"תמוז", &S::LenTammuz},
    {"אב", &S::LenAv},
    {"אלול", &S::LenElul},
}};

// Neither Adar here bears the common year's plain name, so rules for that name match nothing in a
// leap year.
constexpr std::array<HebrewMonth, 13> kLeapYear = {{
    {"תשרי", &S::LenTishrei},
    {"חשון", &S::LenHeshvan},
    {"כסלו", &S::LenKislev},
    {"טבת", &S::LenTevet},
    {"שבט", &S::LenShevat},
    {"אדר א", &S::LenAdar1},
    {"אדר ב", &S::LenAdar2},
    {"ניסן", &S::LenNisan},
    {"אייר", &S::LenIyar},
    {"סיון", &S::LenSivan},
    {"תמוז", &S::LenTammuz},
    {"אב", &S::LenAv},
    {"אלול", &S::LenElul},
}};

}  // namespace

std::span<const HebrewMonth> MonthsOfYear(bool leap) {
  if (leap) return kLeapYear;
  return kCommonYear;
}

// Tries both tables, since a note does not tell its year's kind. A rule's note has more text after
// the name, so it fails the whole-string comparison.
bool IsMonthName(std::string_view note) {
  for (bool leap : {false, true})
    for (const HebrewMonth& hm : MonthsOfYear(leap))
      if (note == hm.name) return true;
  return false;
}

}  // namespace luach
