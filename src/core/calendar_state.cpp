// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calendar_state.h"

#include <cstdio>

namespace luach {

// Formats a colour as lowercase hex: 255, 200, 200 gives "#ffc8c8".
std::string HexColor(Rgb c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
  return buf;
}

}  // namespace luach
