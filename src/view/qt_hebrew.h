// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own texts (context menus, dialogs) in Hebrew, laid out right to left.
class QCoreApplication;

namespace luach {

// Loads Qt's Hebrew translations and turns the application right to left. False when the
// translations are not installed: Qt's texts then stay in English.
bool InstallQtHebrew(QCoreApplication& app);

}  // namespace luach
