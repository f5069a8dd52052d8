// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/qt_hebrew.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace luach {

bool InstallQtHebrew(QCoreApplication& app) {
  // Menus and dialogs, being windows of their own, take the application's direction; the
  // calendar window keeps its own left-to-right column order.
  QGuiApplication::setLayoutDirection(Qt::RightToLeft);
  auto* qt = new QTranslator(&app);
  if (!qt->load(QStringLiteral("qtbase_he"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete qt;
    return false;
  }
  return QCoreApplication::installTranslator(qt);
}

}  // namespace luach
