// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window-level state that every routine of the calendar shares.
#include <cstdint>
#include <string>

#include "core/date.h"

namespace luach {

struct Rgb {
  std::uint8_t r = 255, g = 255, b = 255;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};
// "#rrggbb".
std::string HexColor(Rgb c);

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kTodayTint{168, 255, 255};

struct CalendarState {
  std::int16_t CurMonth = 0;  // Gregorian month on show, 1..12
  int CurYear = 0;            // Gregorian year on show, 1601..2231 in steady use
  Date FirstOfMonth{};        // day 1 of CurMonth in CurYear
  Date RoshDate{};            // 1 Tishrei of the Hebrew year in force
  std::int16_t YearLen = 0;   // 353, 354, 355, 383, 384 or 385; 0 before the first year

  // Month lengths of the Hebrew year in force, set by every annotation pass.
  std::int16_t LenTishrei = 0, LenHeshvan = 0, LenKislev = 0, LenTevet = 0, LenShevat = 0,
               LenAdar = 0, LenAdar1 = 0, LenAdar2 = 0, LenNisan = 0, LenIyar = 0, LenSivan = 0,
               LenTammuz = 0, LenAv = 0, LenElul = 0;

  // Offset of the latest dated cell from RoshDate; kept across blank cells and passes.
  std::int16_t DaysFromRosh = 0;
  double DaysBeforeRosh = 0;

  // Set once at startup; FestivalColor and ShabbatColor are equal but distinct.
  Rgb MourningColor{214, 214, 214};
  Rgb LightColor{255, 237, 238};
  Rgb FestivalColor{255, 200, 200};
  Rgb ShabbatColor{255, 200, 200};
};

}  // namespace luach
