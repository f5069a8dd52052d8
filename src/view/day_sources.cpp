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

#ifdef LUACH_HAVE_TIMES
namespace {

// The times at a kept place: Jerusalem's when it names none (main says why).
std::optional<TimesOfDay> TimesAt(const std::string& name) {
  const Place place = ReadPlaceText(name).place.value_or(DefaultPlace());
  auto zone = Zone::Find(place.zone);
  if (!zone) return std::nullopt;
  return TimesOfDay(place, *std::move(zone));
}

Instant InstantOf(const LocalDateTime& now) { return Instant{std::chrono::seconds{UtcSeconds(now)}}; }

}  // namespace
#endif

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
    const auto times = TimesAt(name);
    if (!times) return std::string();
    const Place& place = times->place();
    // A typed place by its numbers and zone, left to right after a left-to-right mark: in the
    // right-to-left panel a minus sign would otherwise stand after its number ("74.01-").
    const std::string shown = place.hebrewName.empty()
                                  ? "מקום \u200E" + place.name + " · " + place.zone
                                  : place.hebrewName;
    return shown + "\n" + DaySummary(*times, d, InstantOf(now));
  };
#else
  return {};
#endif
}

DayTimesTurn EngineTimesTurn() {
#ifdef LUACH_HAVE_TIMES
  return [](const std::string& name, Date d, const LocalDateTime& now) -> std::optional<std::int64_t> {
    const auto times = TimesAt(name);
    if (!times) return std::nullopt;
    const auto change = NextSummaryChange(*times, d, InstantOf(now));
    if (!change) return std::nullopt;
    return change->time_since_epoch().count();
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
