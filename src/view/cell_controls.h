// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The controls of the 42 day cells: the arrays d, dh and hodaa grown from member 0 of
// each, which the layout holds, and the weekday headings set over their columns.
#include <QRect>
#include <array>
#include <functional>

#include "annotate/grid.h"
#include "view/layout.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace luach {

// Makes members 1 to 41 of each array from member 0 and places every member, member 0's
// note included; the headings label1(0..6) take their columns' places. `make` makes a
// control of a layout row in the window; `place` moves a control to a place in twips.
void BuildCells(std::array<QLineEdit*, kCells>& d, std::array<QLineEdit*, kCells>& dh,
                std::array<QLabel*, kCells>& hodaa, const std::array<QLabel*, 7>& label1,
                const std::function<QWidget*(const Control&)>& make,
                const std::function<void(QWidget*, const QRect&)>& place);

}  // namespace luach
