// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The month as a page for the printer and for PDF files: the header, the weekday headings
// and the 42 cells drawn from the model in the boxes the window places its controls in.
#include <QRectF>
#include <QString>

#include "model/window_model.h"
#include "view/inks.h"
#include "view/layout.h"

class QPainter;

namespace luach {

// Draws the header and the grid of the model's month into `target` (device units), scaled
// uniformly and centred, on white paper.
void PaintMonthPage(QPainter& p, const QRectF& target, const WindowModel& m, const Inks& inks);

// Writes the month as a one-page A4 landscape PDF with vector text. False when the file
// cannot be written.
bool WriteMonthPdf(const QString& file, const WindowModel& m, const Inks& inks);

}  // namespace luach
