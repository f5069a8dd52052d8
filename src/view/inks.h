// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours chosen together with the background they stand on, so that every text stays
// readable under a light or a dark desktop palette. Under a light palette the window shows
// the calendar's own colours exactly; under a dark one each becomes a dark colour of the
// same hue, so that a dark desktop gets a dark window and dark cells.
#include <QColor>
#include <QPalette>

#include "core/calendar_state.h"

namespace luach {

// A cell colour of the model as Qt's.
inline QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

// WCAG 2 contrast ratio of two colours, 1 to 21.
double Contrast(const QColor& a, const QColor& b);

// The least contrast a text of the window may have against its background: body text.
inline constexpr double kMinContrast = 4.5;
// The least contrast of a mark that is not text (the chosen day's outline) against what
// surrounds it.
inline constexpr double kMinMarkContrast = 3.0;

// `ink` when it stands out against `background` by at least `ratio`; otherwise black or
// white for a grey, and for a colour the same hue made darker (on a light background) or
// lighter (on a dark one) until it does.
QColor Readable(const QColor& ink, const QColor& background, double ratio = kMinContrast);

// The window's fixed colours that are no cell's: its grey, the day-count boxes' yellow, and
// the inks of the header, the range label and the links.
inline constexpr Rgb kWindowGrey{224, 224, 224};
inline constexpr Rgb kDayCountYellow{255, 255, 128};
inline constexpr Rgb kDarkRed{128, 0, 0};
inline constexpr Rgb kDarkBlue{0, 0, 192};
inline constexpr Rgb kRangeRed{255, 0, 0};
inline constexpr Rgb kLinkBlue{0, 0, 255};

// The colours of the window's own texts under one desktop palette.
struct Inks {
  bool dark = false;           // the desktop's palette is a dark one
  QColor grey{224, 224, 224};  // the window's background
  QColor onGrey;               // labels and frame captions on the window's background
  QColor dayCountBack;         // the three day-count boxes
  QColor dayCount;             // their text
  QColor conversionBack;       // background of the converted date (title-bar text colour)
  QColor conversion;           // its text (the title-bar colour)
  QColor outline;              // the chosen day's outline and the focus ring, clear on every
                               // cell colour and on the window's background
  QPalette system;             // the palette these were derived from

  // A background the calendar names (a cell's white, a festival's pink, today's tint ...):
  // itself under a light palette, its dark twin under a dark one.
  QColor Back(Rgb named) const;
  // A text colour the calendar names, on `background`: itself where it reads as body text,
  // otherwise the same hue moved until it does.
  QColor Ink(Rgb named, const QColor& background) const;
  // The day number (dark red), the Hebrew day (title-bar colour) and the note (window
  // text) on a cell background.
  QColor DayNumber(const QColor& cell) const;
  QColor HebrewDay(const QColor& cell) const;
  QColor Note(const QColor& cell) const;
};
Inks InksFor(const QPalette& system);
// Printed and PDF pages: white paper, the light palette's colours.
Inks PaperInks();

}  // namespace luach
