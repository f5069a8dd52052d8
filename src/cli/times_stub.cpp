// SPDX-License-Identifier: GPL-3.0-or-later
// A build without the times: --day shows the day without them, and the options that need a
// place are refused.
#include <ostream>

#include "cli/features.h"
#include "cli/output.h"
#include "cli/times_runner.h"

namespace luach {

std::optional<std::string> TimesMissing(std::string_view option) {
  return std::string(option) + " is not available in this build (no libnova)";
}

std::variant<DayTimesSource, Refusal> DayTimesAt(const Request&) { return DayTimesSource(); }
std::string ListedTimes(const Day&, bool) { return {}; }
// Without the times no place can be named (Parse refuses it): the options alone decide.
bool KeptInTheDiaspora(const Request& request) { return request.diaspora; }

// Not reached: Parse refuses --times and --with=candles.
int RunTimes(const Request&, std::span<const Month>, std::string_view, std::ostream&,
             std::ostream& err) {
  return Refuse(err, {*TimesMissing("--times")});
}
std::variant<std::shared_ptr<const TimesOfDay>, Refusal> CandlePlace(const Request&) {
  return Refusal{*TimesMissing("--with=candles")};
}
std::optional<std::string> SetCandlePlace(CalendarWriter&, const TimesOfDay&, Month) {
  return std::nullopt;
}
std::string_view WriteCandles(CalendarWriter&, const TimesOfDay&, Month) { return {}; }

}  // namespace luach
