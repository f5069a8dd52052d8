// SPDX-License-Identifier: GPL-3.0-or-later
// A build without the user's dates: none are shown, and the options that name them are
// refused.
#include <ostream>

#include "cli/dates_runner.h"
#include "cli/features.h"
#include "cli/output.h"

namespace luach {

std::optional<std::string> DatesMissing(std::string_view option) {
  return std::string(option) + " is not available in this build (no user's dates)";
}

bool UserDates::empty() const { return true; }
std::vector<UserItem> UserDates::On(Date) const { return {}; }
void UserDates::WriteLines(const TextStyle&, Date, Date, TextBuffer&) const {}
std::string_view UserDates::WriteEvents(CalendarWriter&, Date, Date) const { return {}; }

std::variant<UserDates, Refusal> ReadDates(const Request&, std::ostream&) { return UserDates(); }

// Not reached: Parse refuses the options.
int RunImport(const Request&, std::ostream& err) {
  return Refuse(err, {*DatesMissing("--import-yahrzeits")});
}
int RunExport(const Request&, std::ostream&, std::ostream& err) {
  return Refuse(err, {*DatesMissing("--export-yahrzeits")});
}

}  // namespace luach
