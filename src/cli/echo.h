// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An argument as luach-cli's messages show it.
#include <string>
#include <string_view>

namespace luach {

// An argument as a message may show it: control characters escaped (\n, \x1b), BiDi
// controls as \u202e, cut to about 40 characters.
std::string Echo(std::string_view arg);

}  // namespace luach
