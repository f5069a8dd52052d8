// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/window_settings.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#ifdef _WIN32
#include <filesystem>
#include <system_error>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace luach {

namespace {

PixelRect FromQ(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// Makes the missing folders of `path`'s folder, each readable by the user alone; a folder
// that is there is left as it is. A folder that cannot be made is told by the write.
void MakePrivateFolders(const std::string& path) {
#ifdef _WIN32
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
#else
  for (std::size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1))
    ::mkdir(path.substr(0, at).c_str(), 0700);
#endif
}

// A settings file from before it was kept private is made so before it is replaced, since
// the replacement keeps the mode of the file it replaces. A link is not followed.
void OwnerOnly(const std::string& path) {
#ifndef _WIN32
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 07777) != 0600)
    ::fchmod(fd, 0600);
  ::close(fd);
#else
  (void)path;
#endif
}

}  // namespace

std::vector<PixelRect> AvailableScreens() {
  std::vector<PixelRect> screens;
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (primary) screens.push_back(FromQ(primary->availableGeometry()));
  for (const QScreen* s : QGuiApplication::screens())
    if (s != primary) screens.push_back(FromQ(s->availableGeometry()));
  return screens;
}

void ShowAt(QWidget& window, const WindowSettings& saved) {
  const QSize minimum = window.minimumSize();
  if (!saved.frame.Empty() && saved.clientWidth >= minimum.width() &&
      saved.clientHeight >= minimum.height()) {
    const PixelRect r = Placement(saved.frame, AvailableScreens());
    // The frame keeps the thickness it had: the inside is the frame less its borders.
    const int borderWidth = saved.frame.width - saved.clientWidth,
              borderHeight = saved.frame.height - saved.clientHeight;
    if (!r.Empty()) {
      // A top-level window's move() places its frame, resize() its inside.
      window.resize(QSize(r.width - borderWidth, r.height - borderHeight).expandedTo(minimum));
      window.move(r.x, r.y);
    } else if (!saved.maximised) {
      window.showMaximized();  // nowhere on screen and too large to centre
      return;
    }
  }
  if (saved.maximised)
    window.showMaximized();
  else
    window.show();
}

WindowPlaceKeeper::WindowPlaceKeeper(QWidget& window, std::string path)
    : window_(window), path_(std::move(path)), soon_(new QTimer(this)) {
  soon_->setObjectName("SettingsSave");
  soon_->setSingleShot(true);
  soon_->setInterval(kSaveDelay);
  // A write that keeps failing for one reason is told once, not at every change.
  connect(soon_, &QTimer::timeout, this, [this] {
    const auto error = Save();
    if (error && told_ && error->reason != lastTold_) told_(*error);
    lastTold_ = error ? error->reason : std::string();
  });
  window_.installEventFilter(this);
}

void WindowPlaceKeeper::KeepDayPanel(bool shown) {
  if (shown == kept_.dayPanel) return;
  kept_.dayPanel = shown;
  SaveSoon();
}

void WindowPlaceKeeper::KeepTimesPlace(std::string place) {
  if (place == kept_.timesPlace) return;
  kept_.timesPlace = std::move(place);
  SaveSoon();
}

void WindowPlaceKeeper::KeepDiaspora(std::optional<bool> diaspora) {
  if (diaspora == kept_.diaspora) return;
  kept_.diaspora = diaspora;
  SaveSoon();
}

void WindowPlaceKeeper::SaveSoon() {
  if (!path_.empty() && writable_) soon_->start();
}

std::optional<std::string> WindowPlaceKeeper::Read() {
  if (read_) return note_;
  read_ = true;
  if (!path_.empty()) {
    const ReadResult r = ReadSmallFile(path_, kSettingsLimit);
    if (r.kind == ReadResult::kRead) onDisk_ = kept_ = ParseWindowSettings(r.bytes);
    if (r.kind == ReadResult::kUnreadable) {
      writable_ = false;
      note_ = "ignoring " + path_ + ": " + r.error.reason;
    }
  }
  return note_;
}

std::optional<std::string> WindowPlaceKeeper::Show() {
  auto note = Read();
  ShowAt(window_, kept_);
  return note;
}

void WindowPlaceKeeper::Track() {
  if (!window_.isVisible() || window_.windowState() != Qt::WindowNoState) return;
  WindowSettings now = kept_;
  now.frame = FromQ(window_.frameGeometry());
  now.clientWidth = window_.width();
  now.clientHeight = window_.height();
  if (now == kept_) return;
  before_ = kept_;
  kept_ = now;
  tracked_.start();
}

bool WindowPlaceKeeper::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_) return false;
  const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Resize;
  if (moved) Track();
  // A window manager may move and size the window to the whole screen a moment before it
  // says the window is maximised: that place was never the normal one.
  if (event->type() == QEvent::WindowStateChange &&
      window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen) && tracked_.isValid() &&
      tracked_.elapsed() < 250) {
    kept_ = before_;
    tracked_.invalidate();
  }
  if ((moved || event->type() == QEvent::WindowStateChange) && window_.isVisible()) SaveSoon();
  return false;
}

std::optional<FileError> WindowPlaceKeeper::Save() {
  soon_->stop();
  tracked_.invalidate();
  Track();
  kept_.maximised = window_.isMaximized();
  if (path_.empty() || !writable_ || (onDisk_ && *onDisk_ == kept_)) return std::nullopt;
  MakePrivateFolders(path_);
  OwnerOnly(path_);
  RemoveLeftoverTemporaries(path_);
  WholeFileOptions options;
  options.newFileMode = 0600;
  auto error = WriteWholeFile(path_, WindowSettingsText(kept_), options);
  if (!error) onDisk_ = kept_;
  return error;
}

}  // namespace luach
