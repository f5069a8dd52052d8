// SPDX-License-Identifier: GPL-3.0-or-later
// The module luach-cli opens for --ics: its one entry point makes the iCalendar writer.
#include "export/ics_module.h"

#include "export/ics_writer.h"

extern "C" __attribute__((visibility("default"))) luach::CalendarWriter* luach_make_ics_writer(
    std::int64_t stampUtc) {
  return new luach::IcsWriter(stampUtc);
}
