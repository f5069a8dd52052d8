// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar window, and its month as a PDF page without a window (--pdf).
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/qt_setup.h"
#include "core/month_argument.h"
#include "core/version.h"
#include "view/form1.h"
#include "model/month_browser.h"
#include "view/day_panel.h"
#include "view/day_sources.h"
#include "view/month_page.h"
#include "view/qt_hebrew.h"
#include "view/window_settings.h"

namespace {

// The bundled site: beside an installed program, else where it was installed, else in
// the source tree the program was built from.
std::string BundledSiteDir() {
  const QString candidates[] = {
      QCoreApplication::applicationDirPath() + "/../share/luach/site",
      QStringLiteral(LUACH_SITE_INSTALL_DIR),
      QStringLiteral(LUACH_SITE_SOURCE_DIR),
  };
  for (const QString& dir : candidates)
    if (QFileInfo::exists(dir + "/index.html")) return QDir(dir).canonicalPath().toStdString();
  return QDir(candidates[1]).absolutePath().toStdString();
}

int Refuse(const QString& message) {
  std::fprintf(stderr, "luach: %s\n", qPrintable(message));
  return 2;
}

// luach --pdf FILE [MONTH YEAR]: the month as luach-cli shows it (today's by default),
// against the Hebrew year that contains its last day.
int WritePdf(const QString& file, const QStringList& numbers) {
  if (file.isEmpty()) return Refuse("--pdf needs a file name");
  const luach::Date today = luach::SystemNow().date;
  const luach::DayMonthYear t = luach::Split(today);
  int month = t.month, year = t.year;
  if (!numbers.isEmpty()) {
    if (numbers.size() != 2) return Refuse("give both MONTH and YEAR, or neither");
    const auto m = luach::WholeNumber(numbers[0].toStdString());
    const auto y = luach::WholeNumber(numbers[1].toStdString());
    if (!m || !y) return Refuse("MONTH and YEAR are whole numbers, such as 11 2006");
    month = *m;
    year = *y;
  }
  if (const auto why = luach::MonthRefusal(month, year))
    return Refuse(QString::fromStdString(*why));
  luach::MonthBrowser browser(today);
  if (!luach::WriteMonthPdf(file, browser.Show(month, year),
                            luach::InksFor(QGuiApplication::palette()))) {
    std::fprintf(stderr, "luach: cannot write %s\n", qPrintable(file));
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  const bool display = true;  // a Windows desktop is always there
#else
  const bool display =
      std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
#endif
#ifndef _WIN32
  // --help, --version and --pdf show no window: they need no display, and use none unless
  // a platform is named.
  bool windowless = !display;
  for (int i = 1; i < argc; ++i)
    for (const char* option : {"--pdf", "--help", "-h", "--version", "-v"})
      if (std::strncmp(argv[i], option, std::strlen(option)) == 0) windowless = true;
  if (windowless && !std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
  QApplication app(argc, argv);
  luach::SetUpQt();
  QCoreApplication::setApplicationName(QStringLiteral("luach"));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(luach::kVersion));

  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Hebrew and Gregorian calendar: one month at a time."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const QCommandLineOption pdf(QStringLiteral("pdf"),
                               QStringLiteral("Write the month as an A4 PDF page to FILE, without "
                                              "a window, and exit."),
                               QStringLiteral("FILE"));
  parser.addOption(pdf);
  parser.addPositionalArgument(QStringLiteral("MONTH YEAR"),
                               QStringLiteral("With --pdf: the month to write (default: today's)."),
                               QStringLiteral("[MONTH YEAR]"));
  if (!parser.parse(QCoreApplication::arguments())) return Refuse(parser.errorText());
  if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) parser.showHelp(0);
  if (parser.isSet(version)) {
    std::printf("luach %s\n", luach::kVersion);
    return 0;
  }
  if (parser.isSet(pdf)) return WritePdf(parser.value(pdf), parser.positionalArguments());
  if (!parser.positionalArguments().isEmpty()) return Refuse("MONTH YEAR go with --pdf");
  if (!display) {
    std::fputs(
        "luach: a graphical display is needed to show the calendar window (DISPLAY is not set)\n",
        stderr);
    return 1;
  }

  luach::InstallQtHebrew(app);
  QGuiApplication::setDesktopFileName(QString::fromLatin1(luach::kAppId));
  luach::Form1::Options options;
  options.site = luach::SiteFor(LUACH_SITE_URL, BundledSiteDir());
  options.items = luach::EngineItems();
  options.hebrew = luach::EngineHebrewDay();
  options.readHebrew = luach::EngineHebrewReader();
  options.times = luach::EngineTimes();
  options.places = luach::EnginePlaces();
  luach::Form1 window(std::move(options));
  window.Form1_Load();
  // The size, place and maximised state the window had when it was last closed.
  QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("luach"),
                     QStringLiteral("luach"));
  window.SetDayPanelShown(luach::ReadDayPanelShown(settings));
  window.SetPlace(settings.value(QStringLiteral("times/place")).toString().toStdString());
  luach::ShowAt(window, luach::ReadWindowPlace(settings, window.minimumSize()));
  const int status = app.exec();
  luach::WriteDayPanelShown(settings, window.dayPanelShown());
  settings.setValue(QStringLiteral("times/place"), QString::fromStdString(window.place()));
  luach::WriteWindowPlace(settings, window);
  return status;
}
