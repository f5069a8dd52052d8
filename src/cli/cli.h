#pragma once
// luach-cli: the month grid of the window, printed as text or JSON.
#include <iosfwd>
#include <span>
#include <string>

#include "core/clock.h"

namespace luach {

// Runs the command line `args` (without the program name). Returns the exit code:
// 0, or 2 for a refused request, which prints one line on `err` and nothing on `out`.
int RunCli(std::span<const std::string> args, std::ostream& out, std::ostream& err,
           const Clock& clock = SystemNow);

}  // namespace luach
