// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's size, position and maximised state, kept between runs.
#include <QSettings>
#include <QWidget>

namespace luach {

struct WindowPlace {
  QRect normal;           // size and position when not maximised; null: the default
  bool maximised = true;  // the window opens maximised unless it was left otherwise
};

// What `settings` holds, checked: a missing, unreadable or out-of-range value gives the
// default, and a size below `minimum` or a place off every screen is dropped.
WindowPlace ReadWindowPlace(const QSettings& settings, const QSize& minimum);
void WriteWindowPlace(QSettings& settings, const QWidget& window);
// Shows the window at `place`.
void ShowAt(QWidget& window, const WindowPlace& place);

}  // namespace luach
