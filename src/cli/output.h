// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a run of luach-cli writes and ends: its output, its messages and its exit code
// (cli.h).
#include <iosfwd>
#include <string_view>

#include "cli/cli.h"
#include "cli/request.h"

namespace luach {

// The refusal in one line on `err`, and the pointer to --help after a usage error.
int Refuse(std::ostream& err, const Refusal& r);
// A line on `err` for the user, when there is one to say.
void Tell(std::ostream& err, std::string_view message);
// Writes and reports whether the stream still takes output.
bool Put(std::ostream& out, std::string_view text);
// The line for a write that failed with `error`; none when the reader has gone (EPIPE).
int WriteFailed(std::ostream& err, int error);
// Flushes `out`: done, or a write that failed.
int Finish(std::ostream& out, std::ostream& err);

}  // namespace luach
