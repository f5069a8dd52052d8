// SPDX-License-Identifier: GPL-3.0-or-later
// main() of the window tests: GoogleTest inside a QApplication set up as the program sets
// up its own, on the offscreen platform unless the run names another (the xcb runs do).
#include <gtest/gtest.h>

#include <QApplication>

#include "app/qt_setup.h"
#include "view/qt_hebrew.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  luach::SetUpQt();
  luach::InstallQtHebrew(app);
  return RUN_ALL_TESTS();
}
