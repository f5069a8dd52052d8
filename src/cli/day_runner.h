// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// luach-cli --day: one day in full.
#include <iosfwd>

#include "cli/dates_runner.h"
#include "cli/request.h"

namespace luach {

// The day of --day's DATE, else today, as text or with --json as one JSON object: its
// items with the user's dates of the day and the times at the request's place.
int RunDay(const Request& request, Date today, const UserDates& dates, std::ostream& out,
           std::ostream& err);

}  // namespace luach
