// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display_check.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStringList>

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>
#endif

namespace luach {

namespace {

#ifndef _WIN32
// Goes through a list of platform names separated by semicolons and stops at the first that works.
// X is probed by opening a connection, Wayland by its plugin and then its socket, and other
// platforms only by their plugin file. Each probe gives an empty string for success or a reason,
// and the reasons are joined into one line if all fail. A platform found without -platform is
// passed on through the environment, so the check has to run before the QApplication is made.
bool PluginInstalled(const QString& name) {
  const QDir dir(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms");
  // The second pattern finds plugins with a suffix: "wayland" matches libqwayland.so as well as
  // libqwayland-egl.so.
  return !dir.entryList({"libq" + name + ".so", "libq" + name + "-*.so"}, QDir::Files).isEmpty();
}

// Empty when an X server answers at `display`.
QString XProblem(QString display) {
  if (display.isEmpty()) display = qEnvironmentVariable("DISPLAY");
  if (display.isEmpty()) return QStringLiteral("DISPLAY is not set");
  xcb_connection_t* c = xcb_connect(display.toLocal8Bit().constData(), nullptr);
  // xcb_connect returns an object even when the connection fails, so only the error state tells,
  // and the object is released in both cases.
  const bool ok = c && xcb_connection_has_error(c) == 0;
  if (c) xcb_disconnect(c);
  return ok ? QString() : QStringLiteral("no X server answers at DISPLAY=%1").arg(display);
}

// Empty when a Wayland compositor listens on the socket WAYLAND_DISPLAY names.
QString WaylandProblem() {
  if (!PluginInstalled(QStringLiteral("wayland")))
    return QStringLiteral("Qt's Wayland platform is not installed");
  QString name = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
  const QString shown = "WAYLAND_DISPLAY=" + name;
  // A relative name lies in the runtime folder: wayland-0 with /run/user/1000 becomes
  // /run/user/1000/wayland-0. An absolute one is used as it is.
  if (!name.startsWith('/')) {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
      return QStringLiteral("XDG_RUNTIME_DIR is not set, so %1 cannot be found").arg(shown);
    name = runtime + '/' + name;
  }
  const QByteArray path = QFile::encodeName(name);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // An equal size is refused too, because the path needs a terminating zero; the zeroed address
  // supplies it. With Linux's 108 bytes the longest path is 107.
  if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path))
    return QStringLiteral("%1 is too long a socket name").arg(shown);
  std::copy(path.begin(), path.end(), address.sun_path);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const bool ok =
      fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  if (fd >= 0) ::close(fd);
  return ok ? QString() : QStringLiteral("no Wayland compositor answers at %1").arg(shown);
}
#endif

}  // namespace

std::optional<QString> CheckDisplay(const QString& platformOption, const QString& displayOption) {
#ifdef _WIN32
  Q_UNUSED(platformOption);
  Q_UNUSED(displayOption);
  return std::nullopt;  // a Windows desktop is always there
#else
  QString platforms = platformOption;
  if (platforms.isEmpty()) platforms = qEnvironmentVariable("QT_QPA_PLATFORM");
  if (platforms.isEmpty())
    platforms = qEnvironmentVariable("XDG_SESSION_TYPE") == "wayland" ? "wayland;xcb" : "xcb";
  QStringList problems;
  for (const QString& entry : platforms.split(';', Qt::SkipEmptyParts)) {
    // Only the part before a colon names the platform; the whole entry, parameters included, is
    // what goes into QT_QPA_PLATFORM below.
    const QString name = entry.section(':', 0, 0);
    QString problem;
    if (name == "xcb")
      problem = XProblem(displayOption);
    else if (name.startsWith("wayland"))
      problem = WaylandProblem();
    else if (!PluginInstalled(name))
      problem = QStringLiteral("there is no Qt platform named '%1'").arg(name);
    if (problem.isEmpty()) {
      if (platformOption.isEmpty()) qputenv("QT_QPA_PLATFORM", entry.toLocal8Bit());
      return std::nullopt;
    }
    problems << problem;
  }
  // Reached with no problems when the list holds only separators, such as ";", and the loop never
  // ran.
  if (problems.isEmpty()) problems << QStringLiteral("no platform is named");
  return QStringLiteral("a graphical display is needed to show the calendar window (%1)")
      .arg(problems.join("; "));
#endif
}

}  // namespace luach
