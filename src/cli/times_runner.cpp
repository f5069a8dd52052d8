// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/times_runner.h"

#include <cerrno>
#include <chrono>
#include <utility>
#include <vector>

#include "cli/features.h"
#include "cli/output.h"
#include "cli/times_output.h"

namespace luach {

namespace {

// The values follow the declaration order of TimesRequest. City and place have the same type, so
// swapping them would still compile. Any format but Json counts as text.
TimesRequest TimesRequestOf(const Request& r) {
  return {r.city, r.place, r.havdalah, r.format == Format::Json};
}

}  // namespace

// Nothing is missing for any argument, because the times are compiled into this build.
std::optional<std::string> TimesMissing(std::string_view) { return std::nullopt; }

// The whole output is built as one string before anything is written, so a refusal leaves out
// untouched and the note unsaid.
int RunTimes(const Request& request, std::span<const Month> months, std::string_view note,
             std::ostream& out, std::ostream& err) {
  std::vector<std::pair<int, int>> wanted;
  // Month first, then year, as TimesOutput unpacks the pair.
  for (const Month& m : months) wanted.emplace_back(m.month, m.year);
  const auto output = TimesOutput(TimesRequestOf(request), wanted);
  if (const auto* r = std::get_if<TimesRefusal>(&output)) return Refuse(err, {r->message});
  Tell(err, note);
  if (!Put(out, std::get<std::string>(output))) return WriteFailed(err, errno);
  return Finish(out, err);
}

// The refusal keeps its default usage of false, so it counts as a bad value and not as a usage
// error.
std::variant<DayTimesSource, Refusal> DayTimesAt(const Request& request) {
  auto source = DayTimesSourceFor(TimesRequestOf(request));
  if (const auto* r = std::get_if<TimesRefusal>(&source)) return Refusal{r->message};
  return std::get<DayTimesSource>(std::move(source));
}

std::string ListedTimes(const Day& day, bool json) { return DayTimesOutput(day, json); }

bool KeptInTheDiaspora(const Request& request) {
  if (request.diaspora || request.israel) return request.diaspora;
  // This must come before TimesFor, which would otherwise fall back to the default place.
  if (!request.city && !request.place) return false;
  // A place that cannot be used is refused where its times are asked for.
  const auto times = TimesFor(TimesRequestOf(request));
  const auto* at = std::get_if<TimesOfDay>(&times);
  // An unusable place gives false here.
  return at && !OnIsraelsClock(at->place());
}

std::variant<std::shared_ptr<const TimesOfDay>, Refusal> CandlePlace(const Request& request) {
  auto times = TimesFor(TimesRequestOf(request));
  if (const auto* r = std::get_if<TimesRefusal>(&times)) return Refusal{r->message};
  return std::make_shared<const TimesOfDay>(std::get<TimesOfDay>(std::move(times)));
}

std::optional<std::string> SetCandlePlace(CalendarWriter& ics, const TimesOfDay& times,
                                          Month first) {
  // The zone's rules from a day before the first month: its first local midnight may come
  // before UTC's.
  const Date from = MakeDate(first.year, first.month, 1) - std::chrono::days(1);
  // The Hebrew name is preferred, the plain name stands in when it is empty. The start is midnight
  // UTC in seconds since 1970: for March 2024 it is 29 February, 1709164800.
  const Place& place = times.place();
  return ics.SetPlace(times.zone().Name(), place.hebrewName.empty() ? place.name : place.hebrewName,
                      std::chrono::sys_seconds{from}.time_since_epoch().count());
}

// An event that rounding carries past the month's end is still written with this month.
std::string_view WriteCandles(CalendarWriter& ics, const TimesOfDay& times, Month m) {
  return ics.WriteTimed(CandleEvents(times, m.month, m.year));
}

}  // namespace luach
