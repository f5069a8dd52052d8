// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The place of the day's times: one of the cities, or a place typed as latitude, longitude
// and time zone. Right to left, in Hebrew; a typed field that is wrong is named in the
// dialog with what it takes, and OK is refused until every field is right.
#include <QDialog>
#include <string>
#include <vector>

#include "times/place_text.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace luach {

class PlaceDialog : public QDialog {
  Q_OBJECT

 public:
  // `cities`: the names to choose from, as the day's times take them; `current`: the
  // place's line as kept (a city's name or LAT,LON,ZONE), which the dialog opens on.
  PlaceDialog(const std::vector<std::string>& cities, const std::string& current,
              QWidget* parent = nullptr);

  // The line to keep: the city's name, or the typed place as LAT,LON,ZONE.
  std::string placeText() const;
  // Accepts only a city, or a typed place whose every field is right; otherwise the
  // messages say what is wrong and the first wrong field takes the focus.
  void accept() override;

 private:
  TypedPlace Typed() const;
  // Shows what is wrong with the typed fields (from the time OK was first pressed on).
  TypedPlaceProblems Check();
  void Follow();  // the typed fields are open only while a typed place is chosen

  QRadioButton *city_, *typed_;
  QComboBox* cities_;
  QLineEdit *latitude_, *longitude_, *zone_;
  QLabel* problems_;
  bool checking_ = false;  // OK was pressed with a wrong field: the messages follow the typing
};

}  // namespace luach
