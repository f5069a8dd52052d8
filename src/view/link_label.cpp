// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/link_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>

namespace luach {

namespace {

// The link as a screen reader sees it: the role of a link, and "press" as its first action.
class AccessibleLink : public QAccessibleWidget {
 public:
  explicit AccessibleLink(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == pressAction()) {
      // Assistive tools and the keyboard end in the same signal, so a receiver needs one
      // connection for both. The cast holds because the constructor takes nothing but a LinkLabel.
      emit static_cast<LinkLabel*>(widget())->activated();
      return;
    }
    QAccessibleWidget::doAction(action);
  }
  QStringList keyBindingsForAction(const QString& action) const override {
    if (action == pressAction()) return {QStringLiteral("Return"), QStringLiteral("Space")};
    return QAccessibleWidget::keyBindingsForAction(action);
  }
};

QAccessibleInterface* LinkFactory(const QString& /*className*/, QObject* object) {
  // Qt offers the factory objects of other classes too; returning null leaves those to the other
  // factories.
  if (auto* link = qobject_cast<LinkLabel*>(object)) return new AccessibleLink(link);
  return nullptr;
}

}  // namespace

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  // A function's static is initialised once, so the first label registers the factory for all
  // later ones. The comma gives the void call a value to store.
  static const bool installed = (QAccessible::installFactory(LinkFactory), true);
  (void)installed;
  setFocusPolicy(Qt::StrongFocus);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
  // The keypad's Enter carries KeypadModifier, which is masked out so that it counts as plain;
  // Ctrl+Enter does not.
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      // A key held down activates the link once, not at every repeat.
      if (plain && !event->isAutoRepeat()) {
        event->accept();
        emit activated();
        return;
      }
      break;
    default:
      break;
  }
  QLabel::keyPressEvent(event);
}

}  // namespace luach
