// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/day_sources.h"

#include "almanac/day_items.h"
#include "almanac/hebrew_date.h"
#include "almanac/hebrew_date_reader.h"

namespace luach {

ItemSource EngineItems() {
  return [](Date d, std::string_view note) {
    std::vector<ShownItem> items;
    // As kept in Israel, the modern days by law included.
    for (const DayItem& i : DayItems(d, AlmanacOptions{}, note))
      items.push_back({std::string(KindName(i.kind)), std::string(i.name), i.inGrid});
    return items;
  };
}

HebrewDayWriter EngineHebrewDay() {
  return [](Date d) {
    const auto h = ToHebrew(d);
    return h ? FormatHebrewDate(*h) : std::string();
  };
}

HebrewDateReader EngineHebrewReader() {
  return [](std::string_view text) {
    const HebrewDateReading r = ReadHebrewDate(text);
    if (r.date)
      if (const auto day = ToGregorian(*r.date)) return TypedHebrewDate{*day, {}};
    return TypedHebrewDate{std::nullopt, r.error};
  };
}

}  // namespace luach
