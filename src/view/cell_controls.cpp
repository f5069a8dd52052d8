// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/cell_controls.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "view/window_zoom.h"

namespace luach {

void BuildCells(std::array<QLineEdit*, kCells>& d, std::array<QLineEdit*, kCells>& dh,
                std::array<QLabel*, kCells>& hodaa, const std::array<QLabel*, 7>& label1,
                const std::function<QWidget*(const Control&)>& make,
                const std::function<void(QWidget*, const QRect&)>& place) {
  // hodaa(0) moves up under d(0); then every member is placed from the one before it.
  const QRect d0 = TwipsOf(d[0]), h0 = TwipsOf(hodaa[0]);
  place(hodaa[0], QRect(h0.left(), d0.top() + d0.height(), h0.width(), h0.height()));
  const int columnStep = h0.width() + 25;
  const int rowGap = h0.height() + 50;
  // Member i of an array: member 0's row of the layout, member 0's colours as they stand.
  auto copy = [&make](auto* first, const char* array, int i) {
    const auto row = std::find_if(kControls.begin(), kControls.end(), [&](const Control& c) {
      return first->objectName() == QLatin1String(c.name);
    });
    QWidget* w = make(*row);
    w->setObjectName(QString("%1(%2)").arg(array).arg(i));
    w->setPalette(first->palette());
    return static_cast<decltype(first)>(w);
  };
  for (int i = 1; i < kCells; ++i) {
    // One column on from member i - 1, or at member 0's left edge one row down: below
    // member i - 1 by the row gap and the day box's height (d and dh are equally high;
    // the note steps by the day box, not by itself).
    auto follow = [&](QWidget* w, QWidget* previous, QWidget* first) {
      const QRect p = TwipsOf(previous);
      const int down = p.top() + rowGap + TwipsOf(d[i - 1]).height();
      place(w, i % 7 ? p.translated(columnStep, 0)
                     : QRect(QPoint(TwipsOf(first).left(), down), p.size()));
    };
    follow(d[i] = copy(d[0], "d", i), d[i - 1], d[0]);
    follow(dh[i] = copy(dh[0], "dh", i), dh[i - 1], dh[0]);
    follow(hodaa[i] = copy(hodaa[0], "hodaa", i), hodaa[i - 1], hodaa[0]);
  }
  for (int k = 0; k < 7; ++k) {
    const QRect t = TwipsOf(label1[k]);
    place(label1[k], QRect(TwipsOf(d[k]).left(), t.top(), TwipsOf(hodaa[k]).width(), t.height()));
  }
}

}  // namespace luach
