// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/write_failure.h"

#include <QMessageBox>
#include <cerrno>

namespace luach {

// The codes are errno values, grouped where one message serves: an exceeded quota (EDQUOT) reads
// as a full disk, like ENOSPC.
QString HebrewReason(const FileError& error) {
  switch (error.code) {
    case ENOSPC:
    case EDQUOT:
      return QString::fromUtf8("אין די מקום בדיסק");
    case EACCES:
    case EPERM:
      return QString::fromUtf8("אין הרשאה לכתוב לשם");
    case EROFS:
      return QString::fromUtf8("הדיסק לקריאה בלבד");
    case ENOENT:
    case ENOTDIR:
      return QString::fromUtf8("התיקייה אינה קיימת");
    case EISDIR:
      return QString::fromUtf8("זו תיקייה, לא קובץ");
    case EFBIG:  // past the size limit of files (ulimit -f) or of the file system
      return QString::fromUtf8("הקובץ גדול מהמותר");
  }
  // Reached by codes with no case above, such as EIO; the text is decoded as UTF-8.
  return QString::fromStdString(error.reason);
}

void ShowWriteFailure(QWidget* parent, const QString& file, const FileError& error) {
  auto* box = new QMessageBox(
      QMessageBox::Warning, QString(),
      QString::fromUtf8("לא ניתן לכתוב את הקובץ:") + "\n" + file + "\n" + HebrewReason(error),
      QMessageBox::Ok, parent);
  box->setObjectName("PdfFailed");
  // Keeps a file name holding "<b>" from being rendered as markup.
  box->setTextFormat(Qt::PlainText);
  box->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // open() returns without waiting for an answer, so the box must outlive this call and frees
  // itself once closed.
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

}  // namespace luach
