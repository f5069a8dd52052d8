// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/day_item.h"

namespace luach {

using enum ItemKind;

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new kind without a key; a value outside the enum gets an empty view.
std::string_view KindName(ItemKind k) {
  switch (k) {
    case Festival:
      return "festival";
    case Fast:
      return "fast";
    case RoshChodesh:
      return "rosh-chodesh";
    case Minor:
      return "minor";
    case ItemKind::Modern:
      return "modern";
    case ItemKind::Omer:
      return "omer";
    case ItemKind::Mevarchim:
      return "mevarchim";
    case ItemKind::Portion:
      return "portion";
  }
  return {};
}

}  // namespace luach
