// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// luach-cli: the month grid of the window, printed as text, JSON or iCalendar.
#include <iosfwd>
#include <span>
#include <string>

#include "cli/echo.h"
#include "cli/terminal_style.h"
#include "core/clock.h"

namespace luach {

// Where the output goes, for --color=auto: colour only on a terminal, and never while
// NO_COLOR holds a value; and the colours it shows.
struct Terminal {
  bool isTty = false;
  bool noColor = false;
  ColorDepth depth = ColorDepth::kTrueColor;
};

// The terminal as the environment describes it: no colour while NO_COLOR holds a value or
// TERM is "dumb" (a terminal that shows escape sequences as they are); 24-bit colour only
// where COLORTERM says truecolor or 24bit, else 256 or 16 colours by TERM.
Terminal TerminalOf(bool isTty, const char* noColor, const char* term, const char* colorTerm);

// Exit codes a script can trust.
inline constexpr int kDone = 0;
inline constexpr int kWriteFailed = 1;
inline constexpr int kRefused = 2;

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
