// The calendar window.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

#include "core/version.h"
#include "view/form1.h"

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

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  const bool display = true;  // a Windows desktop is always there
#else
  const bool display =
      std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
#endif
  if (!display) {
    std::fputs(
        "luach: a graphical display is needed to show the calendar window (DISPLAY is not set)\n",
        stderr);
    return 1;
  }
  QApplication app(argc, argv);
  QGuiApplication::setApplicationVersion(QString::fromLatin1(luach::kVersion));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(luach::kAppId));
  QGuiApplication::setApplicationDisplayName(QStringLiteral("\u200f"));  // no title text
  luach::Form1::Options options;
  options.site = luach::SiteFor(LUACH_SITE_URL, BundledSiteDir());
  luach::Form1 window(std::move(options));
  window.Form1_Load();
  window.showMaximized();
  return app.exec();
}
