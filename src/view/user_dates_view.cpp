// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/user_dates_view.h"

#include <QAction>
#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

#include "view/date_editor.h"
#include "view/day_panel.h"
#include "view/form1.h"

namespace luach {

UserDatesView::UserDatesView(std::string path, QObject* parent, DatesFiles files)
    : EditableDates(parent),
      store_(std::move(path), std::move(files)),
      calendar_(std::make_shared<AnniversaryCalendar>()),
      watcher_(new QFileSystemWatcher(this)),
      settle_(new QTimer(this)),
      recheck_(new QTimer(this)) {
  settle_->setObjectName("DatesSettle");
  settle_->setSingleShot(true);
  settle_->setInterval(50);
  connect(settle_, &QTimer::timeout, this, &UserDatesView::Reread);
  recheck_->setObjectName("DatesRecheck");
  recheck_->setSingleShot(true);
  recheck_->setInterval(1000);
  connect(recheck_, &QTimer::timeout, this, &UserDatesView::Recheck);
  connect(watcher_, &QFileSystemWatcher::fileChanged, settle_, qOverload<>(&QTimer::start));
  connect(watcher_, &QFileSystemWatcher::directoryChanged, settle_, qOverload<>(&QTimer::start));
}

UserDatesView::~UserDatesView() = default;

bool UserDatesView::Load() {
  const bool read = store_.Load();
  calendar_ = std::make_shared<AnniversaryCalendar>(store_.dates());
  Watch();
  if (!store_.notice().empty()) Tell(store_.notice());
  if (!read && !store_.readOnly()) {
    // Out of reach at the start (told already): looked at again in a second, as after a
    // read again.
    troubled_ = told_ = true;
    recheck_->start();
  }
  return read;
}

void UserDatesView::Watch() {
  // The file is replaced by a rename on every save, which ends a watch on it; the folder's
  // watch sees the rename, and the file is watched again after each re-read. The folder
  // may not exist before the first save: its parent is watched until it does.
  const QFileInfo file(QString::fromStdString(store_.path()));
  QStringList paths;
  if (file.exists()) paths << file.filePath();
  if (file.dir().exists())
    paths << file.dir().path();
  else if (QFileInfo(file.dir().path()).dir().exists())
    paths << QFileInfo(file.dir().path()).dir().path();
  const QStringList old = watcher_->files() + watcher_->directories();
  for (const QString& p : paths)
    if (!old.contains(p)) watcher_->addPath(p);
}

void UserDatesView::Reread() {
  const std::vector<UserDate> before = store_.dates();
  // Never Load: a background read moves nothing aside, whatever it finds.
  const bool read = store_.ReadAgain();
  Watch();
  if (!read) {
    // The dates last read stay on show.
    if (!troubled_) {
      troubled_ = true;
      recheck_->start();
    }
    return;
  }
  recheck_->stop();
  if (troubled_) notice_.clear();  // read again: a later fault is told afresh
  troubled_ = told_ = false;
  if (!store_.notice().empty()) Tell(store_.notice());
  if (store_.dates() == before) return;
  Refresh();
}

void UserDatesView::Recheck() {
  Reread();
  if (troubled_ && !told_) {
    told_ = true;
    Tell(store_.notice());
  }
}

void UserDatesView::Refresh() {
  calendar_ = std::make_shared<AnniversaryCalendar>(store_.dates());
  if (form_) form_->ItemsChanged();
  emit Changed();
}

UserItems UserDatesView::Own() const {
  return [this](Date d) {
    std::vector<UserItem> items;
    // The calendar in use for this day, kept alive should a re-read replace it meanwhile.
    const std::shared_ptr<const AnniversaryCalendar> c = calendar_;
    const std::span<const Occurrence> on = c->On(d);
    const std::size_t shown = on.size() <= kShownPerDay ? on.size() : kShownPerDay - 1;
    for (const Occurrence& o : on.first(shown)) items.push_back(ItemOf(c->dates()[o.index], o));
    if (shown < on.size())
      items.push_back(
          {{}, {}, "ועוד " + std::to_string(on.size() - shown) + " מהתאריכים שלי", 0, {}});
    return items;
  };
}

void UserDatesView::Attach(Form1* form) {
  form_ = form;
  // The editor opens on the chosen day, from the window's menu and from the day panel.
  auto open = [this, form] {
    auto* editor = new DateEditor(*this, form->model().chosen, form);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->open();
  };
  auto* edit = new QAction(QString::fromUtf8("התאריכים שלי…"), form);
  edit->setObjectName("EditUserDates");
  edit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  edit->setShortcutContext(Qt::WindowShortcut);
  connect(edit, &QAction::triggered, form, open);
  form->addAction(edit);
  if (DayPanel* panel = form->dayPanel()) {
    auto* button = new QPushButton(QString::fromUtf8("התאריכים שלי…"), panel);
    button->setObjectName("DayPanelDates");
    button->setAccessibleName(QString::fromUtf8("עריכת התאריכים שלי"));
    connect(button, &QPushButton::clicked, form, open);
    if (auto* column = qobject_cast<QBoxLayout*>(panel->layout())) column->addWidget(button);
  }
  if (!notice_.isEmpty()) {
    // Told before the window existed: the message box waits for the window.
    const QString line = notice_;
    QTimer::singleShot(0, form, [form, line] { TellAboutDates(form, line); });
  }
}

void UserDatesView::Tell(const std::string& line) {
  const QString q = QString::fromStdString(line);
  if (q == notice_) return;  // one file, one telling
  notice_ = q;
  std::fprintf(stderr, "luach: %s\n", line.c_str());
  if (form_) TellAboutDates(form_, q);
}

void TellAboutDates(QWidget* parent, const QString& line) {
  if (!parent) return;
  auto* box = new QMessageBox(QMessageBox::Warning, QString::fromUtf8("התאריכים שלי"),
                              QString::fromUtf8("לא ניתן היה לקרוא את קובץ התאריכים; הוא לא נמחק."),
                              QMessageBox::Ok, parent);
  box->setObjectName("DatesNotice");
  box->setInformativeText(line);
  box->setLayoutDirection(Qt::RightToLeft);
  box->setTextInteractionFlags(Qt::TextSelectableByMouse);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

}  // namespace luach
