// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli.h"

#include <fmt/format.h>

#include <cerrno>
#include <variant>

#include "cli/dates_runner.h"
#include "cli/day_runner.h"
#include "cli/ics_runner.h"
#include "cli/month_runner.h"
#include "cli/output.h"
#include "cli/request.h"
#include "cli/times_runner.h"
#include "cli/usage.h"
#include "core/version.h"

namespace luach {

// Turns a command line into one action and its exit code. Help, the version, import and export are
// answered first, since they need neither the clock nor a month. Otherwise the dates are read if
// the output uses them, today is settled, and the request goes to the runner for a day, times,
// iCalendar or months.
Terminal TerminalOf(bool isTty, const char* noColor, const char* term, const char* colorTerm) {
  return {isTty, (noColor && *noColor) || (term && std::string_view(term) == "dumb"),
          ColorDepthOf(term, colorTerm)};
}

int RunCli(std::span<const std::string> args, std::ostream& out, std::ostream& err,
           const Clock& clock, Terminal terminal, const std::string& icsModule) {
  const auto parsed = Parse(args);
  if (const auto* r = std::get_if<Refusal>(&parsed)) return Refuse(err, *r);
  const Request& request = std::get<Request>(parsed);

  // Cleared so that an error left from earlier is not taken for the cause of a failed write.
  errno = 0;
  if (request.help) {
    Put(out, Usage());
    return Finish(out, err);
  }
  if (request.version) {
    Put(out, fmt::format("luach-cli {}\n", kVersion));
    return Finish(out, err);
  }
  if (request.importFrom) return RunImport(request, err);
  if (request.exportYahrzeits) return RunExport(request, out, err);

  // The text and the JSON, of months or of a day, show the user's dates; the iCalendar
  // when asked.
  UserDates dates;
  // Where this is false, as for --ics without the dates asked for, dates stays default-made and
  // yields nothing.
  if ((request.format != Format::Ics && !request.times) || request.with.dates) {
    auto read = ReadDates(request, err);
    if (const auto* r = std::get_if<Refusal>(&read)) return Refuse(err, *r);
    dates = std::get<UserDates>(std::move(read));
  }

  // The clock is read once. A today given in the request replaces only the date; now keeps the
  // clock's reading for the iCalendar.
  const LocalDateTime now = clock();
  const Date today = request.today.value_or(now.date);
  if (request.day) return RunDay(request, today, dates, out, err);
  std::string note;
  const auto months = MonthsOf(request, today, note);
  if (const auto* r = std::get_if<Refusal>(&months)) return Refuse(err, *r);
  // The note is said once nothing can refuse any more: a refusal stays one line.
  const std::vector<Month>& shown = std::get<std::vector<Month>>(months);
  // Times are tested before the format, so a request for times never reaches RunIcs.
  if (request.times) return RunTimes(request, shown, note, out, err);
  if (request.format == Format::Ics)
    return RunIcs(request, shown, today, now, dates, note, icsModule, out, err);
  return RunMonths(request, shown, today, dates, terminal, note, out, err);
}

}  // namespace luach
