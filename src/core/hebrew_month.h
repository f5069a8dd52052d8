// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Hebrew months by name, for the tables that date a day by its Hebrew month and day.
#include <cstdint>

namespace luach {

// Every month by name. A common year has Adar; a leap year has Adar I and Adar II instead.
enum class HebMonth : std::uint8_t {
  Tishrei,
  Cheshvan,
  Kislev,
  Tevet,
  Shevat,
  Adar,
  AdarI,
  AdarII,
  Nisan,
  Iyar,
  Sivan,
  Tammuz,
  Av,
  Elul,
};

}  // namespace luach
