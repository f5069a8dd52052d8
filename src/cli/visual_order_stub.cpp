// SPDX-License-Identifier: GPL-3.0-or-later
// A build without fribidi: the Hebrew stays in logical order, and --visual is refused.
#include "cli/features.h"
#include "cli/terminal_style.h"

namespace luach {

std::optional<std::string> VisualOrderMissing() {
  return "--visual is not available in this build (no fribidi)";
}

std::string VisualOrder(std::string_view text) { return std::string(text); }

}  // namespace luach
