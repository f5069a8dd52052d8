// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor of the user's dates: a right-to-left Hebrew dialog that adds, changes and
// removes them, each change saved through the store whole or not at all.
#include <QDialog>
#include <optional>

#include "anniversaries/user_date.h"
#include "core/date.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace luach {

class EditableDates;

class DateEditor : public QDialog {
  Q_OBJECT

 public:
  // `day` fills the Gregorian date of a new entry (the day the editor was opened on).
  DateEditor(EditableDates& dates, Date day, QWidget* parent = nullptr);

  // The fields as a date to keep, or the first field's fault in one Hebrew line.
  struct Checked {
    std::optional<UserDate> date;
    QString error;
  };
  Checked Read() const;
  // The message under the fields: the last refusal, empty after a save.
  QString error() const;

  void Add();
  void Change();
  void Remove();

 private:
  void List();
  void Pick(int row);
  void Show(const UserDate& u);
  void Enable();
  void Refuse(const QString& why);

  EditableDates& dates_;
  QListWidget* list_;
  QLineEdit* name_;
  QComboBox* kind_;
  QRadioButton *byGregorian_, *byHebrew_;
  QLineEdit* gregorian_;
  QCheckBox* afterSunset_;
  QSpinBox *hebrewDay_, *hebrewYear_;
  QComboBox *hebrewMonth_, *adar_;
  QFormLayout* form_;
  QComboBox* mitzvah_;  // a birthday's only: its row shows for a birthday alone
  QPushButton *add_, *change_, *remove_;
  QLabel* error_;
};

// The Hebrew line for a store's refusal to save (its reason follows, as it gave it).
QString SaveRefusal(const std::string& reason);

}  // namespace luach
