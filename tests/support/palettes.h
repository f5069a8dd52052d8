// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A dark desktop palette for the window's tests.
#include <QColor>
#include <QPalette>

namespace luach {

// Adwaita's dark colours, as Qt's GTK platform theme hands them over.
inline QPalette DarkPalette() {
  QPalette p(QColor(53, 53, 53), QColor(53, 53, 53));
  p.setColor(QPalette::WindowText, QColor(238, 238, 236));
  p.setColor(QPalette::ButtonText, QColor(238, 238, 236));
  p.setColor(QPalette::Base, QColor(45, 45, 45));
  p.setColor(QPalette::Text, QColor(238, 238, 236));
  p.setColor(QPalette::Highlight, QColor(21, 83, 158));
  p.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
  return p;
}

}  // namespace luach
