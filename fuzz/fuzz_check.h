// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the fuzz targets share: a property check that names what failed before it stops
// the run, and the inputs split into texts.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace luach::fuzz {

// libFuzzer keeps the input that made a property fail; the line says which one did.
inline void Require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property failed: %s\n", property);
  std::abort();
}

// The input cut at every byte `separator` (the last piece may be empty).
inline std::vector<std::string> Split(std::string_view input, char separator) {
  std::vector<std::string> pieces(1);
  for (char c : input) {
    if (c == separator)
      pieces.emplace_back();
    else
      pieces.back() += c;
  }
  return pieces;
}

}  // namespace luach::fuzz
