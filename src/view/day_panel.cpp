// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/day_panel.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "view/month_page.h"

namespace luach {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }


}  // namespace

DayPanel::DayPanel(QWidget* parent) : QWidget(parent) {
  setObjectName("DayPanel");
  setLayoutDirection(Qt::RightToLeft);
  setAccessibleName(QString::fromUtf8("פרטי היום הנבחר"));
  auto* column = new QVBoxLayout(this);
  auto label = [&](const char* name, const char* accessible) {
    auto* l = new QLabel(this);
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
  note_ = label("DayNote", "הערת היום");
  items_ = label("DayItems", "אירועי היום");
  portion_ = label("DayPortion", "פרשת השבוע");
  // Room below for what later panels add (the times of the day, the user's own dates).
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

void DayPanel::Show(const DayView& day) {
  day_ = day;
  Fill();
}

void DayPanel::Fill() {
  gregorian_->setText(Q(day_.gregorian));
  hebrew_->setText(Q(day_.hebrew));
  hebrew_->setVisible(!day_.hebrew.empty());
  note_->setText(Q(day_.note));
  note_->setVisible(!day_.note.empty());
  QStringList items;
  // The portion has its own line below, for the coming Shabbat.
  for (const ShownItem& i : day_.items)
    if (i.kind != kPortionKind) items << QString::fromUtf8("• ") + Q(i.name);
  items_->setText(items.join('\n'));
  items_->setVisible(!items.isEmpty());
  portion_->setText(day_.portion.empty() ? QString()
                                         : QString::fromUtf8("בשבת: ") + Q(day_.portion));
  portion_->setVisible(!day_.portion.empty());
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
  note_->setFont(LuachFont(kSerif, 8.25 * zoom));
  items_->setFont(LuachFont(kSans, 8.25 * zoom));
  portion_->setFont(LuachFont(kSans, 8.25 * zoom));
  const int m = qRound(8 * zoom);
  layout()->setContentsMargins(m, m, m, m);
  layout()->setSpacing(qRound(4 * zoom));
}

}  // namespace luach
