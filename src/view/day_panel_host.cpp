// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/day_panel_host.h"

#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "view/day_panel.h"
#ifdef LUACH_HAVE_TIMES
#include "view/place_dialog.h"
#endif

namespace luach {

DayPanelHost::DayPanelHost(Sources sources, const WindowModel& model, QWidget* window)
    : QObject(window),
      model_(model),
      window_(window),
      own_(std::move(sources.own)),
      times_(std::move(sources.times)),
      places_(std::move(sources.places)) {}

void DayPanelHost::Build(const Inks& inks) {
  panel_ = new DayPanel(window_);
  panel_->SetInks(inks);
  connect(panel_, &DayPanel::placeRequested, this, &DayPanelHost::ChoosePlace);
  if (times_ && times_.turn) {
    turn_ = new QTimer(this);
    turn_->setObjectName("TimesTurn");
    turn_->setSingleShot(true);
    // A coarse timer may fire minutes late over hours; sunset is to the second.
    turn_->setTimerType(Qt::PreciseTimer);
    connect(turn_, &QTimer::timeout, this, &DayPanelHost::RefreshTimes);
  }
}

void DayPanelHost::SetPlace(std::string place) {
  const bool changed = place != place_;
  place_ = std::move(place);
  RefreshTimes();
  if (changed && placeChanged_) placeChanged_();
}

Day DayPanelHost::DayOf(Date d, bool withTimes) const {
  DayInputs in;  // the days by law included
  in.customs.diaspora = model_.diaspora;
  in.shown = &model_;
  in.own = own_;
  if (withTimes && times_) in.times = times_.at(place_);
  return BuildDay(d, in);
}

void DayPanelHost::RefreshTimes() {
  if (!panel_ || !times_) return;
  const Day day = DayOf(model_.chosen, true);
  std::string times = times_.text(day, model_.ClockNow());
  if (times != panel_->times() || day.date != panel_->day().date)
    panel_->Show(day, std::move(times));
  ArmTimesTurn();
}

void DayPanelHost::ArmTimesTurn() {
  if (!turn_) return;
  const LocalDateTime now = model_.ClockNow();
  const std::int64_t at = UtcSeconds(now);
  // The clock's next midnight at the latest, where the clock's day changes: nothing on the
  // panel need change then, but the timer starts afresh from the clock each day.
  std::int64_t next = UtcSeconds({AddDays(1, now.date), std::chrono::seconds(0)});
  if (const auto change = times_.turn(panel_->day(), now)) next = std::min(next, *change);
  // The clock reads whole seconds, so the moment is never reached early.
  turn_->start(std::chrono::milliseconds(std::max<std::int64_t>(next - at, 0) * 1000));
}

void DayPanelHost::ChoosePlace() {
  if (!times_ || places_.empty()) return;  // no times to show: no place to choose
#ifdef LUACH_HAVE_TIMES
  PlaceDialog dialog(places_, place_, window_);
  if (dialog.exec() == QDialog::Accepted) SetPlace(dialog.placeText());
#endif
}

void DayPanelHost::ShowChosen(bool newGrid) {
  const WindowModel& m = model_;
  if (panel_ && (newGrid || panel_->day().date != m.chosen || !panel_->filled())) {
    const Day day = DayOf(m.chosen, true);
    panel_->Show(day, times_ ? times_.text(day, m.ClockNow()) : std::string());
    ArmTimesTurn();
  }
}

bool DayPanelHost::Marked(const Cell& c) const {
  return c.date && HasHiddenItem(DayOf(*c.date, false));
}

std::string DayPanelHost::ToolTip(Date day) const { return ToolTipText(DayOf(day, false)); }

}  // namespace luach
