// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/day_sources.h"

#include "almanac/day_items.h"
#include "almanac/hebrew_date.h"
#include "almanac/hebrew_date_reader.h"
#ifdef LUACH_HAVE_TIMES
#include "times/cities.h"
#include "times/day_summary.h"
#include "times/place_text.h"
#endif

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

DayTimesWriter EngineTimes() {
#ifdef LUACH_HAVE_TIMES
  return [](const std::string& name, Date d, const LocalDateTime& now) {
    // A kept place that no longer reads shows Jerusalem's times (and main says why).
    const Place place = ReadPlaceText(name).place.value_or(DefaultPlace());
    const auto zone = Zone::Find(place.zone);
    if (!zone) return std::string();
    const TimesOfDay times(place, *zone);
    // A typed place by its numbers and zone, left to right after a left-to-right mark: in the
    // right-to-left panel a minus sign would otherwise stand after its number ("74.01-").
    const std::string shown = place.hebrewName.empty()
                                  ? "מקום \u200E" + place.name + " · " + place.zone
                                  : place.hebrewName;
    return shown + "\n" + DaySummary(times, d, Instant{std::chrono::seconds{UtcSeconds(now)}});
  };
#else
  return {};
#endif
}

std::optional<std::string> EnginePlaceProblem(const std::string& place) {
#ifdef LUACH_HAVE_TIMES
  if (auto problem = ReadPlaceText(place).problem; !problem.empty()) return problem;
#else
  (void)place;
#endif
  return std::nullopt;
}

std::vector<std::string> EnginePlaces() {
  std::vector<std::string> names;
#ifdef LUACH_HAVE_TIMES
  for (const City& c : Cities()) names.emplace_back(c.hebrewName);
#endif
  return names;
}

}  // namespace luach
