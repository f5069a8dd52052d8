// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's size, position and maximised state, kept between runs in luach.ini.
#include <QElapsedTimer>
#include <QObject>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/whole_file.h"
#include "model/settings_file.h"

class QTimer;
class QWidget;

namespace luach {

// The available areas of the screens now attached, the primary screen first.
std::vector<PixelRect> AvailableScreens();

// Shows the window at the saved place as Placement() decides over the screens now
// attached: the frame where it was, the inside as large as it was, maximised when it was
// left maximised. A place smaller than the window's minimum size is not used.
void ShowAt(QWidget& window, const WindowSettings& saved);

// Keeps the window's place in the settings file at `path`: read when the window is shown,
// and written a moment after it changes (kSaveDelay after the last of a run of changes:
// a drag or a resize is one write, not hundreds) and again by Save() at the end, so that a
// kill or a logout loses at most that moment. The place kept is the normal one, also while
// the window is maximised, and its frame position both ways, so that a window manager's
// title bar does not move the window at every start. A file that cannot be read (not a
// plain file, too long, no permission) is left alone; an empty `path` keeps nothing.
//
// The file may name the user's home (the times' place): it is written readable by the user
// alone, in a folder made so when it is missing. A folder that is there keeps its mode.
class WindowPlaceKeeper : public QObject {
 public:
  static constexpr std::chrono::milliseconds kSaveDelay{1000};

  WindowPlaceKeeper(QWidget& window, std::string path);
  // Reads the file, once. Returns a one-line note when the file is there but cannot be used
  // (it is then not written either).
  std::optional<std::string> Read();
  // Reads the file unless Read() did, and shows the window at its place; Read()'s note.
  std::optional<std::string> Show();
  // Whether the day panel is shown, kept with the place a moment later.
  void KeepDayPanel(bool shown);
  // The place of the day's times (a city's name or LAT,LON,ZONE), kept likewise.
  void KeepTimesPlace(std::string place);
  // Whose days the window shows as the user chose (none: the place decides), likewise.
  void KeepDiaspora(std::optional<bool> diaspora);
  // Told why a write made a moment after a change failed, once for a run of failures with
  // one reason; Save() returns its own.
  void OnSaveFailed(std::function<void(const FileError&)> told) { told_ = std::move(told); }
  // Writes the place the window is left at, whole or not at all; a file that would say
  // what it says already is left as it is.
  std::optional<FileError> Save();
  const WindowSettings& kept() const { return kept_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Track();
  void SaveSoon();
  QWidget& window_;
  std::string path_;
  bool writable_ = true;
  bool read_ = false;
  std::optional<WindowSettings> onDisk_;  // what the file says, as read or last written
  std::optional<std::string> note_;       // Read()'s
  WindowSettings kept_, before_;          // the normal place, and the one before its last change
  QElapsedTimer tracked_;                 // since kept_ last changed
  QTimer* soon_;                          // single shot: the write a moment after a change
  std::function<void(const FileError&)> told_;
  std::string lastTold_;  // the reason of the last write that failed after a change
};

}  // namespace luach
