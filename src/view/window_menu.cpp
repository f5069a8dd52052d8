// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/window_menu.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>

namespace luach {

QAction* AddWindowAction(QWidget& window, const QString& text, const QKeySequence& keys,
                         std::function<void()> triggered) {
  auto* a = new QAction(text, &window);
  a->setShortcut(keys);
  a->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(a, &QAction::triggered, &window, std::move(triggered));
  window.addAction(a);
  return a;
}

QMenu* WindowActionsMenu(QWidget& window) {
  auto* menu = new QMenu(&window);
  menu->setObjectName("WindowMenu");
  // Hebrew menus read right to left: the shortcut column on the left, nothing clipped.
  menu->setLayoutDirection(Qt::RightToLeft);
  menu->addActions(window.actions());
  menu->setAttribute(Qt::WA_DeleteOnClose);
  return menu;
}

QPoint WindowMenuPosition(const QWidget& window, const QContextMenuEvent& event) {
  // From the Menu key the menu opens at the focused control, not where the pointer is.
  QPoint at = event.globalPos();
  if (event.reason() == QContextMenuEvent::Keyboard) {
    QWidget* f = QApplication::focusWidget();
    if (f && window.isAncestorOf(f)) at = f->mapToGlobal(f->rect().center());
  }
  return at;
}

}  // namespace luach
