// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/window_zoom.h"

#include <QApplication>
#include <QWidget>
#include <QtMath>
#include <algorithm>

#include "view/layout.h"

namespace luach {

namespace {

// The least zoom at which the notes' letters are still 8 pixels high; a desktop font set
// larger than the usual 9 points raises it in proportion.
double MinimumZoom(const QWidget& w) {
  constexpr double kNotePoints = 8.25, kLeastNotePixels = 8, kUsualDesktopPoints = 9;
  const double notePixels = kNotePoints * w.logicalDpiY() / 72.0;
  const double desktop = QApplication::font().pointSizeF();
  return kLeastNotePixels / notePixels * std::max(1.0, desktop / kUsualDesktopPoints);
}

}  // namespace

QSize DesignPixels(const QWidget& w) {
  return {qRound(kDesignTwips.width() * w.logicalDpiX() / 1440.0),
          qRound(kDesignTwips.height() * w.logicalDpiY() / 1440.0)};
}

QRect TwipsOf(const QWidget* w) { return w->property("twips").toRect(); }

QRect PixelsAt(const QRect& t, double zoom, QPointF origin, const QWidget& w) {
  const double x = zoom * w.logicalDpiX() / 1440.0, y = zoom * w.logicalDpiY() / 1440.0;
  // Each edge is rounded on its own, so that controls whose edges meet in twips meet in
  // pixels too: a cell's rows and boxes then paint as one, with no hairline between them.
  const int left = qRound(origin.x() + t.left() * x), top = qRound(origin.y() + t.top() * y);
  const int right = qRound(origin.x() + (t.left() + t.width()) * x);
  const int bottom = qRound(origin.y() + (t.top() + t.height()) * y);
  return QRect(left, top, right - left, bottom - top);
}

WindowZoom FitZoom(const QWidget& window, int panelTwips) {
  const QSize design = DesignPixels(window);
  // The panel takes its width beside the layout, at the layout's zoom: in the spare width
  // of a wide window, and from the layout's share on a narrow one.
  const double panel = panelTwips * window.logicalDpiX() / 1440.0;
  const double zoom = std::min(double(window.width()) / (design.width() + panel),
                               double(window.height()) / design.height());
  const double left = panel * zoom;
  return {zoom, QPointF(left + (window.width() - left - design.width() * zoom) / 2,
                        (window.height() - design.height() * zoom) / 2)};
}

QSize LeastSize(const QWidget& window, int panelTwips) {
  const double panel = panelTwips * window.logicalDpiX() / 1440.0;
  const double z = MinimumZoom(window);
  const QSize design = DesignPixels(window);
  return {qCeil((design.width() + panel) * z), qCeil(design.height() * z)};
}

}  // namespace luach
