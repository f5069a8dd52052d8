// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/focus_ring.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace luach {

// Draws a frame around the focused control, as a child of the window that lets the mouse through.
// Focus changes, and a move, resize or hide of the target seen by the event filter, lead to
// Follow(), which places the ring anew or shrinks it to nothing when no visible descendant has the
// focus.
FocusRing::FocusRing(QWidget* window) : QWidget(window) {
  setObjectName("FocusRing");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  // Shown at once and only moved: showing a child makes the window work out its opaque area
  // again and paint itself whole.
  setGeometry(QRect());
  connect(qApp, &QApplication::focusChanged, this, [this] { Follow(); });
}

void FocusRing::SetColor(const QColor& c) {
  color_ = c;
  update();
}

void FocusRing::SetZoom(double zoom) {
  zoom_ = zoom;
  Follow();
}

int FocusRing::Width() const { return std::max(2, qRound(2 * zoom_)); }

void FocusRing::Follow() {
  QWidget* window = parentWidget();
  QWidget* f = QApplication::focusWidget();
  if (target_ && target_ != f) target_->removeEventFilter(this);
  if (!f || f == window || !window->isAncestorOf(f) || !f->isVisible()) {
    target_ = nullptr;
    setGeometry(QRect());
    return;
  }
  if (target_ != f) f->installEventFilter(this);
  target_ = f;
  const int w = Width();
  // Mapped to the window, since the control may sit inside a frame.
  const QRect r(f->mapTo(window, QPoint()), f->size());
  // The ring lies wholly outside the control: at width 2, a 100 by 20 control gets a 104 by 24
  // ring.
  setGeometry(r.adjusted(-w, -w, w, w));
  update();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
  if (watched == target_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                             event->type() == QEvent::Hide))
    Follow();
  return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int w = Width();
  QPen pen(color_, w);
  pen.setJoinStyle(Qt::MiterJoin);
  p.setPen(pen);
  // A pen is centred on its path, so half its width is taken off each side; otherwise the outer
  // half would be clipped.
  p.drawRect(QRectF(rect()).adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0));
}

}  // namespace luach
