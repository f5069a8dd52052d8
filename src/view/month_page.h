// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The month as a page for the printer and for PDF files: the header, the weekday headings
// and the 42 cells drawn from the model in the boxes the window places its controls in.
#include <QByteArray>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <optional>

#include "core/whole_file.h"
#include "model/window_model.h"
#include "view/inks.h"
#include "view/layout.h"

class QPainter;

namespace luach {

// Draws the header and the grid of the model's month into `target` (device units), scaled
// uniformly and centred, on white paper.
void PaintMonthPage(QPainter& p, const QRectF& target, const WindowModel& m, const Inks& inks);

// The page the month prints on: A4 landscape with 10 mm margins.
QPageLayout MonthPageLayout();
// The month as a one-page PDF with vector text; empty when it could not be drawn.
QByteArray MonthPdf(const WindowModel& m, const Inks& inks,
                    const QPageLayout& layout = MonthPageLayout());
// Writes that PDF to `file` whole or not at all: on failure the file that was there stays.
// The temporaries that writers of that name left when they were killed go first.
std::optional<FileError> WriteMonthPdf(const QString& file, const WindowModel& m, const Inks& inks,
                                       const QPageLayout& layout = MonthPageLayout());
// The name a month's page is saved and printed under: luach-YYYY-MM.pdf.
QString DefaultPdfName(const WindowModel& m);

}  // namespace luach
