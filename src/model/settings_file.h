// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's settings file, luach.ini: where the window was, whether it was maximised and
// whether the day panel was shown, the place of the day's times and whose days are shown.
// Read with a size limit and only from a plain file; written whole by WriteWholeFile.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/placement.h"

namespace luach {

// A settings file longer than this is not luach's, and is neither read nor replaced.
inline constexpr std::size_t kSettingsLimit = std::size_t{64} * 1024;

struct WindowSettings {
  PixelRect frame;      // the normal place, title bar and borders included; empty: none
  int clientWidth = 0;  // the window's inside at that place
  int clientHeight = 0;
  bool maximised = true;        // the window opens maximised unless it was left otherwise
  bool dayPanel = true;         // the day panel is shown unless the user hid it
  std::string timesPlace = {};  // the place of the day's times as the user chose
                                // it: a city's name or LAT,LON,ZONE; empty: none
  // The diaspora's days (true) or Israel's (false) as the user chose them; none: the
  // place of the day's times decides.
  std::optional<bool> diaspora = {};
  bool operator==(const WindowSettings&) const = default;
};

// The settings in `ini`, each value checked: a missing or malformed value gives the
// default, and a size out of 1 to 100000 pixels drops the place.
WindowSettings ParseWindowSettings(std::string_view ini);
// The file's text for `s`, which ParseWindowSettings reads back as `s`.
std::string WindowSettingsText(const WindowSettings& s);

// Where the file lives by the XDG base directory rules: $XDG_CONFIG_HOME/luach/luach.ini
// when that is an absolute path, else $HOME/.config/luach/luach.ini. Empty when HOME is
// unset or relative as well: then the settings are neither read nor written.
std::string SettingsPath(const char* xdgConfigHome, const char* home);

}  // namespace luach
