// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/terminal_style.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

namespace luach {

namespace {

// U+200E LEFT-TO-RIGHT MARK starts every line, so the line reads left to right whatever
// its first letter, and follows every Hebrew text, so the digits after it take the
// direction of the line and keep their columns: without it the BiDi algorithm joins a
// number between two Hebrew texts into one right-to-left run and reverses the row.
constexpr std::string_view kLrm = "\u200e";

}  // namespace

std::string VisualOrderByLine(std::string_view text) {
  std::string out;
  while (!text.empty()) {
    const size_t lf = text.find('\n');
    out += VisualOrder(text.substr(0, lf));
    if (lf == std::string_view::npos) break;
    out += '\n';
    text.remove_prefix(lf + 1);
  }
  return out;
}

ColorDepth ColorDepthOf(const char* term, const char* colorTerm) {
  const std::string_view ct = colorTerm ? colorTerm : "";
  if (ct == "truecolor" || ct == "24bit") return ColorDepth::kTrueColor;
  if (term && std::string_view(term).find("256color") != std::string_view::npos)
    return ColorDepth::k256;
  return ColorDepth::k16;
}

namespace {

int Distance(Rgb a, int r, int g, int b) {
  return (a.r - r) * (a.r - r) + (a.g - g) * (a.g - g) + (a.b - b) * (a.b - b);
}

}  // namespace

int Nearest256(Rgb c) {
  // The cube's six levels of each primary, and the 24 greys 8, 18 .. 238.
  constexpr std::array<int, 6> kLevels = {0, 95, 135, 175, 215, 255};
  const auto level = [&](int v) {
    int best = 0;
    for (int k = 1; k < 6; ++k)
      if (std::abs(kLevels[k] - v) < std::abs(kLevels[best] - v)) best = k;
    return best;
  };
  const int r = level(c.r), g = level(c.g), b = level(c.b);
  const int cube = 16 + 36 * r + 6 * g + b;
  const int cubeDistance = Distance(c, kLevels[r], kLevels[g], kLevels[b]);
  const int grey = std::clamp(((c.r + c.g + c.b) / 3 - 3) / 10, 0, 23);
  const int v = 8 + 10 * grey;
  return Distance(c, v, v, v) < cubeDistance ? 232 + grey : cube;
}

int Ansi16(Rgb c) {
  const int high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
  // Greyish (saturation below 15%): black, dark grey, light grey or white by lightness.
  if (high == 0 || (high - low) * 100 < 15 * high)
    return high > 230 ? 15 : high > 150 ? 7 : high > 75 ? 8 : 0;
  // The primaries that stand above the middle of the colour's range: red 1, green 2,
  // yellow 3, blue 4, magenta 5, cyan 6; bright when the colour is light.
  const int middle = (high + low) / 2;
  const int hue = (c.r > middle ? 1 : 0) | (c.g > middle ? 2 : 0) | (c.b > middle ? 4 : 0);
  return hue + (high > 220 ? 8 : 0);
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
  if (painted) {
    switch (depth_) {
      case ColorDepth::kTrueColor:
        fmt::format_to(std::back_inserter(out), "38;2;0;0;0;48;2;{};{};{}", background.r,
                       background.g, background.b);
        break;
      case ColorDepth::k256:
        fmt::format_to(std::back_inserter(out), "38;5;16;48;5;{}", Nearest256(background));
        break;
      case ColorDepth::k16: {
        const int ansi = Ansi16(background);
        fmt::format_to(std::back_inserter(out), "30;{}", ansi < 8 ? 40 + ansi : 100 + ansi - 8);
        break;
      }
    }
  }
  if (bold) Append(out, painted ? ";1" : "1");
  if (today) Append(out, painted || bold ? ";7" : "7");
  out.push_back('m');
  return true;
}

void TerminalStyle::ColorOff(TextBuffer& out) const { Append(out, "\x1b[0m"); }

Terminal TerminalOf(bool isTty, const char* noColor, const char* term, const char* colorTerm) {
  return {isTty, (noColor && *noColor) || (term && std::string_view(term) == "dumb"),
          ColorDepthOf(term, colorTerm)};
}

}  // namespace luach
