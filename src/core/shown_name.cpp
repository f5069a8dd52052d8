// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shown_name.h"

namespace luach {

bool IsBidiControl(char32_t cp) {
  return cp == 0x200E || cp == 0x200F || cp == 0x061C || (cp >= 0x202A && cp <= 0x202E) ||
         (cp >= 0x2066 && cp <= 0x2069);
}

std::string ShownName(std::string_view name) {
  std::string shown;
  shown.reserve(name.size());
  for (size_t i = 0; i < name.size();) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(name[i + k]); };
    // The controls are two bytes (U+061C) or three (the rest) in UTF-8; a byte of another
    // character is never taken for the start of one, for UTF-8's leading bytes differ from
    // its continuation bytes.
    size_t length = 0;
    if (byte(0) == 0xD8 && i + 1 < name.size() && byte(1) == 0x9C) {
      length = 2;
    } else if (byte(0) == 0xE2 && i + 2 < name.size() && (byte(1) & 0xC0) == 0x80 &&
               (byte(2) & 0xC0) == 0x80) {
      const char32_t cp = 0x2000 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
      if (IsBidiControl(cp)) length = 3;
    }
    if (length == 0) {
      shown += name[i];
      ++i;
    } else {
      i += length;
    }
  }
  return shown;
}

}  // namespace luach
