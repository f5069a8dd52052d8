// SPDX-License-Identifier: GPL-3.0-or-later
// The Hebrew in visual order through libfribidi.
#include <fribidi.h>

#include <vector>

#include "cli/features.h"
#include "cli/terminal_style.h"

namespace luach {

std::optional<std::string> VisualOrderMissing() { return std::nullopt; }

std::string VisualOrder(std::string_view text) {
  std::vector<FriBidiChar> logical(text.size() + 1);
  const FriBidiStrIndex n =
      fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, text.data(),
                                 static_cast<FriBidiStrIndex>(text.size()), logical.data());
  std::vector<FriBidiChar> visual(static_cast<size_t>(n) + 1);
  // As the text stands in a left-to-right line: blanks at its ends stay where they are.
  FriBidiParType base = FRIBIDI_PAR_LTR;
  if (!fribidi_log2vis(logical.data(), n, &base, visual.data(), nullptr, nullptr, nullptr))
    return std::string(text);
  std::string out(static_cast<size_t>(n) * 4 + 1, '\0');
  const FriBidiStrIndex bytes =
      fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, visual.data(), n, out.data());
  out.resize(static_cast<size_t>(bytes));
  return out;
}

}  // namespace luach
