// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/terminal_style.h"

#ifdef LUACH_HAVE_FRIBIDI
#include <fribidi.h>
#endif

#include <vector>

namespace luach {

namespace {

// U+200E LEFT-TO-RIGHT MARK starts every line, so the line reads left to right whatever
// its first letter, and follows every Hebrew text, so the digits after it take the
// direction of the line and keep their columns: without it the BiDi algorithm joins a
// number between two Hebrew texts into one right-to-left run and reverses the row.
constexpr std::string_view kLrm = "\u200e";

}  // namespace

std::string VisualOrder(std::string_view text) {
#ifdef LUACH_HAVE_FRIBIDI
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
#else
  return std::string(text);  // luach-cli refuses --visual without fribidi
#endif
}

void TerminalStyle::LineStart(TextBuffer& out) const {
  if (bidi_ == Bidi::Logical) Append(out, kLrm);
}

void TerminalStyle::Hebrew(TextBuffer& out, std::string_view text) const {
  if (bidi_ == Bidi::Logical) {
    Append(out, text);
    Append(out, kLrm);
    return;
  }
  auto it = visual_.find(std::string(text));
  if (it == visual_.end()) it = visual_.emplace(std::string(text), VisualOrder(text)).first;
  Append(out, it->second);
}

bool TerminalStyle::ColorOn(TextBuffer& out, Rgb background, bool bold, bool today) const {
  if (!color_) return false;
  // A white box stays in the terminal's own colours; a coloured one gets the window's
  // colour behind black text.
  const bool painted = background != kWhite;
  if (!painted && !bold && !today) return false;
  Append(out, "\x1b[");
  if (painted)
    fmt::format_to(std::back_inserter(out), "38;2;0;0;0;48;2;{};{};{}", background.r, background.g,
                   background.b);
  if (bold) Append(out, painted ? ";1" : "1");
  if (today) Append(out, painted || bold ? ";7" : "7");
  out.push_back('m');
  return true;
}

void TerminalStyle::ColorOff(TextBuffer& out) const { Append(out, "\x1b[0m"); }

}  // namespace luach
