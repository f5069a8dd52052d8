// SPDX-License-Identifier: GPL-3.0-or-later
// The sanitizer settings every fuzz target starts with, so that a run by hand behaves as
// `make fuzz-smoke` does: the first report of undefined behaviour stops the run (the
// checks are built recoverable only so that suppressions can apply), except where
// ubsan.supp names a system header, with its reason.
extern "C" const char* __ubsan_default_options() {
  return "halt_on_error=1:print_stacktrace=1:suppressions=" LUACH_UBSAN_SUPPRESSIONS;
}
