// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the startup benchmark: a plain Qt window with the same kind of widget
// tree as the calendar window (labels, frameless text boxes, buttons, frames), the same
// Hebrew texts, fonts, colours and places, scaled the same way with the window, the same
// window icon and Qt's Hebrew translations; but no calendar: every text is fixed
// (yardstick_month.h).
#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTranslator>
#include <vector>

#include "first_frame.h"
#include "yardstick_month.h"

namespace {

class Window : public QWidget {
 public:
  Window() {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(p);
    resize(design());
  }
  QSize design() const {
    return {qRound(11655 * logicalDpiX() / 1440.0), qRound(8490 * logicalDpiY() / 1440.0)};
  }
  template <class W>
  W* add(W* w, QRect twips, const char* family, double points, bool bold = false) {
    placed_.push_back({w, twips, points});
    QFont f{QString::fromLatin1(family)};
    f.setPointSizeF(points);
    f.setBold(bold);
    w->setFont(f);
    return w;
  }
  void resizeEvent(QResizeEvent*) override {
    const double zoom =
        std::min(double(width()) / design().width(), double(height()) / design().height());
    const QPointF origin((width() - design().width() * zoom) / 2,
                         (height() - design().height() * zoom) / 2);
    const double k = zoom * logicalDpiX() / 1440.0;
    for (const Placed& p : placed_) {
      const QPointF o = p.w->parentWidget() == this ? origin : QPointF();
      p.w->setGeometry(qRound(o.x() + p.twips.left() * k), qRound(o.y() + p.twips.top() * k),
                       qRound(p.twips.width() * k), qRound(p.twips.height() * k));
      QFont f = p.w->font();
      f.setPointSizeF(p.points * zoom);
      p.w->setFont(f);
    }
  }

