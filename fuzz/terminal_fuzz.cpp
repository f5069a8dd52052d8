// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal colour variables (TerminalOf: NO_COLOR, TERM, COLORTERM). The input's first
// byte says which variables are set and whether the output is a terminal; the rest is their
// texts, cut at each NUL (as the environment would end them). The terminal is read as the
// rule reads it, worked out apart; and a cell coloured for it is one well-formed escape
// sequence whose colour reads back as the cell's (24-bit) or as a palette colour (256, 16).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/terminal_style.h"
#include "fuzz_check.h"

using luach::ColorDepth;
using luach::fuzz::Require;

namespace {

// The numbers of "ESC [ n;n;...m", or nothing when the text is not one such sequence.
bool ReadSequence(std::string_view s, std::vector<int>& numbers) {
  if (!s.starts_with("\x1b[") || !s.ends_with('m')) return false;
  s = s.substr(2, s.size() - 3);
  int value = -1;
  for (char c : s) {
    if (c >= '0' && c <= '9') {
      value = (value < 0 ? 0 : value * 10) + (c - '0');
      if (value > 1000) return false;
    } else if (c == ';' && value >= 0) {
      numbers.push_back(value);
      value = -1;
    } else {
      return false;
    }
  }
  if (value < 0) return false;
  numbers.push_back(value);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const std::uint8_t flags = data[0];
  const luach::Rgb cell{data[1], data[2], data[3]};
  const auto texts =
      luach::fuzz::Split(std::string_view(reinterpret_cast<const char*>(data) + 4, size - 4), '\0');
  const auto text = [&](std::size_t k) -> const char* {
    return flags & (1 << k) && k < texts.size() ? texts[k].c_str() : nullptr;
  };
  const char* noColor = text(0);
  const char* term = text(1);
  const char* colorTerm = text(2);
  const bool isTty = flags & 8;
  const luach::Terminal t = luach::TerminalOf(isTty, noColor, term, colorTerm);

  const std::string_view termText = term ? term : "";
  const std::string_view colorTermText = colorTerm ? colorTerm : "";
  Require(t.isTty == isTty, "the terminal is the output's");
  Require(t.noColor == ((noColor && *noColor != '\0') || termText == "dumb"),
          "no colour exactly while NO_COLOR has a value or TERM is dumb");
  const ColorDepth depth = colorTermText == "truecolor" || colorTermText == "24bit"
                               ? ColorDepth::kTrueColor
                           : termText.find("256color") != std::string_view::npos ? ColorDepth::k256
                                                                                 : ColorDepth::k16;
  Require(t.depth == depth, "the colours are COLORTERM's, else TERM's");

  const luach::TerminalStyle style(luach::Bidi::Logical, isTty && !t.noColor, t.depth);
  luach::TextBuffer out;
  const bool bold = flags & 16, today = flags & 32;
  const bool opened = style.ColorOn(out, cell, bold, today);
  const std::string_view written(out.data(), out.size());
  if (!opened) {
    Require(written.empty(), "nothing is written when nothing is opened");
    return 0;
  }
  Require(isTty && !t.noColor, "colour only on a terminal that takes it");
  std::vector<int> n;
  Require(ReadSequence(written, n), "a coloured cell opens with one escape sequence");
  if (cell == luach::kWhite) return 0;
  switch (t.depth) {
    case ColorDepth::kTrueColor:
      Require(n.size() >= 10 && n[5] == 48 && n[6] == 2 && n[7] == cell.r && n[8] == cell.g &&
                  n[9] == cell.b,
              "a 24-bit colour reads back as the cell's");
      break;
    case ColorDepth::k256:
      Require(n.size() >= 6 && n[3] == 48 && n[4] == 5 && n[5] <= 255,
              "a 256-colour cell is a colour of the palette");
      break;
    case ColorDepth::k16:
      Require(n.size() >= 2 && ((n[1] >= 40 && n[1] <= 47) || (n[1] >= 100 && n[1] <= 107)),
              "a 16-colour cell is one of the sixteen");
      break;
  }
  return 0;
}
