// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/controls.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "view/link_label.h"
#include "view/qt_text.h"

namespace luach {

namespace {

// The most letters a text box holds. Qt keeps a box's undo steps, one for each letter that
// typing over a selection removes, and keeps the room they took after they are dropped: a
// long text pasted and typed over would hold a megabyte in that box for the window's life.
// No year, date or day count the boxes read comes near this length.
constexpr int kBoxLetters = 256;

}  // namespace

QWidget* MakeControl(const Control& c, QWidget* parent, QObject* filter) {
  QWidget* w = nullptr;  // every kind below makes one
  const QString text = Q(c.text);
  QPalette::ColorRole inkRole = QPalette::WindowText;
  switch (c.kind) {
    case Kind::kButton:
      w = new QPushButton(text, parent);
      break;
    case Kind::kBox:
    case Kind::kDayBox: {
      auto* e = new QLineEdit(parent);
      e->setMaxLength(kBoxLetters);
      // Absolute: right stays right in a right-to-left box.
      if (c.align) e->setAlignment(c.align | Qt::AlignAbsolute);
      if (c.kind == Kind::kDayBox) {
        e->setFrame(false);
        e->setFocusPolicy(Qt::ClickFocus);
        // The cells show the calendar; a letter typed into one changed nothing but the cell.
        e->setReadOnly(true);
        e->setTextMargins(0, 0, 0, 0);
      }
      if (c.back.isValid()) SetColor(e, QPalette::Base, c.back);
      inkRole = QPalette::Text;
      w = e;
      break;
    }
    case Kind::kFrame:
      w = new QGroupBox(text, parent);
      break;
    case Kind::kPicture:
      w = new QLabel(parent);
      break;
    case Kind::kLabel:
    case Kind::kLink:
    case Kind::kOpaque: {
      auto* l = c.kind == Kind::kLink ? new LinkLabel(text, parent) : new QLabel(text, parent);
      // Absolute: Hebrew text is laid out right to left, where a plain AlignRight would be
      // read as "trailing" and land on the left.
      l->setAlignment(c.align | Qt::AlignTop | Qt::AlignAbsolute);
      l->setWordWrap(true);
      l->setTextFormat(Qt::PlainText);  // every text is plain: no guessing at markup
      if (c.kind == Kind::kOpaque) {
        l->setAutoFillBackground(true);
        SetColor(l, QPalette::Window, QGuiApplication::palette().color(QPalette::Base));
      }
      w = l;
      break;
    }
  }
  w->setObjectName(QLatin1String(c.name));
  if (c.kind != Kind::kPicture) {
    // The font at zoom 1; Layout() scales it with the window.
    QFont f = LuachFont(c.family, c.points, c.bold);
    f.setUnderline(c.kind == Kind::kLink);
    w->setProperty("points", c.points);
    w->setFont(f);
  }
  if (c.ink.isValid()) SetColor(w, inkRole, c.ink);
  if (c.rightToLeft) w->setLayoutDirection(Qt::RightToLeft);
  if (c.pointer) w->setCursor(Qt::PointingHandCursor);
  if (c.kind == Kind::kButton || c.kind == Kind::kBox || c.kind == Kind::kDayBox ||
      c.kind == Kind::kLink)
    w->installEventFilter(filter);
  return w;
}

void SetColor(QWidget* w, QPalette::ColorRole role, const QColor& c) {
  if (w->palette().color(role) == c) return;
  QPalette p = w->palette();
  p.setColor(role, c);
  w->setPalette(p);
}

void SetColors(QWidget* w, QPalette::ColorRole back, const QColor& b, QPalette::ColorRole text,
               const QColor& t) {
  const QPalette& now = w->palette();
  if (now.color(back) == b && now.color(text) == t) return;
  QPalette p = now;
  p.setColor(back, b);
  p.setColor(text, t);
  w->setPalette(p);
}

QPixmap CalendarPicture(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  const QRectF page(size * 0.08, size * 0.1, size * 0.84, size * 0.82);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(128, 0, 0));
  p.drawRect(page);
  p.setBrush(Qt::white);
  const double cell = page.width() / 7;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 7; ++col)
      p.drawRect(QRectF(page.left() + col * cell + 1,
                        page.top() + page.height() * 0.3 + row * cell + 1, cell - 2, cell - 2));
  p.setBrush(QColor(255, 200, 200));
  p.drawRect(QRectF(page.left() + 6 * cell + 1, page.top() + page.height() * 0.3 + 1, cell - 2,
                    3 * cell - 2));
  return pixmap;
}

}  // namespace luach
