// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's menu: the window's actions, right to left, as the right button and the Menu
// key open it, each action also on its keys.
#include <QKeySequence>
#include <QPoint>
#include <QString>
#include <functional>

class QAction;
class QContextMenuEvent;
class QMenu;
class QWidget;

namespace luach {

// An action of `window`'s menu, on `keys` wherever the focus is in the window.
QAction* AddWindowAction(QWidget& window, const QString& text, const QKeySequence& keys,
                         std::function<void()> triggered);
// The menu of `window`'s actions (object name "WindowMenu"), deleted when it closes.
QMenu* WindowActionsMenu(QWidget& window);
// Where the window's menu opens for `event`: at the pointer, or from the Menu key at the
// focused control.
QPoint WindowMenuPosition(const QWidget& window, const QContextMenuEvent& event);

}  // namespace luach
