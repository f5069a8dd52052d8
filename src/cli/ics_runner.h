// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// luach-cli --ics: the months as an iCalendar file. A build without libical compiles
// ics_stub.cpp instead, and --ics is refused.
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "cli/dates_runner.h"
#include "cli/request.h"
#include "core/clock.h"

namespace luach {

// The months' notes as events, then what --with adds: the candles' timed events month by
// month, the user's dates after them. The writer comes from the module at `icsModule`, by
// default the one beside the program; `now` gives the DTSTAMP unless --today names a day.
// `note` is said once the writer is loaded.
int RunIcs(const Request& request, std::span<const Month> months, Date today, LocalDateTime now,
           const UserDates& dates, std::string_view note, const std::string& icsModule,
           std::ostream& out, std::ostream& err);

}  // namespace luach
