// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/echo.h"

#include <fmt/format.h>

namespace luach {

std::string Echo(std::string_view arg) {
  constexpr size_t kMax = 40;  // characters shown
  std::string shown;
  size_t chars = 0;
  for (size_t i = 0; i < arg.size();) {
    if (chars >= kMax) return shown + "…";
    const auto byte = static_cast<unsigned char>(arg[i]);
    // Length of a well-formed UTF-8 sequence at i, 0 when there is none: the second byte's
    // range rules out overlong forms (E0 80..9F, F0 80..8F), encoded surrogates
    // (ED A0..BF) and code points beyond U+10FFFF (F4 90..BF); C0, C1 and F5..FF never lead.
    size_t len = byte < 0x80                    ? 1
                 : byte >= 0xC2 && byte <= 0xDF ? 2
                 : byte >= 0xE0 && byte <= 0xEF ? 3
                 : byte >= 0xF0 && byte <= 0xF4 ? 4
                                                : 0;
    if (len > 1) {
      if (i + len > arg.size()) len = 0;
      for (size_t k = 1; k < len; ++k)
        if ((static_cast<unsigned char>(arg[i + k]) & 0xC0) != 0x80) len = 0;
    }
    if (len > 1) {
      const auto second = static_cast<unsigned char>(arg[i + 1]);
      const unsigned char low = byte == 0xE0 ? 0xA0 : byte == 0xF0 ? 0x90 : 0x80;
      const unsigned char high = byte == 0xED ? 0x9F : byte == 0xF4 ? 0x8F : 0xBF;
      if (second < low || second > high) len = 0;
    }
    if (len == 0) {
      shown += fmt::format("\\x{:02x}", byte);
      ++i;
      ++chars;
      continue;
    }
    char32_t cp = len == 1 ? byte : byte & (0xFF >> (len + 1));
    for (size_t k = 1; k < len; ++k) cp = cp << 6 | (static_cast<unsigned char>(arg[i + k]) & 0x3F);
    const bool c0 = cp < 0x20 || cp == 0x7F;
    const bool c1 = cp >= 0x80 && cp < 0xA0;
    // Marks and embeddings that would reorder the message in a BiDi terminal.
    const bool bidi = cp == 0x200E || cp == 0x200F || (cp >= 0x202A && cp <= 0x202E) ||
                      (cp >= 0x2066 && cp <= 0x2069) || cp == 0x061C;
    // The line and paragraph separators, which some terminals and logs take as line ends.
    const bool separator = cp == 0x2028 || cp == 0x2029;
    if (c0) {
      switch (cp) {
        case '\n':
          shown += "\\n";
          break;
        case '\t':
          shown += "\\t";
          break;
        case '\r':
          shown += "\\r";
          break;
        default:
          shown += fmt::format("\\x{:02x}", static_cast<unsigned>(cp));
      }
    } else if (c1 || bidi || separator) {
      shown += fmt::format("\\u{:04x}", static_cast<unsigned>(cp));
    } else {
      shown.append(arg.substr(i, len));
    }
    i += len;
    ++chars;
  }
  return shown;
}

}  // namespace luach
