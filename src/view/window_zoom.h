// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's geometry: the designed layout in twips, drawn at one zoom for width and
// height, so that the proportions stay whatever size the window is given.
#include <QPointF>
#include <QRect>
#include <QSize>

class QWidget;

namespace luach {

// The designed window (11655 × 8490 twips) in pixels at w's dpi: its size at zoom 1.
QSize DesignPixels(const QWidget& w);
// A control's place in twips, as the window laid it out (its "twips" property).
QRect TwipsOf(const QWidget* w);
// A control's place `twips` in pixels at `zoom`, from `origin`, at w's dpi.
QRect PixelsAt(const QRect& twips, double zoom, QPointF origin, const QWidget& w);

// The zoom at which the design, with a panel `panelTwips` wide on its left, fits `window`,
// and where the design's top left corner then lies: the rest of the window is shared out
// evenly on both sides.
struct WindowZoom {
  double zoom;
  QPointF origin;
};
WindowZoom FitZoom(const QWidget& window, int panelTwips);
// The least size of `window`: the design and the panel at the least readable zoom.
QSize LeastSize(const QWidget& window, int panelTwips);

}  // namespace luach
