// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// luach-cli --help.
#include <string>

namespace luach {

// The help, with the years of the calendar's span.
std::string Usage();

}  // namespace luach
