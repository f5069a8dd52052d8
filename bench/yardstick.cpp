// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the startup benchmark: the least Qt Widgets window that shows what the
// calendar shows of a month, 126 labels holding November 2006's day numbers, Hebrew days
// and notes (yardstick_month.h) in the grid's places and at its text sizes, scaled with the
// window as the calendar scales; nothing else.
#include <QApplication>
#include <QLabel>
#include <array>

#include "final_frame.h"
#include "view/layout.h"
#include "yardstick_month.h"

namespace {

class Window : public QWidget {
 public:
  Window() {
    for (int i = 0; i < 42; ++i) {
      const YardstickCell& c = kYardstickCells[i];
      cells_[i] = {
          {{new QLabel(QString::fromUtf8(c.d), this), luach::DayBox(i), 9.75, true},
           {new QLabel(QString::fromUtf8(c.dh), this), luach::HebrewDayBox(i), 9.75, true},
           {new QLabel(QString::fromUtf8(c.note), this), luach::NoteBox(i), 8.25, c.bold}}};
    }
    // Right-aligned from the top, as the grid shows its texts.
    for (const auto& cell : cells_)
      for (const Text& t : cell)
        t.label->setAlignment(Qt::AlignRight | Qt::AlignTop | Qt::AlignAbsolute);
    resize(Pixels(luach::kDesignTwips.width()), Pixels(luach::kDesignTwips.height()));
  }

 protected:
  void resizeEvent(QResizeEvent*) override {
    const QSize design(Pixels(luach::kDesignTwips.width()), Pixels(luach::kDesignTwips.height()));
    const double zoom =
        std::min(width() / double(design.width()), height() / double(design.height()));
    const int x = qRound((width() - design.width() * zoom) / 2),
              y = qRound((height() - design.height() * zoom) / 2);
    for (const auto& cell : cells_)
      for (const Text& t : cell) {
        const QRect r = t.twips;
        t.label->setGeometry(x + Pixels(r.left() * zoom), y + Pixels(r.top() * zoom),
                             Pixels(r.width() * zoom), Pixels(r.height() * zoom));
        QFont f = t.label->font();
        f.setPointSizeF(t.points * zoom);
        f.setBold(t.bold);
        t.label->setFont(f);
      }
  }

 private:
  struct Text {
    QLabel* label;
    QRect twips;
    double points;
    bool bold;
  };
  int Pixels(double twips) const { return qRound(twips * logicalDpiX() / 1440.0); }
  std::array<std::array<Text, 3>, 42> cells_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Window w;
  FinalFrame finalFrame(&w);
  w.showMaximized();
  return app.exec();
}
