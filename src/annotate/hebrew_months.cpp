// SPDX-License-Identifier: GPL-3.0-or-later
#include "annotate/hebrew_months.h"

#include <array>

namespace luach {

namespace {

using S = CalendarState;
using enum HebMonth;

constexpr std::array<HebrewMonth, 12> kCommonYear = {{
    {"תשרי", &S::LenTishrei, Tishrei},
    {"חשון", &S::LenHeshvan, Cheshvan},
    {"כסלו", &S::LenKislev, Kislev},
    {"טבת", &S::LenTevet, Tevet},
    {"שבט", &S::LenShevat, Shevat},
    {"אדר", &S::LenAdar, Adar},
    {"ניסן", &S::LenNisan, Nisan},
    {"אייר", &S::LenIyar, Iyar},
    {"סיון", &S::LenSivan, Sivan},
    {"תמוז", &S::LenTammuz, Tammuz},
    {"אב", &S::LenAv, Av},
    {"אלול", &S::LenElul, Elul},
}};

// Adar is two rows here, each with its own name and length member. HebMonth::Adar occurs only in
// the common table, AdarI and AdarII only in this one, so a lookup by month has to try both.
constexpr std::array<HebrewMonth, 13> kLeapYear = {{
    {"תשרי", &S::LenTishrei, Tishrei},
    {"חשון", &S::LenHeshvan, Cheshvan},
    {"כסלו", &S::LenKislev, Kislev},
    {"טבת", &S::LenTevet, Tevet},
    {"שבט", &S::LenShevat, Shevat},
    {"אדר א", &S::LenAdar1, AdarI},
    {"אדר ב", &S::LenAdar2, AdarII},
    {"ניסן", &S::LenNisan, Nisan},
    {"אייר", &S::LenIyar, Iyar},
    {"סיון", &S::LenSivan, Sivan},
    {"תמוז", &S::LenTammuz, Tammuz},
    {"אב", &S::LenAv, Av},
    {"אלול", &S::LenElul, Elul},
}};

}  // namespace

std::span<const HebrewMonth> MonthsOfYear(bool leap) {
  if (leap) return kLeapYear;
  return kCommonYear;
}

// The eleven months both tables share have the same name in each, so the first match is right
// whichever year it comes from. RulesByMonth keys its groups by this name.
std::string_view GridMonthName(HebMonth m) {
  for (bool leap : {false, true})
    for (const HebrewMonth& hm : MonthsOfYear(leap))
      if (hm.month == m) return hm.name;
  return {};
}

// The whole note must match: "ניסן" passes, but " ר'ח ניסן" or a month name followed by LF and a
// rule's text does not.
bool IsMonthName(std::string_view note) {
  for (bool leap : {false, true})
    for (const HebrewMonth& hm : MonthsOfYear(leap))
      if (note == hm.name) return true;
  return false;
}

}  // namespace luach