 private:
  struct Placed {
    QWidget* w;
    QRect twips;
    double points;
  };
  std::vector<Placed> placed_;
};

QString U(const char* s) { return QString::fromUtf8(s); }

void SetColor(QWidget* w, QPalette::ColorRole role, QColor c) {
  QPalette p = w->palette();
  p.setColor(role, c);
  w->setPalette(p);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QGuiApplication::setLayoutDirection(Qt::RightToLeft);
  auto* qt = new QTranslator(&app);
  if (qt->load("qtbase_he", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qt);
  QFont::insertSubstitutions("MS Sans Serif", {"Miriam CLM", "Nachlieli CLM", "DejaVu Sans"});
  QFont::insertSubstitutions("MS Serif", {"Frank Ruehl CLM", "David CLM", "DejaVu Serif"});
  const char* sans = "MS Sans Serif";

  Window w;
  w.setWindowIcon(QIcon(QStringLiteral(LUACH_ICON)));
  w.setLayoutDirection(Qt::LeftToRight);
  auto label = [&](QWidget* parent, const QString& text, QRect twips, double points = 8.25,
                   Qt::Alignment align = Qt::AlignLeft) {
    auto* l = new QLabel(text, parent);
    l->setAlignment(align | Qt::AlignTop | Qt::AlignAbsolute);
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    return w.add(l, twips, sans, points);
  };
  auto button = [&](QWidget* parent, const QString& text, QRect twips, double points = 8.25) {
    return w.add(new QPushButton(text, parent), twips, sans, points);
  };
  auto box = [&](QWidget* parent, const QString& text, QRect twips) {
    return w.add(new QLineEdit(text, parent), twips, sans, 8.25);
  };
  // Header.
  SetColor(label(&w, U(kYardstickHeader[0]), {1800, 0, 1215, 375}, 13.5), QPalette::WindowText,
           QColor(128, 0, 0));
  SetColor(label(&w, U(kYardstickHeader[1]), {8880, 0, 1215, 375}, 13.5, Qt::AlignRight),
           QPalette::WindowText, QColor(0, 0, 192));
  label(&w, U(kYardstickHeader[2]), {1800, 360, 855, 255});
  label(&w, U("פסח"), {2760, 360, 495, 255});
  label(&w, U(kYardstickHeader[3]), {3240, 360, 1095, 255}, 8.25, Qt::AlignRight);
  label(&w, U("ראש השנה"), {4440, 360, 1095, 255});
  label(&w, U("ימים"), {7440, 360, 495, 255}, 8.25, Qt::AlignRight);
  label(&w, U(kYardstickHeader[4]), {8040, 360, 495, 255});
  label(&w, U(kYardstickHeader[5]), {8040, 360, 1575, 255}, 8.25, Qt::AlignRight);
  label(&w, U(kYardstickHeader[6]), {9720, 360, 375, 255});
  // Year and month controls.
  SetColor(label(&w, U("משנת  1601 ועד 2230"), {480, 600, 975, 495}, 8.25, Qt::AlignHCenter),
           QPalette::WindowText, QColor(255, 0, 0));
  auto* frame1 = w.add(new QGroupBox(&w), {480, 1080, 855, 2055}, sans, 8.25);
  button(frame1, U("שנה"), {120, 240, 615, 375});
  box(frame1, "2006", {120, 720, 615, 285});
  button(frame1, "2006", {120, 1560, 615, 375});
  button(&w, "+", {10800, 1080, 615, 375}, 13.5);
  label(&w, U("חודש"), {10800, 1440, 615, 255}, 12, Qt::AlignHCenter);
  button(&w, "-", {10800, 1755, 615, 375}, 13.5);
  button(&w, "+", {10800, 2520, 615, 375}, 13.5);
  label(&w, U("שנה"), {10800, 2880, 615, 255}, 12, Qt::AlignHCenter);
  button(&w, "-", {10800, 3195, 615, 375}, 13.5);
  button(&w, U("סיום"), {480, 7560, 855, 375});
  // Day count.
  label(&w, U("חישוב מספר ימים מתאריך"), {7680, 7680, 2055, 255}, 8.25, Qt::AlignRight);
  QLineEdit* counts[] = {box(&w, "", {6600, 7680, 975, 285}), box(&w, "", {5040, 7680, 975, 285}),
                         box(&w, "", {3000, 7650, 1095, 285})};
  for (QLineEdit* e : counts) SetColor(e, QPalette::Base, QColor(255, 255, 128));
  label(&w, "d/m/yyyy", {6600, 7920, 975, 255}, 8.25, Qt::AlignHCenter);
  label(&w, U("עד"), {6120, 7680, 375, 255}, 8.25, Qt::AlignRight);
  label(&w, "d/m/yyyy", {5040, 7920, 975, 255}, 8.25, Qt::AlignHCenter);
  button(&w, "=", {4320, 7680, 615, 255}, 13.5);
  label(&w, U("ימים"), {2400, 7680, 495, 255}, 8.25, Qt::AlignRight);
  // Conversion.
  auto* frame2 = w.add(new QGroupBox(U("המרת תאריך"), &w), {10080, 4320, 1335, 1815}, sans, 8.25);
  frame2->setLayoutDirection(Qt::RightToLeft);
  box(frame2, "30/11/2006", {120, 240, 1095, 285});
  button(frame2, U("חשב"), {120, 600, 1095, 375});
  label(frame2, U("יום חמישי, ט׳ בכסלו תשס״ז"), {120, 1080, 1095, 615}, 8.25, Qt::AlignHCenter)
      ->setAutoFillBackground(true);
  // Links, picture and version.
  for (auto [text, twips] : {std::pair{U("הסברים על הלוח העברי"), QRect(9960, 6480, 1575, 495)},
                             std::pair{U("מוזמנים לבקר באתר פלדורי"), QRect(9960, 7080, 1575, 495)},
                             std::pair{QString("Luach"), QRect(10080, 7560, 1575, 495)}}) {
    QLabel* l = label(&w, text, twips, 9.75, Qt::AlignRight);
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
    SetColor(l, QPalette::WindowText, QColor(0, 0, 255));
  }
  QPixmap picture(33, 33);
  picture.fill(QColor(128, 0, 0));
  w.add(new QLabel(&w), {11040, 7560, 495, 495}, sans, 8.25)->setPixmap(picture);
  label(&w, "Ver . 1.04", {10680, 8040, 855, 255});
  // Weekday headings and the 42 cells.
  const char* days[] = {"א", "ב", "ג", "ד", "ה", "ו", "ש"};
  for (int k = 0; k < 7; ++k)
    label(&w, U(days[k]), {1800 + 1135 * k, 600, 1110, 375}, 13.5, Qt::AlignHCenter);
  for (int i = 0; i < 42; ++i) {
    const YardstickCell& c = kYardstickCells[i];
    const int x = 1800 + 1135 * (i % 7), y = 1080 + 1085 * (i / 7);
    QLineEdit* dh = w.add(new QLineEdit(U(c.dh), &w), {x + 315, y, 795, 300}, sans, 9.75, true);
    QLineEdit* d = w.add(new QLineEdit(U(c.d), &w), {x, y, 435, 300}, sans, 9.75, true);
    for (QLineEdit* e : {d, dh}) {
      e->setFrame(false);
      e->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
      e->setTextMargins(0, 0, 0, 0);
    }
    dh->setLayoutDirection(Qt::RightToLeft);
    SetColor(d, QPalette::Base, QColor::fromRgb(c.dColor));
    SetColor(d, QPalette::Text, QColor(128, 0, 0));
    SetColor(dh, QPalette::Base, QColor::fromRgb(c.dhColor));
    QLabel* note = label(&w, U(c.note), {x, y + 300, 1110, 735}, 8.25, Qt::AlignRight);
    note->setFont([&] {
      QFont f{QString::fromLatin1("MS Serif")};
      f.setPointSizeF(8.25);
      f.setBold(c.bold);
      return f;
    }());
    note->setAutoFillBackground(true);
    SetColor(note, QPalette::Window, QColor::fromRgb(c.noteColor));
  }

  FirstFrame firstFrame;
  w.installEventFilter(&firstFrame);
  w.showMaximized();
  return app.exec();
}
