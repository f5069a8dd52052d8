// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys and the mouse over the window's controls: on the day cells the arrows, a click,
// the wheel and the tooltip; Enter on the buttons, a click on the links, the text boxes'
// own menus and what they select when the focus comes.
#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "annotate/grid.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace luach {

class WindowInput : public QObject {
 public:
  // What the window does for them.
  struct Actions {
    std::function<void(int cell)> choose;  // a left press on a cell
    std::function<void(long days)> move;   // an arrow key on a cell: `days` on
    // The tooltip of a cell; none for a cell with no day.
    std::function<std::optional<QString>(int cell)> toolTip;
    std::function<void(QWidget* link)> open;  // a click on a link
  };
  // The controls it tells apart, once the window has made them.
  struct Controls {
    std::array<QLineEdit*, 2> selectOnFocus{};         // boxes whose whole text the focus selects
    QPushButton *next = nullptr, *previous = nullptr;  // the month buttons the wheel presses
    std::array<QWidget*, 3> links{};
  };
  // Watches the cells of `window` (the arrays are filled as the grid is built) for the
  // window's `actions`; the controls come with SetControls.
  WindowInput(QWidget* window, const std::array<QLineEdit*, kCells>& d,
              const std::array<QLineEdit*, kCells>& dh, const std::array<QLabel*, kCells>& hodaa,
              Actions actions);
  void SetControls(const Controls& controls) { controls_ = controls; }
  // The window's keys for the month and year buttons: Page Down and Page Up press the month
  // buttons while they are shown, with Ctrl the year buttons; Home and Ctrl+Home go to the
  // current year.
  void AddMonthKeys(QPushButton* nextMonth, QPushButton* previousMonth, QPushButton* nextYear,
                    QPushButton* previousYear, QPushButton* thisYear);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int CellOf(const QObject* w) const;
  bool IsLink(const QObject* w) const;
  bool DayEvent(QObject* watched, QEvent* event);
  static void HighlightText(QLineEdit* box);

  QWidget* window_;
  const std::array<QLineEdit*, kCells>& d_;
  const std::array<QLineEdit*, kCells>& dh_;
  const std::array<QLabel*, kCells>& hodaa_;
  Actions actions_;
  Controls controls_;
  int wheel_ = 0;                   // wheel turns not yet used up, in eighths of a degree
  QWidget* pressedLink_ = nullptr;  // the link the left button went down on
};

}  // namespace luach
