// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ics_runner.h"

#include <cerrno>
#include <memory>

#include "cli/features.h"
#include "cli/ics_loader.h"
#include "cli/output.h"
#include "cli/times_runner.h"
#include "core/hebrew_year.h"
#include "model/month_browser.h"

namespace luach {

// Writes the months as one iCalendar file: the head, each month's events with its candles, the
// user's dates, then the tail. The candles' place and the writer are settled before the head goes
// out, so a refusal leaves no partial file. One writer makes all the pieces, and a failed Put ends
// the run at once, while errno still belongs to it.
std::optional<std::string> IcsMissing() { return std::nullopt; }

int RunIcs(const Request& request, std::span<const Month> months, Date today, LocalDateTime now,
           const UserDates& dates, std::string_view note, const std::string& icsModule,
           std::ostream& out, std::ostream& err) {
  std::shared_ptr<const TimesOfDay> candles;  // the place of the timed events
  if (request.with.candles) {
    auto place = CandlePlace(request);
    if (const auto* r = std::get_if<Refusal>(&place)) return Refuse(err, *r);
    candles = std::get<std::shared_ptr<const TimesOfDay>>(std::move(place));
  }
  // DTSTAMP: the day given as today at midnight, or the clock's moment, in UTC.
  const LocalDateTime stamp = request.today ? LocalDateTime{*request.today} : now;
  auto loaded =
      LoadIcsWriter(icsModule.empty() ? IcsModuleBesideProgram() : icsModule, UtcSeconds(stamp));
  if (auto* why = std::get_if<std::string>(&loaded)) return Refuse(err, {*why});
  Tell(err, note);
  const std::unique_ptr<CalendarWriter> ics =
      std::move(std::get<std::unique_ptr<CalendarWriter>>(loaded));
  const bool diaspora = KeptInTheDiaspora(request);
  ics->WithItems(
      {{diaspora, !request.noModern}, request.with.portion, request.with.omer, request.with.molad});
  // Needs at least one month, as do the dates below, which read both ends of the list.
  if (candles)
    if (const auto why = SetCandlePlace(*ics, *candles, months.front())) return Refuse(err, {*why});
  if (!Put(out, ics->Head())) return WriteFailed(err, errno);

  MonthBrowser browser(today, diaspora);
  for (const Month& m : months) {
    // Without --in-force each month gets its own year, so a long run of months moves from one to
    // the next.
    const int inForce = request.inForce.value_or(InForceYear(m.month, m.year));
    bool ok = Put(out, ics->Write(browser.Show(m.month, m.year, inForce)));
    if (ok && candles) ok = Put(out, WriteCandles(*ics, *candles, m));
    if (!ok) return WriteFailed(err, errno);
  }
  if (request.with.dates) {
    // The anniversaries of the days of the months written, after the notes' events.
    const Date first = MakeDate(months.front().year, months.front().month, 1);
    // The last day is the one before the next month's first. For December this asks MakeDate for
    // month 13, so it relies on that carrying into January.
    const Date last = AddDays(-1, MakeDate(months.back().year, months.back().month + 1, 1));
    if (!Put(out, dates.WriteEvents(*ics, first, last))) return WriteFailed(err, errno);
  }
  if (!Put(out, ics->Tail())) return WriteFailed(err, errno);
  return Finish(out, err);
}

}  // namespace luach
