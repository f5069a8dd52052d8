// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/day_runner.h"

#include <cerrno>

#include "almanac/hebrew_date.h"
#include "cli/day_output.h"
#include "cli/echo.h"
#include "cli/output.h"
#include "cli/terminal_style.h"
#include "cli/times_runner.h"
#include "core/span.h"

namespace luach {

// Settles the day, gathers what BuildDay needs and writes the finished text in one Put, so a
// refused date or place leaves nothing on `out`. A typed DATE has had its range checked by
// ReadDayArgument; today is checked here.
int RunDay(const Request& request, Date today, const UserDates& dates, std::ostream& out,
           std::ostream& err) {
  Date day = today;
  if (request.dayText) {
    const auto read = ReadDayArgument(*request.dayText);
    if (const auto* why = std::get_if<std::string>(&read))
      return Refuse(err, {"--day: '" + Echo(*request.dayText) + "': " + *why});
    day = std::get<Date>(read);
  } else if (!IsShownDay(day)) {
    return Refuse(err, {"--day: today lies outside the calendar's days"});
  }
  DayInputs inputs;
  inputs.customs = {KeptInTheDiaspora(request), !request.noModern};
  // The function refers to `dates`, so it must not be kept beyond this call.
  if (!dates.empty()) inputs.own = [&dates](Date d) { return dates.On(d); };
  auto times = DayTimesAt(request);
  if (const auto* r = std::get_if<Refusal>(&times)) return Refuse(err, *r);
  inputs.times = std::get<DayTimesSource>(std::move(times));
  const Day built = BuildDay(day, inputs);
  const bool json = request.format == Format::Json;
  const std::string listed = ListedTimes(built, json);
  std::string text = json ? DayJson(built, today, listed) : DayText(built, listed);
  // JSON keeps its logical order even with --visual, since reordering would change the strings a
  // program reads.
  if (request.format != Format::Json && request.bidi == Bidi::Visual)
    text = VisualOrderByLine(text);
  if (!Put(out, text)) return WriteFailed(err, errno);
  return Finish(out, err);
}

}  // namespace luach
