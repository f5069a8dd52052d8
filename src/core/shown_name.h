// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A name the user typed, as every output shows it: without the characters that steer the
// direction of the text around them. A name with U+202E (RIGHT-TO-LEFT OVERRIDE), say,
// would otherwise turn the rest of its line backwards in the panel, a tooltip, a terminal
// or a calendar program, and an isolate would not hold it, for a name may close the isolate
// itself. The dates file keeps the name as typed; only what is shown leaves them out.
#include <string>
#include <string_view>

namespace luach {

// Whether the code point is one of Unicode's explicit direction controls: the marks LRM,
// RLM and ALM, the embeddings and overrides (U+202A to U+202E) and the isolates (U+2066 to
// U+2069).
bool IsBidiControl(char32_t cp);

// The name without its direction controls; every other byte as it was, so that text that
// is not UTF-8 is left to the reader that refuses it.
std::string ShownName(std::string_view name);

}  // namespace luach
