// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/day_runner.h"

#include <cerrno>

#include "almanac/hebrew_date.h"
#include "cli/day_output.h"
#include "cli/echo.h"
#include "cli/output.h"
#include "cli/terminal_style.h"
#include "cli/times_runner.h"

namespace luach {

int RunDay(const Request& request, Date today, const UserDates& dates, std::ostream& out,
           std::ostream& err) {
  Date day = today;
  if (request.dayText) {
    const auto read = ReadDayArgument(*request.dayText);
    if (const auto* why = std::get_if<std::string>(&read))
      return Refuse(err, {"--day: '" + Echo(*request.dayText) + "': " + *why});
    day = std::get<Date>(read);
  } else if (day < FirstDayOfSpan() || day > LastDayOfSpan()) {
    return Refuse(err, {"--day: today lies outside the calendar's days"});
  }
  const AlmanacOptions options{request.diaspora, !request.noModern};
  const std::vector<UserItem> own = dates.On(day);
  auto listed = TimesForDay(request, day);
  if (const auto* r = std::get_if<Refusal>(&listed)) return Refuse(err, *r);
  const std::string times = std::get<std::string>(std::move(listed));
  std::string text = request.format == Format::Json ? DayJson(day, options, today, own, times)
                                                    : DayText(day, options, own, times);
  if (request.format != Format::Json && request.bidi == Bidi::Visual)
    text = VisualOrderByLine(text);
  if (!Put(out, text)) return WriteFailed(err, errno);
  return Finish(out, err);
}

}  // namespace luach
