// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar window, and its month as a PDF page without a window (--pdf).
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/command_line.h"
#include "app/display_check.h"
#include "app/qt_setup.h"
#include "app/window_start.h"
#include "core/file_size_limit.h"
#include "core/span.h"
#include "core/version.h"
#include "core/whole_file.h"
#include "model/month_browser.h"
#include "model/settings_file.h"
#include "view/day_sources.h"
#include "view/hebrew_fonts.h"
#include "view/month_page.h"
#ifdef LUACH_HAVE_DATES
#include "anniversaries/dates_store.h"
#endif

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
// against the Hebrew year that contains its last day, with Israel's days or the diaspora's
// as the window keeps the choice.
int WritePdf(const luach::CommandLine& c) {
  const luach::Date today = luach::SystemNow().date;
  const luach::DayMonthYear t = luach::Split(today);
  int month = c.monthGiven ? c.month : t.month, year = c.monthGiven ? c.year : t.year;
  if (!c.monthGiven && !luach::InSpan(month, year)) {
    const luach::SpanMonth near = luach::NearestSpanMonth(month, year);
    std::fprintf(stderr,
                 "luach: today (%d/%d) lies outside September 1601 to August 2231; writing "
                 "%d/%d, the nearest month\n",
                 month, year, near.month, near.year);
    month = near.month;
    year = near.year;
  }
  if (const auto missing = luach::MissingHebrewFont()) {
    std::fprintf(stderr, "luach: %s\n", qPrintable(*missing));
    return 1;
  }
  // Whose days, as the window keeps them: the choice saved, else the place of the times.
  const std::string settings =
      luach::SettingsPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
  const luach::WindowSettings kept = luach::ParseWindowSettings(
      settings.empty() ? std::string()
                       : luach::ReadSmallFile(settings, luach::kSettingsLimit).bytes);
  const luach::PanelTimes times = luach::EngineTimes();
  const bool diaspora = kept.diaspora.value_or(times.abroad && times.abroad(kept.timesPlace));
  luach::MonthBrowser browser(today, diaspora);
  if (const auto error = luach::WriteMonthPdf(c.file, browser.Show(month, year),
                                              luach::InksFor(QGuiApplication::palette()))) {
    std::fprintf(stderr, "luach: cannot write %s: %s\n", qPrintable(c.file), error->reason.c_str());
    return 1;
  }
  return 0;
}

// Qt says once per process that XDG_RUNTIME_DIR is not set, and goes on with a folder of its
// own; under cron, ssh or a container that is every run. Every other message passes.
QtMessageHandler qtHandler = nullptr;
void QuietRuntimeDirNotice(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
  if (qtHandler) return qtHandler(type, context, text);
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
  if (type == QtFatalMsg) std::abort();
}

}  // namespace

int main(int argc, char** argv) {
  // A PDF, the settings or the user's dates past `ulimit -f`: a failed write, told as such.
  luach::FailWritesPastTheSizeLimit();
  qtHandler = qInstallMessageHandler(QuietRuntimeDirNotice);
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const luach::CommandLine c = luach::ParseCommandLine(arguments);
  switch (c.kind) {
    case luach::CommandLine::kRefused:
      return Refuse(c.message);
    case luach::CommandLine::kVersion:
      std::printf("luach %s\n", luach::kVersion);
      return 0;
    case luach::CommandLine::kHelp: {
      QCoreApplication core(argc, argv);
      QCoreApplication::setApplicationName(QStringLiteral("luach"));
      std::fputs(qPrintable(luach::HelpText()), stdout);
      return 0;
    }
    case luach::CommandLine::kPdf: {
      // No window: off screen, whatever display the environment or -platform names.
      qputenv("QT_QPA_PLATFORM", "offscreen");
      int n = 1;
      QApplication app(n, argv);
      luach::SetUpQt();
      return WritePdf(c);
    }
    case luach::CommandLine::kWindow:
      break;
  }
  if (const auto problem = luach::CheckDisplay(c.platform, c.display)) {
    std::fprintf(stderr, "luach: %s\n", qPrintable(*problem));
    return 1;
  }
  QApplication app(argc, argv);
  luach::SetUpWindowProcess(app);
  luach::WindowStart::Options options;
  options.site = luach::SiteFor(LUACH_SITE_URL, BundledSiteDir());
#ifdef LUACH_HAVE_DATES
  options.datesPath = luach::DefaultDatesPath();
#endif
  options.settingsPath = luach::SettingsPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
  luach::WindowStart start(std::move(options));
  start.Show();
  const int status = app.exec();
  start.Keep();
  return status;
}
