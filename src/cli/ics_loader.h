// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opens the iCalendar writer's module (dlopen), so that only --ics loads libical.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "export/ics_module.h"

namespace luach {

// Where the module lies for the running program: in the library folder of the prefix the
// program was installed to, found from the program's own path, so that a build tree, which
// lays the two out the same way, and a moved installation find theirs.
std::string IcsModuleBesideProgram();

// A writer from the module at `path`, or the reason there is none, in one line.
std::variant<std::unique_ptr<CalendarWriter>, std::string> LoadIcsWriter(const std::string& path,
                                                                         std::int64_t stampUtc);

}  // namespace luach
