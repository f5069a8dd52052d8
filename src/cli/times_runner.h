// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// luach-cli --times, and the times that --day and --with=candles add. A build without the
// times compiles times_stub.cpp instead: the day without its times, and the options refused.
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "cli/request.h"
#include "export/ics_module.h"
#include "model/day.h"

namespace luach {

class TimesOfDay;

// --times: the tables of the months' times at the request's place; `note` is said once
// nothing can refuse any more.
int RunTimes(const Request& request, std::span<const Month> months, std::string_view note,
             std::ostream& out, std::ostream& err);

// The day model's times at the request's place, for --day; none in a build without them.
std::variant<DayTimesSource, Refusal> DayTimesAt(const Request& request);
// A day's times as --day shows them: lines of text, or with `json` the object of its
// "times"; empty for a day without them.
std::string ListedTimes(const Day& day, bool json);

// Whether the request's days are the diaspora's: --diaspora or --israel, else the place's
// (--city or --place with --day or --with=candles): a place on Israel's clock, Asia/Jerusalem
// as every city of the list, keeps Israel's days, any other the diaspora's; no place, Israel's.
bool KeptInTheDiaspora(const Request& request);

// --with=candles: the request's place and its clock, or why it cannot be used.
std::variant<std::shared_ptr<const TimesOfDay>, Refusal> CandlePlace(const Request& request);
// Tells the writer the place's zone and name for the months from `first` on.
std::optional<std::string> SetCandlePlace(CalendarWriter& ics, const TimesOfDay& place,
                                          Month first);
// The candle lighting and havdalah of the month as the writer's timed events.
std::string_view WriteCandles(CalendarWriter& ics, const TimesOfDay& place, Month m);

}  // namespace luach
