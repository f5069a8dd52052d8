// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/month_output.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include "view/month_page.h"
#include "view/write_failure.h"

namespace luach {

void PrintMonth(QWidget* parent, const WindowModel& model, const Inks& inks) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(MonthPageLayout());
  // A name with no slash in it: Qt offers it as the file name when printing to a file.
  printer.setDocName(DefaultPdfName(model));
  QPrintDialog dialog(&printer, parent);
  dialog.setObjectName("PrintDialog");
  if (dialog.exec() != QDialog::Accepted) return;
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    // To a file: written whole, like Ctrl+S, instead of by the printer straight into it.
    const QString file = printer.outputFileName();
    if (const auto error = WriteMonthPdf(file, model, inks, printer.pageLayout()))
      ShowWriteFailure(parent, file, *error);
    return;
  }
  QPainter p;
  if (!p.begin(&printer)) return;
  PaintMonthPage(p, QRectF(0, 0, printer.width(), printer.height()), model, inks);
  p.end();
}

void SaveMonthPdf(QWidget* parent, const WindowModel& model, const Inks& inks) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
  QFileDialog dialog(parent, QString::fromUtf8("שמירת החודש כקובץ PDF"),
                     QDir(folder).filePath(DefaultPdfName(model)),
                     QString::fromUtf8("PDF (*.pdf)"));
  dialog.setObjectName("PdfDialog");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("pdf");
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString file = dialog.selectedFiles().first();
  if (const auto error = WriteMonthPdf(file, model, inks)) ShowWriteFailure(parent, file, *error);
}

}  // namespace luach
