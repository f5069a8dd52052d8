// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/day_sources.h"

#include "almanac/hebrew_date.h"
#include "almanac/hebrew_date_reader.h"
#ifdef LUACH_HAVE_TIMES
#include "times/cities.h"
#include "times/day_at_place.h"
#include "times/day_summary.h"
#include "times/place_text.h"
#endif

namespace luach {

#ifdef LUACH_HAVE_TIMES
namespace {

// Fills the window's hooks from the almanac and times layers: typed Hebrew text becomes Gregorian
// dates, and a kept place's text becomes times. The hooks of EngineTimes() work in order: `at`
// makes the source a day is built with, then `text` and `turn` read that day's `times` and give
// nothing when it has none. Without LUACH_HAVE_TIMES the Hebrew reader still works, while the
// times and places come back empty.
Instant InstantOf(const LocalDateTime& now) {
  return Instant{std::chrono::seconds{UtcSeconds(now)}};
}

}  // namespace
#endif

HebrewDateReader EngineHebrewReader() {
  return [](std::string_view text) {
    const HebrewDateReading r = ReadHebrewDate(text);
    // A refusal carries just the reader's message; a success leaves the message empty and adds the
    // second date only when the reading has one.
    if (!r.date) return TypedHebrewDate{std::nullopt, std::nullopt, r.hebrewError};
    std::optional<Date> adarII;
    if (r.adarII) adarII = ToGregorian(*r.adarII);
    return TypedHebrewDate{ToGregorian(*r.date), adarII, {}};
  };
}

PanelTimes EngineTimes() {
#ifdef LUACH_HAVE_TIMES
  PanelTimes t;
  t.at = [](const std::string& name) -> DayTimesSource {
    // Jerusalem's times when the kept place names none (main says why).
    const Place place = ReadPlaceText(name).place.value_or(DefaultPlace());
    auto zone = Zone::Find(place.zone);
    // An unknown zone gives an empty source, which is also what DayOf() passes on when no times
    // are asked for.
    if (!zone) return {};
    // The place and zone are resolved once, here; the source owns the result and reuses it for
    // each day asked of it.
    return [at = TimesOfDay(place, *std::move(zone))](Date d, const std::vector<DayItem>& items) {
      return std::make_shared<const DayAtPlace>(DayAt(at, d, items));
    };
  };
  t.text = [](const Day& day, const LocalDateTime& now) {
    if (!day.times) return std::string();
    const Place& place = day.times->at.place();
    // A typed place by its numbers and zone, left to right after a left-to-right mark: in the
    // right-to-left panel a minus sign would otherwise stand after its number ("74.01-").
    const std::string shown = place.hebrewName.empty()
                                  ? "מקום \u200E" + place.name + " · " + place.zone
                                  : place.hebrewName;
    return shown + "\n" + DaySummary(*day.times, InstantOf(now));
  };
  t.abroad = [](const std::string& name) {
    const std::optional<Place> place = ReadPlaceText(name).place;
    return place && !OnIsraelsClock(*place);
  };
  t.turn = [](const Day& day, const LocalDateTime& now) -> std::optional<std::int64_t> {
    if (!day.times) return std::nullopt;
    const auto change = NextSummaryChange(*day.times, InstantOf(now));
    if (!change) return std::nullopt;
    // DayPanelHost compares this count with UtcSeconds() of the clock, so it has to stay in
    // seconds since the epoch.
    return change->time_since_epoch().count();
  };
  return t;
#else
  // With `at` and `text` unset this tests false, so the host makes no timer.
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
