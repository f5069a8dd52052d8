// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/date_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "almanac/hebrew_date.h"
#include "core/shown_name.h"
#include "view/editable_dates.h"

namespace luach {

namespace {

// Shows the store's dates in a list above one set of fields, and turns those fields back into a
// date to add or to put in place of the picked one. Picking a row fills the fields through Show;
// Add and Change go the other way through Read, which gives a whole date or one refusal line. Rows
// stand in the order of store().dates(), so a row number is also an index into it, and List has to
// run after the store changes. A successful save is followed by Refresh and then List; a refused
// one leaves list and fields as they were.
QString U(const char* s) { return QString::fromUtf8(s); }
// The length is passed along because a string_view need not end in a NUL.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

// The months as a chooser lists them, Tishrei first; Adar of a common year beside Adar I
// and II of a leap one.
constexpr HebMonth kMonths[] = {
    HebMonth::Tishrei, HebMonth::Cheshvan, HebMonth::Kislev, HebMonth::Tevet, HebMonth::Shevat,
    HebMonth::Adar,    HebMonth::AdarI,    HebMonth::AdarII, HebMonth::Nisan, HebMonth::Iyar,
    HebMonth::Sivan,   HebMonth::Tammuz,   HebMonth::Av,     HebMonth::Elul,
};

// One row of a chooser: the caption shown and the enum value kept as the item's data. Code reads
// and sets choosers by that data, not by position, so rows can be reordered.
struct Named {
  const char* name;
  int value;
};
// The first row of each table is what its chooser starts on, so a new entry begins as a yahrzeit
// with the default Adar rule and no mitzvah.
constexpr Named kKinds[] = {
    {"יום השנה לפטירה", static_cast<int>(DateKind::kYahrzeit)},
    {"יום הולדת", static_cast<int>(DateKind::kBirthday)},
    {"יום השנה (אחר)", static_cast<int>(DateKind::kAnniversary)},
};
constexpr Named kAdarRules[] = {
    {"לפי הסוג (פטירה: אדר א׳, הולדת: אדר ב׳)", static_cast<int>(AdarRule::kDefault)},
    {"אדר א׳", static_cast<int>(AdarRule::kAdarI)},
    {"אדר ב׳", static_cast<int>(AdarRule::kAdarII)},
    {"שניהם", static_cast<int>(AdarRule::kBoth)},
};
constexpr Named kMitzvahs[] = {
    {"ללא", static_cast<int>(Mitzvah::kNone)},
    {"בר מצווה", static_cast<int>(Mitzvah::kBar)},
    {"בת מצווה", static_cast<int>(Mitzvah::kBat)},
};

}  // namespace

// The reason is decoded as UTF-8. Only refusals by the store get this prefix; faults found by Read
// are shown as they are.
QString SaveRefusal(const std::string& reason) {
  return U("השינוי לא נשמר: ") + QString::fromStdString(reason);
}

// Builds all the widgets first and connects the signals last, because the slots read nearly every
// field and would otherwise run on pointers not yet set.
DateEditor::DateEditor(EditableDates& dates, Date day, QWidget* parent)
    : QDialog(parent), dates_(dates) {
  setObjectName("DateEditor");
  setWindowTitle(U("התאריכים שלי"));
  setLayoutDirection(Qt::RightToLeft);
  auto* column = new QVBoxLayout(this);
  list_ = new QListWidget(this);
  list_->setObjectName("DateList");
  list_->setAccessibleName(U("התאריכים השמורים"));
  column->addWidget(list_);

  // Kept as a member because Enable hides and shows the mitzvah row, caption included, through the
  // form layout.
  auto* form = form_ = new QFormLayout;
  column->addLayout(form);
  // Hands the widget back, so that naming it fits inside the call that adds it to a layout.
  auto named = [](QWidget* w, const char* object, const char* accessible) {
    w->setObjectName(object);
    w->setAccessibleName(QString::fromUtf8(accessible));
    return w;
  };
  name_ = new QLineEdit(this);
  form->addRow(U("שם:"), named(name_, "DateName", "שם"));
  kind_ = new QComboBox(this);
  for (const Named& k : kKinds) kind_->addItem(U(k.name), k.value);
  form->addRow(U("סוג:"), named(kind_, "DateKind", "סוג"));

  // Both buttons have the dialog as parent, so Qt keeps them exclusive: checking one unchecks the
  // other. That is why one toggled connection and one isChecked test are enough.
  byGregorian_ = new QRadioButton(U("תאריך לועזי"), this);
  byHebrew_ = new QRadioButton(U("תאריך עברי"), this);
  named(byGregorian_, "ByGregorian", "תאריך לועזי");
  named(byHebrew_, "ByHebrew", "תאריך עברי");
  gregorian_ = new QLineEdit(QString::fromStdString(DateText(day)), this);
  gregorian_->setPlaceholderText(U("יום/חודש/שנה"));
  afterSunset_ = new QCheckBox(U("אחרי השקיעה"), this);
  auto* gRow = new QHBoxLayout;
  gRow->addWidget(byGregorian_);
  gRow->addWidget(named(gregorian_, "DateGregorian", "התאריך הלועזי"));
  gRow->addWidget(named(afterSunset_, "AfterSunset", "אחרי השקיעה"));
  form->addRow(gRow);

  hebrewDay_ = new QSpinBox(this);
  // 30 can be chosen for every month; Read refuses it where the month is shorter.
  hebrewDay_->setRange(1, 30);
  hebrewMonth_ = new QComboBox(this);
  for (HebMonth m : kMonths) hebrewMonth_->addItem(Q(HebMonthName(m)), static_cast<int>(m));
  hebrewYear_ = new QSpinBox(this);
  hebrewYear_->setRange(kFirstHebrewYear, kLastHebrewYear);
  hebrewYear_->setGroupSeparatorShown(false);
  // A day that has no Hebrew date leaves these three fields at their first values instead of
  // failing.
  if (const auto h = ToHebrew(day)) {
    hebrewDay_->setValue(h->day);
    hebrewMonth_->setCurrentIndex(hebrewMonth_->findData(static_cast<int>(h->month)));
    hebrewYear_->setValue(h->year);
  }
  auto* hRow = new QHBoxLayout;
  hRow->addWidget(byHebrew_);
  hRow->addWidget(named(hebrewDay_, "HebrewDay", "יום בחודש העברי"));
  hRow->addWidget(named(hebrewMonth_, "HebrewMonth", "החודש העברי"));
  hRow->addWidget(named(hebrewYear_, "HebrewYear", "השנה העברית"));
  form->addRow(hRow);

  adar_ = new QComboBox(this);
  for (const Named& a : kAdarRules) adar_->addItem(U(a.name), a.value);
  form->addRow(U("בשנה מעוברת:"), named(adar_, "AdarRule", "כלל אדר בשנה מעוברת"));
  mitzvah_ = new QComboBox(this);
  for (const Named& m : kMitzvahs) mitzvah_->addItem(U(m.name), m.value);
  form->addRow(U("בר/בת מצווה:"), named(mitzvah_, "DateMitzvah", "בר מצווה או בת מצווה"));

  error_ = new QLabel(this);
  error_->setObjectName("DateError");
  error_->setWordWrap(true);
  QPalette red = error_->palette();
  red.setColor(QPalette::WindowText, Qt::darkRed);
  error_->setPalette(red);
  column->addWidget(error_);

  auto* buttons = new QDialogButtonBox(this);
  // Buttons with the action role do not close the dialog, so several dates can be edited in one
  // sitting.
  add_ = buttons->addButton(U("הוספה"), QDialogButtonBox::ActionRole);
  change_ = buttons->addButton(U("שמירת השינוי"), QDialogButtonBox::ActionRole);
  remove_ = buttons->addButton(U("מחיקה"), QDialogButtonBox::ActionRole);
  QPushButton* close = buttons->addButton(U("סגירה"), QDialogButtonBox::RejectRole);
  add_->setObjectName("AddDate");
  change_->setObjectName("ChangeDate");
  remove_->setObjectName("RemoveDate");
  close->setObjectName("CloseDates");
  column->addWidget(buttons);

  byGregorian_->setChecked(true);
  connect(add_, &QPushButton::clicked, this, &DateEditor::Add);
  connect(change_, &QPushButton::clicked, this, &DateEditor::Change);
  connect(remove_, &QPushButton::clicked, this, &DateEditor::Remove);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  connect(list_, &QListWidget::currentRowChanged, this, &DateEditor::Pick);
  connect(byGregorian_, &QRadioButton::toggled, this, &DateEditor::Enable);
  connect(hebrewMonth_, &QComboBox::currentIndexChanged, this, &DateEditor::Enable);
  connect(kind_, &QComboBox::currentIndexChanged, this, &DateEditor::Enable);
  // Another window's save, seen while the editor is open.
  connect(&dates_, &EditableDates::Changed, this, &DateEditor::List);
  List();
  Enable();
}

// Rebuilds the rows from the store and selects the same date again, found by id, since its row
// number may have moved. If that date is gone, no row is selected again.
void DateEditor::List() {
  const QString chosen =
      list_->currentItem() ? list_->currentItem()->data(Qt::UserRole).toString() : QString();
  // Without this, clearing and reselecting would emit currentRowChanged, and Pick would overwrite
  // whatever the user is typing with the stored date. Pick's call to Enable is silenced too, hence
  // the one at the end.
  QSignalBlocker quiet(list_);
  list_->clear();
  for (const UserDate& u : dates_.store().dates()) {
    QString when;
    if (const auto* g = std::get_if<GregorianOrigin>(&u.origin))
      when = QString::fromStdString(DateText(g->day)) + (g->afterSunset ? U(" אחרי השקיעה") : "");
    else
      when = QString::fromStdString(FormatHebrewDate(std::get<HebrewDate>(u.origin)));
    if (u.mitzvah != Mitzvah::kNone) when += U(" – ") + Q(MitzvahName(u.mitzvah));
    // The row shows ShownName's form of the name, while Show puts the stored name itself into the
    // field, so an edit starts from the stored text.
    auto* item = new QListWidgetItem(QString::fromStdString(ShownName(u.name)) + " – " +
                                     Q(KindName(u.kind)) + " – " + when);
    item->setData(Qt::UserRole, QString::fromStdString(u.id));
    // The item has to be in the list before it can be made current.
    list_->addItem(item);
    if (item->data(Qt::UserRole).toString() == chosen) list_->setCurrentItem(item);
  }
  Enable();
}

// Row is -1 when nothing is selected; the fields then keep their contents and only the buttons are
// brought up to date.
void DateEditor::Pick(int row) {
  if (row >= 0 && row < static_cast<int>(dates_.store().dates().size()))
    Show(dates_.store().dates()[static_cast<std::size_t>(row)]);
  Enable();
}

// The reverse of Read: fills the fields from a stored date. Only the fields of the date's own
// origin are set; those of the other keep what they held, which does no harm as Read looks only at
// the checked side.
void DateEditor::Show(const UserDate& u) {
  name_->setText(QString::fromStdString(u.name));
  kind_->setCurrentIndex(kind_->findData(static_cast<int>(u.kind)));
  adar_->setCurrentIndex(adar_->findData(static_cast<int>(u.adar)));
  mitzvah_->setCurrentIndex(mitzvah_->findData(static_cast<int>(u.mitzvah)));
  if (const auto* g = std::get_if<GregorianOrigin>(&u.origin)) {
    byGregorian_->setChecked(true);
    gregorian_->setText(QString::fromStdString(DateText(g->day)));
    afterSunset_->setChecked(g->afterSunset);
  } else {
    const HebrewDate& h = std::get<HebrewDate>(u.origin);
    byHebrew_->setChecked(true);
    hebrewDay_->setValue(h.day);
    hebrewMonth_->setCurrentIndex(hebrewMonth_->findData(static_cast<int>(h.month)));
    hebrewYear_->setValue(h.year);
  }
  error_->clear();
}

// Works everything out afresh from the present state, so it can be called at any time and from any
// signal. With a read-only store the dates can still be picked and looked at, but all three saving
// buttons stay off.
void DateEditor::Enable() {
  const bool g = byGregorian_->isChecked();
  gregorian_->setEnabled(g);
  afterSunset_->setEnabled(g);
  hebrewDay_->setEnabled(!g);
  hebrewMonth_->setEnabled(!g);
  hebrewYear_->setEnabled(!g);
  // A bar or bat mitzvah is a birthday's: the choice is offered for a birthday alone.
  form_->setRowVisible(mitzvah_,
                       kind_->currentData().toInt() == static_cast<int>(DateKind::kBirthday));
  const bool picked = list_->currentRow() >= 0;
  change_->setEnabled(picked && !dates_.store().readOnly());
  remove_->setEnabled(picked && !dates_.store().readOnly());
  add_->setEnabled(!dates_.store().readOnly());
}

// Checks the fields from top to bottom and stops at the first fault. It changes neither the
// widgets nor the store.
DateEditor::Checked DateEditor::Read() const {
  UserDate u;
  // Trimmed first, so a name of spaces alone counts as empty.
  u.name = name_->text().trimmed().toStdString();
  if (u.name.empty()) return {std::nullopt, U("יש להקליד שם.")};
  // The limit is in UTF-8 bytes, not letters: a Hebrew letter takes two, so a name of ten Hebrew
  // letters counts as 20.
  if (u.name.size() > kMaxNameBytes) return {std::nullopt, U("השם ארוך מדי.")};
  u.kind = static_cast<DateKind>(kind_->currentData().toInt());
  u.adar = static_cast<AdarRule>(adar_->currentData().toInt());
  // A choice left from a birthday does not go with another kind.
  if (u.kind == DateKind::kBirthday)
    u.mitzvah = static_cast<Mitzvah>(mitzvah_->currentData().toInt());
  if (byGregorian_->isChecked()) {
    const auto day = ReadDate(gregorian_->text().trimmed().toStdString());
    if (!day)
      return {std::nullopt,
              U("התאריך הלועזי אינו תאריך קיים; יש להקליד יום/חודש/שנה, כמו 23/09/2006.")};
    GregorianOrigin g{*day, afterSunset_->isChecked()};
    // After sunset the Hebrew day is already that of the next civil day, so the range is tested on
    // that one: 23/09/2006 after sunset is tested as 24/09/2006. The origin still keeps the day as
    // typed, with the flag beside it.
    if (!ToHebrew(g.afterSunset ? AddDays(1, *day) : *day))
      return {std::nullopt, U("התאריך הלועזי מחוץ לטווח הלוח (1601 עד 2230).")};
    u.origin = g;
  } else {
    const HebrewDate h{hebrewYear_->value(),
                       static_cast<HebMonth>(hebrewMonth_->currentData().toInt()),
                       hebrewDay_->value()};
    const bool leap = IsLeapHebrewYear(h.year);
    if (h.month == HebMonth::Adar && leap)
      return {std::nullopt, U("בשנה מעוברת יש לבחור אדר א׳ או אדר ב׳.")};
    if ((h.month == HebMonth::AdarI || h.month == HebMonth::AdarII) && !leap)
      return {std::nullopt, U("בשנה פשוטה יש לבחור אדר, לא אדר א׳ או ב׳.")};
    // Catches a day the month lacks, such as 30 Tevet, which has 29 days.
    if (!ToGregorian(h))
      return {std::nullopt, U("בחודש ") + Q(HebMonthName(h.month)) + U(" של שנה זו אין יום ") +
                                QString::number(h.day) + "."};
    u.origin = h;
  }
  // Each call makes a new id. Add keeps it; Change replaces it with the id of the picked date.
  u.id = NewDateId();
  if (const auto why = CheckUserDate(u))
    return {std::nullopt, U("התאריך אינו תקין: ") + QString::fromStdString(*why)};
  return {u, {}};
}

QString DateEditor::error() const { return error_->text(); }

// The text is also set as the accessible description, for screen readers. Callers write "return
// Refuse(...)" to show the message and leave in one step.
void DateEditor::Refuse(const QString& why) {
  error_->setText(why);
  error_->setAccessibleDescription(why);
}

void DateEditor::Add() {
  Checked c = Read();
  if (!c.date) return Refuse(c.error);
  // The store returns a reason when it refuses and nothing when it has saved. On a refusal the
  // fields stay as typed, to be corrected and tried again.
  if (const auto why = dates_.store().Add(*c.date)) return Refuse(SaveRefusal(*why));
  error_->clear();
  dates_.Refresh();
  List();
  // Takes the last row as the new date: with three dates before, row 3. Selecting it runs Pick,
  // which fills the fields from the saved date and turns on Change and Remove.
  list_->setCurrentRow(list_->count() - 1);
}

void DateEditor::Change() {
  const int row = list_->currentRow();
  // The button is off when no row is picked, but the method is public and can be called without
  // it.
  if (row < 0) return Refuse(U("יש לבחור תאריך מהרשימה."));
  Checked c = Read();
  if (!c.date) return Refuse(c.error);
  // Keeping the picked date's id makes this a replacement of that entry, and lets List find and
  // select it again afterwards.
  c.date->id = dates_.store().dates()[static_cast<std::size_t>(row)].id;
  if (const auto why = dates_.store().Replace(*c.date)) return Refuse(SaveRefusal(*why));
  error_->clear();
  dates_.Refresh();
  List();
}

void DateEditor::Remove() {
  const int row = list_->currentRow();
  if (row < 0) return Refuse(U("יש לבחור תאריך מהרשימה."));
  // A copy, not a reference: the id belongs to an element of the very list that Remove is about to
  // change.
  const std::string id = dates_.store().dates()[static_cast<std::size_t>(row)].id;
  if (const auto why = dates_.store().Remove(id)) return Refuse(SaveRefusal(*why));
  error_->clear();
  dates_.Refresh();
  // The removed id matches no row, so none is reselected. List does not touch the fields, so
  // pressing Add straight away enters their contents again, under a new id.
  List();
}

}  // namespace luach
