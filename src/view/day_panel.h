// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The day panel: the chosen day in full beside the month, right to left, in the window's
// fonts, inks and zoom. It only shows a DayView; the window decides where it stands.
#include <QWidget>

#include "model/day_view.h"
#include "view/inks.h"

class QLabel;

namespace luach {

class DayPanel : public QWidget {
  Q_OBJECT

 public:
  explicit DayPanel(QWidget* parent = nullptr);

  // The panel's width at zoom 1, in twips, as the window's layout counts it.
  static constexpr int kWidthTwips = 3300;

  void Show(const DayView& day);
  void SetInks(const Inks& inks);
  // Fonts and margins for the window's zoom.
  void SetZoom(double zoom);
  const DayView& day() const { return day_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Fill();

  DayView day_;
  Inks inks_;
  double zoom_ = 1;
  QLabel *gregorian_, *hebrew_, *note_, *items_, *portion_;
};


}  // namespace luach
