// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A map from a text to what a writer made of it, looked up by a view of the text: the
// writers' caches are keyed by what a text says, never by where it lies.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace luach {

struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using TextMap = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

}  // namespace luach
