// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text style of a terminal: BiDi marks or visual order, and the cell colours.
#include <string>
#include <unordered_map>

#include "export/text_writer.h"

namespace luach {

enum class Bidi {
  Logical,  // logical order, marked so that each line reads left to right
  Visual,   // the Hebrew reordered for terminals that do not apply the BiDi algorithm
};

// How many colours the terminal shows: 24-bit colour where COLORTERM says so, else the
// xterm 256-colour palette where TERM names it, else the 16 ANSI colours.
enum class ColorDepth { kTrueColor, k256, k16 };
ColorDepth ColorDepthOf(const char* term, const char* colorTerm);

// The nearest colour of the 256-colour palette (its 6x6x6 cube or its grey ramp), and the
// ANSI colour 0..15 that keeps a colour's hue (its lightness alone for a greyish one), so
// that the window's pale tints stay apart from white and from each other.
int Nearest256(Rgb c);
int Ansi16(Rgb c);

class TerminalStyle : public TextStyle {
 public:
  TerminalStyle(Bidi bidi, bool color, ColorDepth depth = ColorDepth::kTrueColor)
      : bidi_(bidi), color_(color), depth_(depth) {}
  void LineStart(TextBuffer& out) const override;
  void Hebrew(TextBuffer& out, std::string_view text) const override;
  bool HasColor() const override { return color_; }
  bool ColorOn(TextBuffer& out, Rgb background, bool bold, bool today) const override;
  void ColorOff(TextBuffer& out) const override;

 private:
  Bidi bidi_;
  bool color_;
  ColorDepth depth_;
  mutable std::unordered_map<std::string, std::string> visual_;  // texts seen, reordered
};

// A Hebrew text in the order a terminal without BiDi must show it, as a BiDi terminal
// shows it inside a left-to-right line (libfribidi).
std::string VisualOrder(std::string_view text);
// Each line of a text in visual order.
std::string VisualOrderByLine(std::string_view text);

// Where the output goes, for --color=auto: colour only on a terminal, and never while
// NO_COLOR holds a value; and the colours it shows.
struct Terminal {
  bool isTty = false;
  bool noColor = false;
  ColorDepth depth = ColorDepth::kTrueColor;
};

// The terminal as the environment describes it: no colour while NO_COLOR holds a value or
// TERM is "dumb" (a terminal that shows escape sequences as they are); 24-bit colour only
// where COLORTERM says truecolor or 24bit, else 256 or 16 colours by TERM.
Terminal TerminalOf(bool isTty, const char* noColor, const char* term, const char* colorTerm);

}  // namespace luach
