// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// luach's command line, read before any window or display is touched: what the program is
// asked to do, and Qt's own options (-platform, -display, ...) set apart.
#include <QString>
#include <QStringList>

namespace luach {

struct CommandLine {
  enum Kind { kWindow, kPdf, kHelp, kVersion, kRefused } kind = kWindow;
  QString file;             // kPdf
  bool monthGiven = false;  // kPdf: MONTH YEAR were given, checked to lie in the span
  int month = 0, year = 0;
  QString message;  // kRefused: one line, without the program's name
  // Qt's options as given, each with its value, in order: for the window only.
  QStringList qtOptions;
  QString platform, display;  // the values of -platform and -display, when given
};

// Reads `arguments` (the program's name first).
CommandLine ParseCommandLine(const QStringList& arguments);
// What --help prints; needs the application object for the program's name.
QString HelpText();

}  // namespace luach
