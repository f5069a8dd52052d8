// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parts of luach-cli a build may go without. Each function is defined by the part's own
// source file, or by the stub that a build without its library compiles in its place: nothing
// where the build has the part, else the one line that refuses `option`, which needs it, such
// as "--times is not available in this build (no libnova)".
#include <optional>
#include <string>
#include <string_view>

namespace luach {

std::optional<std::string> IcsMissing();                           // libical: --ics
std::optional<std::string> TimesMissing(std::string_view option);  // libnova: the times of a place
std::optional<std::string> DatesMissing(std::string_view option);  // the user's dates
std::optional<std::string> VisualOrderMissing();                   // fribidi: --visual

}  // namespace luach
