// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/grid_overlay.h"

#include <QPainter>

namespace luach {

// Draws the chosen day's frame and the corner triangles on a see-through child widget above the
// cells. SetCells stores the boxes in the parent's coordinates and moves the widget, and Local
// subtracts that position again for painting. SetMarks and SetInks store what paintEvent later
// reads and request the repaint.
GridOverlay::GridOverlay(QWidget* parent) : QWidget(parent) {
  setObjectName("GridOverlay");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
}

void GridOverlay::SetCells(const std::array<QRect, kCells>& boxes, double zoom) {
  QRect all;
  for (const QRect& b : boxes) all |= b;
  boxes_ = boxes;
  zoom_ = zoom;
  // OutlineWidth reads zoom_, so the zoom is stored first. The margin keeps the outline of an edge
  // cell from being clipped.
  setGeometry(all.adjusted(-OutlineWidth(), -OutlineWidth(), OutlineWidth(), OutlineWidth()));
  update();
}

void GridOverlay::SetMarks(int chosen, const std::array<bool, kCells>& marked) {
  auto area = [this](int i) {
    return Local(i).adjusted(-OutlineWidth(), -OutlineWidth(), OutlineWidth(), OutlineWidth());
  };
  // Only the cells whose look changes are painted again.
  if (chosen != chosen_) {
    if (chosen_ >= 0) update(area(chosen_));
    if (chosen >= 0) update(area(chosen));
  }
  for (int i = 0; i < kCells; ++i)
    if (marked[i] != marked_[i]) update(area(i));
  // Stored last, because the comparisons above need the old state.
  chosen_ = chosen;
  marked_ = marked;
}

void GridOverlay::SetInks(const Inks& inks) {
  inks_ = inks;
  update();
}

// Zoom 1.6 gives 3 pixels; zoom 0.5 would round to 1 and is held at 2.
int GridOverlay::OutlineWidth() const { return std::max(2, qRound(2 * zoom_)); }

void GridOverlay::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The mark: a small triangle in the cell's top left corner, clear of the day number on
  // the right and of the note below.
  p.setPen(Qt::NoPen);
  p.setBrush(inks_.outline);
  const double side = 6 * zoom_;
  for (int i = 0; i < kCells; ++i) {
    if (!marked_[i]) continue;
    const QPointF corner = Local(i).topLeft();
    const QPointF triangle[] = {corner, corner + QPointF(side, 0), corner + QPointF(0, side)};
    p.drawPolygon(triangle, 3);
  }
  if (chosen_ >= 0) {
    const int w = OutlineWidth();
    QPen pen(inks_.outline, w);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // A pen straddles its path: moved out by half its width, the stroke stays outside the cell.
    const QRectF r = QRectF(Local(chosen_)).adjusted(-w / 2.0, -w / 2.0, w / 2.0, w / 2.0);
    p.drawRect(r);
  }
}

}  // namespace luach
