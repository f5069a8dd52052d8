// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/fit_text.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QtMath>

namespace luach {

namespace {

bool Fits(const QFont& f, const QString& text, const QSizeF& box, int flags, QPaintDevice* device) {
  if (device) {
    // On the screen letters stand on whole pixels, hinted, and a line drawn can come out a
    // few pixels wider than its advances add up to: the lines, wrapped as the box wraps
    // them, must leave a little room.
    const QFontMetrics m(f, device);
    const QRect r =
        m.boundingRect(QRect(0, 0, qFloor(box.width()), qFloor(box.height())), flags, text);
    return r.width() <= box.width() * 0.97 - 1 && r.height() <= box.height() - 1;
  }
  const QFontMetricsF m(f);
  const QRectF r = m.boundingRect(QRectF(QPointF(0, 0), box), flags, text);
  return r.width() <= box.width() + 0.01 && r.height() <= box.height() + 0.01;
}

void Scale(QFont& f, const QFont& base, double k) {
  if (base.pointSizeF() > 0)
    f.setPointSizeF(base.pointSizeF() * k);
  else
    f.setPixelSize(std::max(1, qRound(base.pixelSize() * k)));
}

// A QLineEdit keeps 2 pixels on either side of its text.
constexpr int kLineEditMargin = 2;

}  // namespace

QFont FitFont(const QFont& font, const QString& text, const QSizeF& box, int flags,
              QPaintDevice* device) {
  if (text.isEmpty() || box.isEmpty() || Fits(font, text, box, flags, device)) return font;
  // Step down until it fits; a wrapped text's height does not shrink in proportion.
  // The scale goes 0.94, 0.94², ... down to the last above a third, counted in whole
  // steps so that the number of tries never hangs on rounding.
  constexpr int kSteps = 17;  // 0.94^17 = 0.349, 0.94^18 = 0.328
  QFont f = font;
  double k = 1.0;
  for (int step = 0; step < kSteps; ++step) {
    k *= 0.94;
    Scale(f, font, k);
    if (Fits(f, text, box, flags, device)) return f;
  }
  return f;
}

void FitTexts(QWidget* root, double zoom) {
  for (QWidget* w : root->findChildren<QWidget*>()) {
    const QVariant points = w->property("points");
    if (!points.isValid()) continue;
    QFont base = w->font();
    base.setPointSizeF(points.toDouble() * zoom);
    QFont fitted = base;
    if (auto* label = qobject_cast<QLabel*>(w)) {
      const int flags = static_cast<int>(label->alignment()) |
                        (label->wordWrap() ? static_cast<int>(Qt::TextWordWrap) : 0);
      fitted = FitFont(base, label->text(), label->contentsRect().size(), flags, w);
    } else if (auto* box = qobject_cast<QLineEdit*>(w)) {
      const QMargins m = box->textMargins();
      const QSizeF room(box->width() - 2 * kLineEditMargin - m.left() - m.right(),
                        box->height() - m.top() - m.bottom());
      fitted = FitFont(base, box->text(), room, Qt::TextSingleLine, w);
    }
    if (fitted != w->font()) w->setFont(fitted);
  }
}

}  // namespace luach
