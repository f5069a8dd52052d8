// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// luach-cli: the month grid of the window, printed as text, JSON or iCalendar.
#include <iosfwd>
#include <span>
#include <string>

#include "cli/echo.h"
#include "cli/output.h"
#include "cli/terminal_style.h"
#include "core/clock.h"

namespace luach {

// Runs the command line `args` (without the program name) and returns its exit code.
// A refusal prints one line on `err` and nothing on `out`; a write that `out` reports
// through its state (badbit) as failed gives a line on `err` and kWriteFailed, quietly
// when errno says the reader has gone (EPIPE). --ics loads the iCalendar writer from the
// module at `icsModule`, by default the one beside the program; without it the request is
// refused.
int RunCli(std::span<const std::string> args, std::ostream& out, std::ostream& err,
           const Clock& clock = SystemNow, Terminal terminal = {},
           const std::string& icsModule = {});

}  // namespace luach
