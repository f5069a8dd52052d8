// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text colours chosen together with the background they stand on, so that every text stays
// readable under a light or a dark desktop palette.
#include <QColor>
#include <QPalette>

#include "core/calendar_state.h"

namespace luach {

// A cell colour of the model as Qt's.
inline QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

// WCAG 2 contrast ratio of two colours, 1 to 21.
double Contrast(const QColor& a, const QColor& b);

// The least contrast a text of the window may have against its background.
inline constexpr double kMinContrast = 3.0;

// `ink` when it stands out against `background` by at least kMinContrast; otherwise black or
// white for a grey, and for a colour the same hue made darker (on a light background) or
// lighter (on a dark one) until it reads as body text (4.5:1).
QColor Readable(const QColor& ink, const QColor& background);

// The colours of the window's own texts under one desktop palette.
struct Inks {
  QColor grey{224, 224, 224};  // the window's background
  QColor onGrey;               // labels and frame captions on the window's background
  QColor dayCount;             // text of the three light-yellow day-count boxes
  QColor conversionBack;       // background of the converted date (title-bar text colour)
  QColor conversion;           // its text (the title-bar colour)
  QPalette system;             // the palette these were derived from
  // The Hebrew day (title-bar colour) and the note (window text) on a cell background.
  QColor HebrewDay(const QColor& cell) const;
  QColor Note(const QColor& cell) const;
};
Inks InksFor(const QPalette& system);

}  // namespace luach
