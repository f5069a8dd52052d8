// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/day_panel.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "almanac/hebrew_date.h"
#include "model/gregorian_text.h"
#include "view/month_page.h"

namespace luach {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A label of the panel: wrapped plain text as wide as the panel makes it. QLabel works out
// the size a wrapped text would like for itself (a golden-ratio search, the longest word, the
// single line) on every change of the text, each a Hebrew text laid out again, and the panel
// uses none of it: it gives each label its own width and asks only the height there. So the
// hints here are that height at the label's width, one layout for a text, kept until the
// text, the font or the width changes; QLabel still paints it.
class PanelLabel : public QLabel {
 public:
  using QLabel::QLabel;

  int heightForWidth(int width) const override {
    if (width != width_ || text() != text_ || font() != font_) {
      width_ = width;
      text_ = text();
      font_ = font();
      height_ = QLabel::heightForWidth(width);
    }
    return height_;
  }
  QSize sizeHint() const override { return {width(), heightForWidth(width())}; }
  // No least width of its own: a word longer than the panel is wide overflows, as a wrapped
  // label's line does.
  QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

 private:
  mutable int width_ = -1, height_ = 0;
  mutable QString text_;
  mutable QFont font_;
};

}  // namespace

DayPanel::DayPanel(QWidget* parent) : QWidget(parent) {
  setObjectName("DayPanel");
  setLayoutDirection(Qt::RightToLeft);
  setAccessibleName(QString::fromUtf8("פרטי היום הנבחר"));
  auto* column = new QVBoxLayout(this);
  auto label = [&](const char* name, const char* accessible) {
    auto* l = new PanelLabel(this);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignRight | Qt::AlignTop | Qt::AlignAbsolute);
    l->setAccessibleName(QString::fromUtf8(accessible));
    column->addWidget(l);
    return l;
  };
  gregorian_ = label("DayGregorian", "תאריך לועזי");
  hebrew_ = label("DayHebrew", "תאריך עברי");
  customs_ = label("DayCustoms", "ימי ארץ ישראל או חוץ לארץ");
  note_ = label("DayNote", "הערת היום");
  items_ = label("DayItems", "אירועי היום");
  portion_ = label("DayPortion", "פרשת השבוע");
  times_ = label("DayTimes", "זמני היום");
  place_ = new QPushButton(QString::fromUtf8("מקום לזמני היום…"), this);
  place_->setObjectName("DayPlace");
  // Absolute: in this right-to-left layout a plain AlignRight is mirrored to the left edge,
  // away from the lines above it.
  column->addWidget(place_, 0, Qt::AlignRight | Qt::AlignAbsolute);
  connect(place_, &QPushButton::clicked, this, &DayPanel::placeRequested);
  // Room below for what later panels add (the user's own dates).
  column->addStretch(1);
  SetInks(InksFor(palette()));
  SetZoom(1);
}

void DayPanel::paintEvent(QPaintEvent*) {
  // Its own background, painted here rather than filled by Qt: Qt leaves a filled child's
  // area out of the window's own paint, and the window's frames would no longer cover it
  // whole (the startup probe counts a frame as a paint of the whole window).
  QPainter(this).fillRect(rect(), palette().color(QPalette::Window));
}

void DayPanel::Show(const Day& day, std::string times) {
  day_ = day;
  timesText_ = std::move(times);
  filled_ = true;
  Fill();
}

std::string ToolTipText(const Day& day) {
  std::string s = day.hebrew ? FormatHebrewDate(*day.hebrew) : std::string();
  if (day.items.empty() && day.own.empty() && !day.note.empty()) s += "\n" + NoteLine(day.note);
  for (const DayItem& i : day.items) s += "\n" + std::string(i.name);
  for (const UserItem& u : day.own) s += "\n" + u.name;
  return s;
}

void DayPanel::Fill() {
  gregorian_->setText(Q(GregorianDayText(day_.date)));
  const std::string hebrew = day_.hebrew ? FormatHebrewDate(*day_.hebrew) : std::string();
  hebrew_->setText(Q(hebrew));
  hebrew_->setVisible(!hebrew.empty());
  customs_->setText(QString::fromUtf8(day_.diaspora ? "ימי חוץ לארץ" : "ימי ארץ ישראל"));
  const std::string note = NoteLine(day_.note);
  note_->setText(Q(note));
  note_->setVisible(!note.empty());
  QStringList items;
  // The portion has its own line below, for the coming Shabbat.
  for (const DayItem& i : day_.items)
    if (i.kind != ItemKind::Portion) items << QString::fromUtf8("• ") + Q(std::string(i.name));
  for (const UserItem& u : day_.own) items << QString::fromUtf8("• ") + Q(u.name);
  items_->setText(items.join('\n'));
  items_->setVisible(!items.isEmpty());
  // The coming Shabbat's portion and its special name: "פרשת צו, שבת זכור".
  QStringList portion;
  if (day_.reading && !day_.reading->name.empty())
    portion << QString::fromUtf8("פרשת ") + Q(std::string(day_.reading->name));
  if (day_.reading && !day_.reading->special.empty())
    portion << Q(std::string(day_.reading->special));
  portion_->setText(portion.isEmpty()
                        ? QString()
                        : QString::fromUtf8("בשבת: ") + portion.join(QStringLiteral(", ")));
  portion_->setVisible(!portion.isEmpty());
  times_->setText(Q(timesText_));
  times_->setVisible(!timesText_.empty());
  place_->setVisible(!timesText_.empty());
}

void DayPanel::SetInks(const Inks& inks) {
  inks_ = inks;
  const QColor back = inks.Back(kWhite);
  QPalette p = palette();
  p.setColor(QPalette::Window, back);
  p.setColor(QPalette::WindowText, inks.Note(back));
  setPalette(p);
  QPalette red = p;
  red.setColor(QPalette::WindowText, inks.DayNumber(back));
  gregorian_->setPalette(red);
  QPalette blue = p;
  blue.setColor(QPalette::WindowText, inks.HebrewDay(back));
  hebrew_->setPalette(blue);
}

void DayPanel::SetZoom(double zoom) {
  zoom_ = zoom;
  gregorian_->setFont(LuachFont(kSans, 9.75 * zoom, true));
  hebrew_->setFont(LuachFont(kSans, 9.75 * zoom, true));
  customs_->setFont(LuachFont(kSans, 8.25 * zoom));
  note_->setFont(LuachFont(kSerif, 8.25 * zoom));
  items_->setFont(LuachFont(kSans, 8.25 * zoom));
  portion_->setFont(LuachFont(kSans, 8.25 * zoom));
  times_->setFont(LuachFont(kSans, 8.25 * zoom));
  // Every button of the panel, those others add to it as well (the user's dates), at the
  // panel's zoom: a button left at the desktop's font looks lost in a maximised window.
  for (QPushButton* button : findChildren<QPushButton*>())
    button->setFont(LuachFont(kSans, 8.25 * zoom));
  const int m = qRound(8 * zoom);
  layout()->setContentsMargins(m, m, m, m);
  layout()->setSpacing(qRound(4 * zoom));
}

}  // namespace luach
