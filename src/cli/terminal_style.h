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

class TerminalStyle : public TextStyle {
 public:
  TerminalStyle(Bidi bidi, bool color) : bidi_(bidi), color_(color) {}
  void LineStart(TextBuffer& out) const override;
  void Hebrew(TextBuffer& out, std::string_view text) const override;
  bool HasColor() const override { return color_; }
  bool ColorOn(TextBuffer& out, Rgb background, bool bold, bool today) const override;
  void ColorOff(TextBuffer& out) const override;

 private:
  Bidi bidi_;
  bool color_;
  mutable std::unordered_map<std::string, std::string> visual_;  // texts seen, reordered
};

// A Hebrew text in the order a terminal without BiDi must show it, as a BiDi terminal
// shows it inside a left-to-right line (libfribidi).
std::string VisualOrder(std::string_view text);

}  // namespace luach
