// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The month on show, sent out of the window: to a printer, or to a PDF file the user names.
#include "model/window_model.h"
#include "view/inks.h"

class QWidget;

namespace luach {

// The print dialog over `parent`, then the month's page on the printer chosen; a printer
// that prints to a PDF file writes it whole, as SaveMonthPdf does.
void PrintMonth(QWidget* parent, const WindowModel& model, const Inks& inks);
// A save dialog over `parent` in the user's documents folder, then the month as a PDF file;
// a failure is told in a message box.
void SaveMonthPdf(QWidget* parent, const WindowModel& model, const Inks& inks);

}  // namespace luach
