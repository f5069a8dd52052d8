// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/window_settings.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <filesystem>
#include <system_error>

namespace luach {

namespace {
PixelRect FromQ(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }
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
    : window_(window), path_(std::move(path)) {
  window_.installEventFilter(this);
}

std::optional<std::string> WindowPlaceKeeper::Read() {
  if (read_) return note_;
  read_ = true;
  if (!path_.empty()) {
    const ReadResult r = ReadSmallFile(path_, kSettingsLimit);
    if (r.kind == ReadResult::kRead) readAs_ = kept_ = ParseWindowSettings(r.bytes);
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
  if (event->type() == QEvent::Move || event->type() == QEvent::Resize) Track();
  // A window manager may move and size the window to the whole screen a moment before it
  // says the window is maximised: that place was never the normal one.
  if (event->type() == QEvent::WindowStateChange &&
      window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen) && tracked_.isValid() &&
      tracked_.elapsed() < 250) {
    kept_ = before_;
    tracked_.invalidate();
  }
  return false;
}

std::optional<FileError> WindowPlaceKeeper::Save() {
  tracked_.invalidate();
  Track();
  kept_.maximised = window_.isMaximized();
  if (path_.empty() || !writable_ || (readAs_ && *readAs_ == kept_)) return std::nullopt;
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
  return WriteWholeFile(path_, WindowSettingsText(kept_));
}

}  // namespace luach
