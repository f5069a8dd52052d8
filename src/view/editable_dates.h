// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's dates as the date editor edits them: their store, and word of every change.
// The editor knows the dates by this alone, so that the window's view of the dates, which
// opens the editor, and the editor do not depend on each other.
#include <QObject>

#include "anniversaries/dates_store.h"

namespace luach {

class EditableDates : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  virtual DatesStore& store() = 0;
  // After a change of the store's own: whatever shows the dates shows them anew.
  virtual void Refresh() = 0;

 signals:
  // The dates changed, by the store's own change or by another window's.
  void Changed();
};

}  // namespace luach
