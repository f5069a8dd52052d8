// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output.h"

#include <cerrno>
#include <cstring>
#include <ostream>

namespace luach {

// Keeps a run's messages on `err`, its output on `out`, and turns the outcome into the exit code.
// WriteFailed is handed errno by its callers, who must read it straight after the failed write.
int Refuse(std::ostream& err, const Refusal& r) {
  err << "luach-cli: " << r.message << '\n';
  if (r.usage) err << "Try 'luach-cli --help'.\n";
  return kRefused;
}

void Tell(std::ostream& err, std::string_view message) {
  if (!message.empty()) err << "luach-cli: " << message << '\n';
}

bool Put(std::ostream& out, std::string_view text) {
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  return !out.bad();
}

int WriteFailed(std::ostream& err, int error) {
  if (error == EPIPE) return kWriteFailed;  // the reader has gone: nothing to tell
  err << "luach-cli: could not write the output";
  // Zero means no cause is known, so the line ends without one.
  if (error != 0) err << ": " << std::strerror(error);
  err << '\n';
  return kWriteFailed;
}

int Finish(std::ostream& out, std::ostream& err) {
  out.flush();
  return out.bad() ? WriteFailed(err, errno) : kDone;
}

}  // namespace luach
