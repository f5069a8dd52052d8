// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's size, position and maximised state, kept between runs in luach.ini.
#include <QElapsedTimer>
#include <QObject>
#include <optional>
#include <string>
#include <vector>

#include "core/whole_file.h"
#include "model/settings_file.h"

class QWidget;

namespace luach {

// The available areas of the screens now attached, the primary screen first.
std::vector<PixelRect> AvailableScreens();

// Shows the window at the saved place as Placement() decides over the screens now
// attached: the frame where it was, the inside as large as it was, maximised when it was
// left maximised. A place smaller than the window's minimum size is not used.
void ShowAt(QWidget& window, const WindowSettings& saved);

// Keeps the window's place in the settings file at `path`: read when the window is shown,
// written when Save() is called. The place kept is the normal one, also while the window is
// maximised, and its frame position both ways, so that a window manager's title bar does
// not move the window at every start. A file that cannot be read (not a plain file, too
// long, no permission) is left alone; an empty `path` keeps nothing.
class WindowPlaceKeeper : public QObject {
 public:
  WindowPlaceKeeper(QWidget& window, std::string path);
  // Reads the file, once. Returns a one-line note when the file is there but cannot be used
  // (it is then not written either).
  std::optional<std::string> Read();
  // Reads the file unless Read() did, and shows the window at its place; Read()'s note.
  std::optional<std::string> Show();
  // Whether the day panel is shown, kept with the place at the next Save().
  void KeepDayPanel(bool shown) { kept_.dayPanel = shown; }
  // The place of the day's times (a city's name or LAT,LON,ZONE), kept likewise.
  void KeepTimesPlace(std::string place) { kept_.timesPlace = std::move(place); }
  // Whose days the window shows as the user chose (none: the place decides), likewise.
  void KeepDiaspora(std::optional<bool> diaspora) { kept_.diaspora = diaspora; }
  // Writes the place the window is left at, whole or not at all; a file read at the start
  // that would say the same again is left as it is.
  std::optional<FileError> Save();
  const WindowSettings& kept() const { return kept_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Track();
  QWidget& window_;
  std::string path_;
  bool writable_ = true;
  bool read_ = false;
  std::optional<WindowSettings> readAs_;  // what the file said when it was read
  std::optional<std::string> note_;       // Read()'s
  WindowSettings kept_, before_;          // the normal place, and the one before its last change
  QElapsedTimer tracked_;                 // since kept_ last changed
};

}  // namespace luach
