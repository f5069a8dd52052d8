// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/times_output.h"

#include <chrono>

#include "cli/echo.h"
#include "export/times_table.h"
#include "times/cities.h"
#include "times/clock_text.h"

namespace luach {

// Settles the place in a fixed order: the city first, then the coordinates, then the default
// place, so a request that holds both a city and a place uses the city. The other functions that
// need a place go through here and pass its refusal on unchanged.
std::variant<TimesOfDay, TimesRefusal> TimesFor(const TimesRequest& r) {
  // Both ends are accepted, 0 and 180; without a value the check is skipped and the options carry
  // the empty optional on.
  if (r.havdalahMinutes && (*r.havdalahMinutes < 0 || *r.havdalahMinutes > 180)) {
    return TimesRefusal{"--havdalah needs minutes from 0 to 180"};
  }
  const TimesOptions options{r.havdalahMinutes};
  if (r.city) {
    const auto place = FindCity(*r.city);
    if (!place) {
      std::string nearest;
      for (const std::string& name : NearestCityNames(*r.city)) {
        nearest += (nearest.empty() ? "" : ", ") + name;
      }
      return TimesRefusal{"unknown city '" + Echo(*r.city) + "' (nearest: " + nearest + ")"};
    }
    return TimesOfDay(*place, *Zone::Find(place->zone), options);
  }
  if (r.place) {
    // A place given without a zone keeps the system's clock.
    const auto place = ReadPlace(*r.place, Zone::System().Name());
    if (!place) {
      return TimesRefusal{
          "--place needs LAT,LON or LAT,LON,ZONE in degrees (north and east "
          "positive), not '" +
          Echo(*r.place) + "'"};
    }
    // The zone here may be text the user typed, so a name that is not found is an ordinary
    // refusal.
    const auto zone = Zone::Find(place->zone);
    if (!zone) return TimesRefusal{"unknown time zone '" + Echo(place->zone) + "'"};
    return TimesOfDay(*place, *zone, options);
  }
  const Place jerusalem = DefaultPlace();
  return TimesOfDay(jerusalem, *Zone::Find(jerusalem.zone), options);
}

// Gives at most two events a day, candle lighting before havdalah, and none for a day that has
// neither.
std::vector<TimedEvent> CandleEvents(const TimesOfDay& times, int month, int year) {
  using namespace std::chrono;
  std::vector<TimedEvent> events;
  // The calendar finds the month's length, leap years included: 29 for February 2024, 28 for
  // February 2023.
  const year_month_day_last last{std::chrono::year(year) / std::chrono::month(month) /
                                 std::chrono::last};
  for (int d = 1; d <= static_cast<int>(unsigned(last.day())); ++d) {
    const DayTimes t = times.Of(MakeDate(year, month, d));
    // Candles before the minute shown, havdalah after it, as in the table.
    const auto add = [&](TimedKind kind, const std::optional<Instant>& when, RoundTo rounding) {
      if (!when) return;
      const WallTime shown = ShownMinute(times.zone(), *when, rounding);
      // The date comes from the rounded time and not from d, since rounding later can cross
      // midnight: a havdalah shown as 00:00 after 31 January is dated 1 February.
      const year_month_day date{floor<days>(shown)};
      const hh_mm_ss clock{shown - floor<days>(shown)};
      events.push_back({kind, int(date.year()), static_cast<int>(unsigned(date.month())),
                        static_cast<int>(unsigned(date.day())),
                        static_cast<int>(clock.hours().count()),
                        static_cast<int>(clock.minutes().count())});
    };
    add(TimedKind::kCandleLighting, t.candleLighting, RoundTo::kEarlier);
    add(TimedKind::kHavdalah, t.havdalah, RoundTo::kLater);
  }
  return events;
}

std::variant<std::string, TimesRefusal> TimesOutput(const TimesRequest& request,
                                                    std::span<const std::pair<int, int>> months) {
  auto times = TimesFor(request);
  if (const auto* refusal = std::get_if<TimesRefusal>(&times)) return *refusal;
  const TimesTable table(std::get<TimesOfDay>(times));
  // The heading belongs to the text form alone. With no months the text is just the heading and
  // the JSON is empty.
  std::string out = request.json ? std::string() : table.Heading();
  for (const auto& [month, year] : months) {
    if (request.json) {
      out += table.JsonLine(month, year);
    } else {
      out += '\n';
      out += table.Text(month, year);
    }
  }
  return out;
}

std::variant<DayTimesSource, TimesRefusal> DayTimesSourceFor(const TimesRequest& request) {
  auto times = TimesFor(request);
  if (const auto* refusal = std::get_if<TimesRefusal>(&times)) return *refusal;
  // The place is resolved once and moved into the closure, which therefore does not depend on the
  // request afterwards; each call computes one day afresh.
  return DayTimesSource(
      [at = std::get<TimesOfDay>(std::move(times))](Date day, const std::vector<DayItem>& items) {
        return std::make_shared<const DayAtPlace>(DayAt(at, day, items));
      });
}

std::string DayTimesOutput(const Day& day, bool json) {
  if (!day.times) return {};
  return json ? DayTimesJson(*day.times) : DayTimesText(*day.times);
}

}  // namespace luach
