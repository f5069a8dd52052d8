// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calendar window as users start it: the engine's day sources, the user's own dates,
// the times of the day at the kept place, and the window's place from the settings. The
// program's main() starts the window through it, and so does the startup benchmark, so
// that the benchmark measures what users start.
#include <memory>
#include <optional>
#include <string>

#include "core/clock.h"
#include "tools/links.h"

class QApplication;

namespace luach {

class Form1;
class UserDatesView;
class WindowPlaceKeeper;

// What the window program sets up for the whole process once its QApplication is made:
// Qt's setup, the program's name and version, Qt's own texts in Hebrew, the desktop file.
void SetUpWindowProcess(QApplication& app);

class WindowStart {
 public:
  struct Options {
    Clock clock = SystemNow;
    Site site;
    // The user's dates file; none: the window goes without them (no place for the file).
    std::optional<std::string> datesPath;
    // luach.ini, where the window's place is kept; empty: nothing is kept.
    std::string settingsPath;
  };
  // Builds and loads the window with the day panel and the times' place from the settings,
  // not yet shown; from then on the settings are written a moment after each change. Notes
  // about files that cannot be used or written go to stderr.
  explicit WindowStart(Options options);
  ~WindowStart();

  Form1& window() { return *window_; }
#ifdef LUACH_HAVE_DATES
  // The user's dates the window shows; null with no place for their file.
  UserDatesView* dates() { return dates_.get(); }
#endif
  // Shows the window where it was last left, and says so when no Hebrew font is installed.
  void Show();
  // Keeps the window's place, its day panel and the times' place for the next start, at
  // once: the program's end.
  void Keep();

 private:
#ifdef LUACH_HAVE_DATES
  std::unique_ptr<UserDatesView> dates_;  // outlives the window, whose items it gives
#endif
  std::unique_ptr<Form1> window_;
  std::unique_ptr<WindowPlaceKeeper> place_;
};

}  // namespace luach
