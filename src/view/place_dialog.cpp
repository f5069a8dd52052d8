// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/place_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "times/cities.h"
#include "times/place_text.h"
#include "view/inks.h"
#include "view/qt_text.h"

namespace luach {

// Builds the controls first, then fills them from `current`, and connects the radio button last,
// so Follow() runs once over a finished dialog. The widgets and layouts belong to the dialog
// through Qt's parent links, so the member pointers are never deleted by hand.
PlaceDialog::PlaceDialog(const std::vector<std::string>& cities, const std::string& current,
                         QWidget* parent)
    : QDialog(parent) {
  setObjectName("PlaceDialog");
  setLayoutDirection(Qt::RightToLeft);
  setWindowTitle(QString::fromUtf8("מקום לזמני היום"));
  auto* column = new QVBoxLayout(this);

  // Both radio buttons have the dialog as parent, which makes Qt treat them as one exclusive
  // group: checking one unchecks the other.
  city_ = new QRadioButton(QString::fromUtf8("עיר:"), this);
  city_->setObjectName("PlaceByCity");
  cities_ = new QComboBox(this);
  cities_->setObjectName("PlaceCities");
  cities_->setAccessibleName(QString::fromUtf8("העיר שזמני היום נערכים לה"));
  for (const std::string& c : cities) cities_->addItem(Q(c));
  auto* cityRow = new QHBoxLayout;
  cityRow->addWidget(city_);
  cityRow->addWidget(cities_, 1);
  column->addLayout(cityRow);

  typed_ = new QRadioButton(QString::fromUtf8("מקום אחר, לפי קו רוחב, קו אורך ואזור זמן:"), this);
  typed_->setObjectName("PlaceByPoint");
  column->addWidget(typed_);
  auto* form = new QFormLayout;
  auto field = [&](const char* name, const char* label, const char* example) {
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    // Numbers and zone names read left to right, inside the right-to-left dialog.
    box->setLayoutDirection(Qt::LeftToRight);
    box->setPlaceholderText(QString::fromUtf8(example));
    box->setAccessibleName(QString::fromUtf8(label));
    // The limit also holds for setText(), so a kept value longer than 64 characters is cut when it
    // is filled in below.
    box->setMaxLength(64);
    form->addRow(QString::fromUtf8(label) + ':', box);
    // textEdited fires for the user's typing but not for setText(), so filling in the kept place
    // sets off no check.
    connect(box, &QLineEdit::textEdited, this, [this] {
      if (checking_) Check();
    });
    return box;
  };
  latitude_ = field("PlaceLatitude", "קו רוחב (צפון חיובי)", "31.778");
  longitude_ = field("PlaceLongitude", "קו אורך (מזרח חיובי)", "35.235");
  zone_ = field("PlaceZone", "אזור זמן", "Asia/Jerusalem");
  form->setContentsMargins(24, 0, 0, 0);
  column->addLayout(form);
  // The number comes from a default-constructed Place, so the sentence follows that default if it
  // changes.
  auto* candles = new QLabel(QString::fromUtf8("במקום שהוקלד, הדלקת הנרות %1 דקות לפני השקיעה.")
                                 .arg(Place{}.candleMinutes),
                             this);
  candles->setObjectName("PlaceCandles");
  candles->setContentsMargins(24, 0, 0, 0);
  column->addWidget(candles);

  problems_ = new QLabel(this);
  problems_->setObjectName("PlaceProblems");
  // Plain text keeps a message from being read as markup, whatever characters it holds.
  problems_->setTextFormat(Qt::PlainText);
  problems_->setWordWrap(true);
  problems_->setAccessibleName(QString::fromUtf8("מה חסר במקום שהוקלד"));
  QPalette p = problems_->palette();
  p.setColor(QPalette::WindowText, Readable(ToQColor(kDarkRed), p.color(QPalette::Window)));
  problems_->setPalette(p);
  problems_->hide();
  column->addWidget(problems_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->setObjectName("PlaceButtons");
  buttons->button(QDialogButtonBox::Ok)->setText(QString::fromUtf8("אישור"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QString::fromUtf8("ביטול"));
  // accept() is virtual and overridden here, so OK goes through the field check before the dialog
  // can close.
  connect(buttons, &QDialogButtonBox::accepted, this, &PlaceDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &PlaceDialog::reject);
  column->addWidget(buttons);

  // Opens on the place kept: a typed one in its fields, even one that no longer reads, so
  // that the user sees what to mend; a city in the list.
  if (const auto typed = SplitPlaceText(current)) {
    typed_->setChecked(true);
    latitude_->setText(Q(typed->latitude));
    longitude_->setText(Q(typed->longitude));
    zone_->setText(Q(typed->zone));
  } else {
    city_->setChecked(true);
    // Jerusalem when none is kept, or when the name kept is no city's.
    const Place city = ReadPlaceText(current).place.value_or(DefaultPlace());
    // findText() gives -1 for a name not in the list; the box then stays on its first entry.
    const int at = cities_->findText(Q(city.hebrewName));
    if (at >= 0) cities_->setCurrentIndex(at);
  }
  // One button's signal is enough, since it toggles whichever way the choice goes. The initial
  // setChecked() came before this connection, hence the direct call that follows.
  connect(city_, &QRadioButton::toggled, this, &PlaceDialog::Follow);
  Follow();
  // Wide enough for a message on a line of its own.
  setMinimumWidth(fontMetrics().averageCharWidth() * 72);
}

void PlaceDialog::Follow() {
  const bool typed = typed_->isChecked();
  cities_->setEnabled(!typed);
  for (QLineEdit* box : {latitude_, longitude_, zone_}) box->setEnabled(typed);
  // After a refused OK, coming back to the typed place shows its messages again at once; choosing
  // a city hides them.
  if (typed && checking_)
    Check();
  else if (problems_->isVisible())
    problems_->hide(), adjustSize();
}

TypedPlace PlaceDialog::Typed() const {
  return {latitude_->text().toStdString(), longitude_->text().toStdString(),
          zone_->text().toStdString()};
}

// Puts each non-empty message on its own line and hides the label when there are none. With only
// the longitude wrong, the label shows one line.
TypedPlaceProblems PlaceDialog::Check() {
  TypedPlaceProblems p = CheckTypedPlace(Typed());
  QStringList lines;
  for (const std::string* line : {&p.latitude, &p.longitude, &p.zone})
    if (!line->empty()) lines << Q(*line);
  // Read before the label changes, so that the dialog also shrinks when the last message goes.
  const bool shown = problems_->isVisible();
  problems_->setText(lines.join('\n'));
  problems_->setVisible(!lines.isEmpty());
  if (shown || problems_->isVisible()) adjustSize();  // room for the messages, or none
  return p;
}

// Checks nothing itself: a typed place is known to be right only once accept() has let the dialog
// close.
std::string PlaceDialog::placeText() const {
  if (!typed_->isChecked()) return cities_->currentText().toStdString();
  return PlaceText(Typed());
}

void PlaceDialog::accept() {
  if (!typed_->isChecked()) return QDialog::accept();
  if (const TypedPlaceProblems p = Check(); !p.None()) {
    // Never reset while the dialog lives: from here on, each edit runs Check().
    checking_ = true;
    // The first wrong field in the order shown: with latitude right and both others wrong,
    // longitude_ takes the focus.
    QLineEdit* first = !p.latitude.empty() ? latitude_ : !p.longitude.empty() ? longitude_ : zone_;
    first->setFocus(Qt::OtherFocusReason);
    first->selectAll();
    return;
  }
  QDialog::accept();
}

}  // namespace luach
