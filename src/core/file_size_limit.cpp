// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/file_size_limit.h"

#include <csignal>

namespace luach {

#ifdef SIGXFSZ

namespace {
// The signal is caught rather than ignored: the write fails with EFBIG either way, but an
// ignored signal stays ignored in every program started from here (the desktop's opener of
// a link, a browser), while a caught one is back to its default there.
void DoNothing(int) {}
}  // namespace

void FailWritesPastTheSizeLimit() {
  struct sigaction action {};
  action.sa_handler = DoNothing;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGXFSZ, &action, nullptr);
}

#else  // no such signal, and no such limit

void FailWritesPastTheSizeLimit() {}

#endif

}  // namespace luach
