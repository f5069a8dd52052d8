// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The day panel in the window, and the days the window builds for it, for the cells' marks
// and for their tooltips: with the user's own dates, and for the panel the times at the place
// the user chose, turned at sunset by a timer of their own.
#include <QObject>
#include <functional>
#include <string>
#include <vector>

#include "annotate/grid.h"
#include "model/day.h"
#include "model/window_model.h"
#include "view/day_sources.h"
#include "view/inks.h"

class QTimer;
class QWidget;

namespace luach {

class DayPanel;

class DayPanelHost : public QObject {
 public:
  // Where the day's facts beyond the grid come from; each may be empty (see Form1::Options).
  struct Sources {
    UserItems own;
    PanelTimes times;
    std::vector<std::string> places;
  };
  // The panel will show the chosen day of `model` inside `window`.
  DayPanelHost(Sources sources, const WindowModel& model, QWidget* window);

  // Makes the panel in the window, in `inks`, and the timer that turns its times.
  void Build(const Inks& inks);
  DayPanel* panel() const { return panel_; }

  // Whether there are times, and places to choose for them.
  bool HasPlaces() const { return times_ && !places_.empty(); }
  // The place of the panel's times, as the settings keep it; empty: the default place.
  const std::string& place() const { return place_; }
  void SetPlace(std::string place);
  // Whether the place of the times lies outside Israel; false without times.
  bool PlaceAbroad() const { return times_ && times_.abroad && times_.abroad(place_); }
  // Called whenever the place becomes another, by SetPlace() or by the user's choice.
  void OnPlaceChanged(std::function<void()> changed) { placeChanged_ = std::move(changed); }
  // The place's dialog: a city or a typed place; the one chosen is kept by the caller's
  // settings.
  void ChoosePlace();

  // The panel shows the chosen day: in full after a new grid (`newGrid`) or when another
  // day is chosen.
  void ShowChosen(bool newGrid);
  // Whether the day of a cell has items its note leaves out, or the user's dates: its mark.
  bool Marked(const Cell& c) const;
  // The tooltip of a day's cell: the day in full.
  std::string ToolTip(Date day) const;

 private:
  // The day `d` as the window shows it, with the times at the chosen place when asked.
  Day DayOf(Date d, bool withTimes) const;
  void RefreshTimes();  // the panel's times for the clock's moment, and the timer armed again
  void ArmTimesTurn();

  const WindowModel& model_;
  QWidget* window_;
  UserItems own_;
  PanelTimes times_;
  std::vector<std::string> places_;
  std::string place_;
  std::function<void()> placeChanged_;
  DayPanel* panel_ = nullptr;
  // One single-shot timer for the next moment the panel's times read otherwise (the chosen
  // day's sunset, the end of its evening) or the clock's day ends, whichever comes first.
  QTimer* turn_ = nullptr;
};

}  // namespace luach
