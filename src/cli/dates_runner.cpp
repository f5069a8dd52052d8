// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/dates_runner.h"

#include <ostream>

#include "anniversaries/hebcal_yahrzeit.h"
#include "cli/features.h"
#include "cli/output.h"
#include "cli/user_dates.h"

namespace luach {

namespace {

// Brings the user's dates file to the outputs and exchanges yahrzeits with hebcal's file.
// ReadCalendar serves both ReadDates, which wraps the calendar for the writers, and RunExport,
// which uses its dates directly; RunImport hands both file names to ImportYahrzeits instead. A
// UserDates without a calendar is valid and answers with nothing.
std::variant<AnniversaryCalendar, Refusal> ReadCalendar(const Request& request, std::ostream& err) {
  std::string notice;
  auto read = ReadUserDates(request.datesFile, notice);
  if (const auto* r = std::get_if<DatesRefusal>(&read)) return Refusal{r->message};
  Tell(err, notice);
  return std::get<AnniversaryCalendar>(std::move(read));
}

}  // namespace

std::optional<std::string> DatesMissing(std::string_view) { return std::nullopt; }

// True both when no calendar was read and when the one read holds no dates.
bool UserDates::empty() const { return !calendar_ || calendar_->dates().empty(); }

std::vector<UserItem> UserDates::On(Date d) const {
  return calendar_ ? UserItemsOn(*calendar_, d) : std::vector<UserItem>{};
}

void UserDates::WriteLines(const TextStyle& style, Date first, Date last, TextBuffer& out) const {
  if (calendar_) WriteDateLines(style, *calendar_, first, last, out);
}

std::string_view UserDates::WriteEvents(CalendarWriter& ics, Date first, Date last) const {
  if (!calendar_) return {};
  // A named local, so the events live until the writer has returned.
  const DateEvents events(*calendar_, first, last);
  return ics.WriteEvents(events.events());
}

std::variant<UserDates, Refusal> ReadDates(const Request& request, std::ostream& err) {
  auto read = ReadCalendar(request, err);
  if (auto* r = std::get_if<Refusal>(&read)) return std::move(*r);
  // Copies of a UserDates share this one calendar, which is const and so cannot change under them.
  return UserDates(
      std::make_shared<const AnniversaryCalendar>(std::get<AnniversaryCalendar>(std::move(read))));
}

int RunImport(const Request& request, std::ostream& err) {
  std::string done;
  // Any reason for failure ends in kWriteFailed, not kRefused.
  if (auto why = ImportYahrzeits(*request.importFrom, request.datesFile, done)) {
    err << "luach-cli: " << *why << '\n';
    return kWriteFailed;
  }
  // Gives each line its own prefix. For "a\nb" the first round prints "a" and moves to 2; the
  // second finds no newline and prints the rest. That case needs its own end, as npos + 1 would
  // wrap to 0 and start over. A final newline adds no empty line.
  for (size_t at = 0; at < done.size();) {
    const size_t end = done.find('\n', at);
    err << "luach-cli: " << done.substr(at, end - at) << '\n';
    at = end == std::string::npos ? done.size() : end + 1;
  }
  return kDone;
}

int RunExport(const Request& request, std::ostream& out, std::ostream& err) {
  const auto read = ReadCalendar(request, err);
  if (const auto* r = std::get_if<Refusal>(&read)) return Refuse(err, *r);
  const HebcalExport e = WriteHebcalYahrzeits(std::get<AnniversaryCalendar>(read).dates());
  if (e.skipped)
    err << "luach-cli: " << e.skipped
        << " birthdays and other anniversaries left out: hebcal's file holds yahrzeits only\n";
  Put(out, e.text);
  return Finish(out, err);
}

}  // namespace luach
