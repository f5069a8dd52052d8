// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawn over the grid's cells: the chosen day's outline and the small mark of a day with an
// item its note does not show. It takes no clicks; the cells beneath stay what they are.
#include <QWidget>
#include <array>

#include "annotate/grid.h"
#include "view/inks.h"

namespace luach {

class GridOverlay : public QWidget {
  Q_OBJECT

 public:
  explicit GridOverlay(QWidget* parent);

  // The cells' boxes in the parent's coordinates; the overlay covers them all.
  void SetCells(const std::array<QRect, kCells>& boxes, double zoom);
  // The chosen cell (-1: none on show) and the marked cells.
  void SetMarks(int chosen, const std::array<bool, kCells>& marked);
  void SetInks(const Inks& inks);
  int chosen() const { return chosen_; }
  bool marked(int i) const { return i >= 0 && i < kCells && marked_[i]; }
  // The outline's width in pixels: at least 2, growing with the zoom.
  int OutlineWidth() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect Local(int i) const { return boxes_[i].translated(-pos()); }

  std::array<QRect, kCells> boxes_{};
  std::array<bool, kCells> marked_{};
  int chosen_ = -1;
  double zoom_ = 1;
  Inks inks_;
};

}  // namespace luach
