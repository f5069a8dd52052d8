// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/day_sources.h"

#include "almanac/portion.h"

namespace luach {

ItemSource EngineItems() {
  return [](Date d, std::string_view) {
    std::vector<ShownItem> items;
    // No rule of the grid writes a portion, so the note never shows one.
    if (const auto reading = Portion(d, Schedule::kIsrael)) {
      if (!reading->name.empty())
        items.push_back({std::string(kPortionKind), "פרשת " + std::string(reading->name), false});
      if (!reading->special.empty())
        items.push_back({std::string(kPortionKind), std::string(reading->special), false});
    }
    return items;
  };
}

}  // namespace luach
