// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The month as the window lays it out: the header, the weekday headings and the 42 cells,
// in twips. The window places its controls from these boxes, and the page painter draws
// the same boxes from the model for the printer and for PDF files.
#include <QByteArray>
#include <QFont>
#include <QPageLayout>
#include <QRect>
#include <QString>
#include <array>
#include <optional>

#include "core/whole_file.h"

#include "view/inks.h"
#include "model/window_model.h"

class QPainter;

namespace luach {

inline constexpr char kSans[] = "MS Sans Serif";
inline constexpr char kSerif[] = "MS Serif";
QFont LuachFont(const char* family, double points, bool bold = false);

// The header labels, left to right as they stand in the window.
struct HeaderLabel {
  const char* name;
  QRect twips;
  Qt::Alignment align;
  double points;
  QColor color;         // invalid: the ink of labels on the window's grey
  bool rightToLeft;     // Hebrew text
  const char* caption;  // fixed caption, or nullptr for a text the model fills
};
inline constexpr int kHeaderLabels = 10;
extern const std::array<HeaderLabel, kHeaderLabels> kHeader;
// The text the model gives header label `k` (its fixed caption when it has one).
QString HeaderText(const WindowModel& m, int k);

// Boxes of cell i's day number, Hebrew day and note, and of weekday heading k, as the grid
// construction leaves them.
QRect DayBox(int i);
QRect HebrewDayBox(int i);
QRect NoteBox(int i);
QRect HeadingBox(int k);
inline constexpr QRect kPageTwips(1800, 0, 8295, 7540);  // header and grid together

// Draws the header and the grid of the model's month into `target` (device units), scaled
// uniformly and centred, on white paper.
void PaintMonthPage(QPainter& p, const QRectF& target, const WindowModel& m, const Inks& inks);

// The page the month prints on: A4 landscape with 10 mm margins.
QPageLayout MonthPageLayout();
// The month as a one-page PDF with vector text; empty when it could not be drawn.
QByteArray MonthPdf(const WindowModel& m, const Inks& inks,
                    const QPageLayout& layout = MonthPageLayout());
// Writes that PDF to `file` whole or not at all: on failure the file that was there stays.
std::optional<FileError> WriteMonthPdf(const QString& file, const WindowModel& m, const Inks& inks,
                                       const QPageLayout& layout = MonthPageLayout());
// The name a month's page is saved and printed under: luach-YYYY-MM.pdf.
QString DefaultPdfName(const WindowModel& m);

}  // namespace luach
