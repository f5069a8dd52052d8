// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The day panel: the chosen day in full beside the month, right to left, in the window's
// fonts, inks and zoom. It only prints a Day; the window decides where it stands.
#include <QWidget>
#include <string>

#include "model/day.h"
#include "view/inks.h"

class QLabel;
class QPushButton;

namespace luach {

class DayPanel : public QWidget {
  Q_OBJECT

 public:
  explicit DayPanel(QWidget* parent = nullptr);

  // The panel's width at zoom 1, in twips, as the window's layout counts it.
  static constexpr int kWidthTwips = 3300;

  // The day, with its times as the window printed them (lines split by LF; empty for none).
  void Show(const Day& day, std::string times);
  void SetInks(const Inks& inks);
  // Fonts and margins for the window's zoom.
  void SetZoom(double zoom);
  const Day& day() const { return day_; }
  const std::string& times() const { return timesText_; }
  // False until the first day is shown.
  bool filled() const { return filled_; }

 signals:
  // The button below the times asks for another place.
  void placeRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Fill();

  Day day_;
  std::string timesText_;
  bool filled_ = false;
  Inks inks_;
  double zoom_ = 1;
  QLabel *gregorian_, *hebrew_, *customs_, *note_, *items_, *portion_, *times_;
  QPushButton* place_;
};

// A cell's tooltip: the Hebrew date, then each of the day's items and the user's dates on a
// line of its own (the note when the day has none).
std::string ToolTipText(const Day& day);

}  // namespace luach
