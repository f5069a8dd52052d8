// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/window_input.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>

namespace luach {

WindowInput::WindowInput(QWidget* window, const std::array<QLineEdit*, kCells>& d,
                         const std::array<QLineEdit*, kCells>& dh,
                         const std::array<QLabel*, kCells>& hodaa, Actions actions)
    : QObject(window),
      window_(window),
      d_(d),
      dh_(dh),
      hodaa_(hodaa),
      actions_(std::move(actions)) {}

int WindowInput::CellOf(const QObject* w) const {
  for (int i = 0; i < kCells; ++i)
    if (w == d_[i] || w == dh_[i] || w == hodaa_[i]) return i;
  return -1;
}

bool WindowInput::IsLink(const QObject* w) const {
  return std::find(controls_.links.begin(), controls_.links.end(), w) != controls_.links.end();
}

void WindowInput::HighlightText(QLineEdit* box) {
  box->setSelection(0, static_cast<int>(box->text().size()));
}

void WindowInput::AddMonthKeys(QPushButton* nextMonth, QPushButton* previousMonth,
                               QPushButton* nextYear, QPushButton* previousYear,
                               QPushButton* thisYear) {
  auto key = [this](const QKeySequence& seq, QPushButton* target) {
    auto* s = new QShortcut(seq, window_);
    connect(s, &QShortcut::activated, target, [target] {
      if (target->isVisibleTo(target->parentWidget()) && target->isEnabled()) target->click();
    });
  };
  key(QKeySequence(Qt::Key_PageDown), nextMonth);
  key(QKeySequence(Qt::Key_PageUp), previousMonth);
  key(QKeySequence(Qt::CTRL | Qt::Key_PageDown), nextYear);
  key(QKeySequence(Qt::CTRL | Qt::Key_PageUp), previousYear);
  // Home is the current year outside the text boxes, which keep Home and End for their
  // cursor; Ctrl+Home is the current year from anywhere.
  key(QKeySequence(Qt::Key_Home), thisYear);
  key(QKeySequence(Qt::CTRL | Qt::Key_Home), thisYear);
}

bool WindowInput::eventFilter(QObject* watched, QEvent* event) {
  if (DayEvent(watched, event)) return true;
  switch (event->type()) {
    case QEvent::FocusIn:
      if (watched == controls_.selectOnFocus[0] || watched == controls_.selectOnFocus[1]) {
        auto* box = static_cast<QLineEdit*>(watched);
        HighlightText(box);
        // A click places the cursor after the focus arrives; select again once it has.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
          QMetaObject::invokeMethod(
              this, [box] { HighlightText(box); }, Qt::QueuedConnection);
      }
      break;
    case QEvent::KeyPress:
      // Enter on a focused button presses it, as Space does.
      if (auto* b = qobject_cast<QPushButton*>(watched)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !key->isAutoRepeat()) {
          b->click();
          return true;
        }
      }
      break;
    case QEvent::MouseButtonPress:
      if (IsLink(watched)) {
        const bool leftButton = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        pressedLink_ = leftButton ? static_cast<QWidget*>(watched) : nullptr;
      }
      break;
    case QEvent::MouseButtonRelease:
      if (IsLink(watched)) {
        // A link opens on the release of the left button over the link it went down on.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        auto* link = static_cast<QWidget*>(watched);
        const bool over = link->rect().contains(mouse->position().toPoint());
        const bool mine = pressedLink_ == link && mouse->button() == Qt::LeftButton;
        if (mouse->button() == Qt::LeftButton) pressedLink_ = nullptr;
        if (mine && over) actions_.open(link);
      }
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

bool WindowInput::DayEvent(QObject* watched, QEvent* event) {
  const int cell = CellOf(watched);
  switch (event->type()) {
    case QEvent::ShortcutOverride: {
      // Ctrl+Home is the current year even inside a text box; Home is the current year
      // outside the boxes one types into (the day cells are read only).
      const auto* key = static_cast<QKeyEvent*>(event);
      auto* box = qobject_cast<QLineEdit*>(watched);
      if (box && key->key() == Qt::Key_Home &&
          (key->modifiers() == Qt::ControlModifier ||
           (key->modifiers() == Qt::NoModifier && box->isReadOnly())))
        return true;
      return false;
    }
    case QEvent::ContextMenu:
      // A text box's own edit menu, right to left like the window's.
      if (auto* box = qobject_cast<QLineEdit*>(watched); box && cell < 0) {
        const auto* e = static_cast<QContextMenuEvent*>(event);
        QMenu* menu = box->createStandardContextMenu();
        menu->setLayoutDirection(Qt::RightToLeft);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(
            e->reason() == QContextMenuEvent::Keyboard
                ? box->mapToGlobal(box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center())
                : e->globalPos());
        return true;
      }
      return false;
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (cell < 0 || key->modifiers() & ~Qt::KeypadModifier) return false;
      // The grid's columns run Sunday to Saturday from the left: right is the next day.
      long days = 0;
      switch (key->key()) {
        case Qt::Key_Right:
          days = 1;
          break;
        case Qt::Key_Left:
          days = -1;
          break;
        case Qt::Key_Down:
          days = 7;
          break;
        case Qt::Key_Up:
          days = -7;
          break;
        default:
          return false;
      }
      actions_.move(days);
      return true;
    }
    case QEvent::MouseButtonPress:
      if (cell >= 0 && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        actions_.choose(cell);
        return watched == hodaa_[cell];
      }
      return false;
    case QEvent::Wheel: {
      if (cell < 0) return false;
      // A notch (120 eighths of a degree) a month: up is back in time, as a page turns.
      wheel_ += static_cast<QWheelEvent*>(event)->angleDelta().y();
      while (wheel_ >= 120 || wheel_ <= -120) {
        QPushButton* b = wheel_ > 0 ? controls_.previous : controls_.next;
        wheel_ += wheel_ > 0 ? -120 : 120;
        if (b->isVisibleTo(window_)) b->click();
      }
      return true;
    }
    case QEvent::ToolTip:
      if (cell < 0) return false;
      if (const std::optional<QString> tip = actions_.toolTip(cell)) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), *tip,
                           static_cast<QWidget*>(watched));
        return true;
      }
      return false;
    default:
      return false;
  }
}

}  // namespace luach
