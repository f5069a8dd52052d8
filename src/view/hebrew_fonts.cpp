// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/hebrew_fonts.h"

#include <QFontDatabase>
#include <QMessageBox>

namespace luach {

// Needs a running QGuiApplication, since the font database is queried through it.
std::optional<QString> MissingHebrewFont() {
  if (!QFontDatabase::families(QFontDatabase::Hebrew).isEmpty()) return std::nullopt;
  return QStringLiteral(
      "no installed font has Hebrew letters, so the calendar's Hebrew would be blank "
      "(install fonts-dejavu-core or culmus)");
}

void ShowNoHebrewFont(QWidget* parent, const QString& line) {
  auto* box =
      new QMessageBox(QMessageBox::Warning, QStringLiteral("Luach"), line, QMessageBox::Ok, parent);
  box->setObjectName("NoHebrewFont");
  // The line is English, so it must not inherit a right-to-left layout from the parent or
  // application.
  box->setLayoutDirection(Qt::LeftToRight);
  box->setTextFormat(Qt::PlainText);
  // open() returns at once, so the box must outlive this function; it deletes itself when closed.
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

}  // namespace luach
