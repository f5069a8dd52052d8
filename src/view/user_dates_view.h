// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's dates in the window: read from their file at start, shown as the days' items
// (the cells' marks, the day panel, the tooltips), and read again when another window
// saves the file. A read again that fails leaves the dates on show as they were: the file
// may be half written by a program that rewrites it in place, or out of reach for a moment.
#include <QObject>
#include <QString>
#include <memory>

#include "anniversaries/anniversary_calendar.h"
#include "anniversaries/dates_store.h"
#include "anniversaries/user_items.h"
#include "view/editable_dates.h"

class QFileSystemWatcher;
class QTimer;

namespace luach {

class Form1;

// The most of them a day's panel and tooltip list; a day with more lists one less and
// "ועוד N מהתאריכים שלי". Each line of Hebrew text the panel shows costs a month move its
// layout and paint, and a file of thousands of dates (a family tree's) puts dozens on every
// day, more than the panel has room for; luach-cli --day lists them all.
inline constexpr std::size_t kShownPerDay = 3;

class UserDatesView : public EditableDates {
  Q_OBJECT

 public:
  // `files` is the file system as the store reaches it (a test's faults).
  explicit UserDatesView(std::string path, QObject* parent = nullptr, DatesFiles files = {});
  ~UserDatesView() override;

  // Reads the file. False when it could not be read: notice() then says why (and where the
  // file went, when it was broken at two reads a second apart), and the list is empty.
  bool Load();
  // The day's anniversaries of the user's dates, for the day model. The view must outlive
  // the source.
  UserItems Own() const;
  // Shows the window the dates as they change: its marks and panel are painted again, and
  // a notice (a file that could not be read) goes to stderr and a message box over it.
  void Attach(Form1* form);

  DatesStore& store() override { return store_; }
  const AnniversaryCalendar& calendar() const { return *calendar_; }
  // The one line about the file that the user was last told, empty when nothing or when
  // the file has been read since.
  const QString& notice() const { return notice_; }

  // After a change of the store's own: the calendar from its list, the window repainted.
  void Refresh() override;

 private:
  void Watch();
  void Reread();
  void Recheck();
  void Tell(const std::string& line);

  DatesStore store_;
  std::shared_ptr<const AnniversaryCalendar> calendar_;
  QFileSystemWatcher* watcher_;
  QTimer* settle_;  // a save is a temporary, a rename and a backup: one re-read for them all
  // A second after a read again failed, once: a writer midway has finished by then, and a
  // file still out of reach is worth telling the user about.
  QTimer* recheck_;
  bool troubled_ = false;  // the last read failed; the dates last read are on show
  bool told_ = false;      // and the user was told so, once
  Form1* form_ = nullptr;
  QString notice_;
};

// A one-line notice as the user is told it: on stderr, and in a Hebrew message box over
// `parent` (none under no parent, as in a test that only reads stderr).
void TellAboutDates(QWidget* parent, const QString& line);

}  // namespace luach
