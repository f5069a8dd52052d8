// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/settings_file.h"

#include <charconv>
#include <optional>
#include <utility>

namespace luach {

namespace {

constexpr int kLargest = 100000;       // no screen is this many pixels across
constexpr int kLargestFrame = 1000;    // nor a title bar and borders this thick
constexpr size_t kLongestPlace = 200;  // no city's name nor LAT,LON,ZONE is this long

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

std::optional<int> Int(std::string_view s) {
  int v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

// "@Size(900 700)" or "@Point(-10 20)" with the given type name: the two numbers.
std::optional<std::pair<int, int>> Pair(std::string_view value, std::string_view type) {
  if (value.size() < type.size() + 3 || value.substr(0, type.size()) != type ||
      value[type.size()] != '(' || value.back() != ')')
    return std::nullopt;
  value = value.substr(type.size() + 1, value.size() - type.size() - 2);
  const size_t space = value.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  const auto a = Int(value.substr(0, space)), b = Int(value.substr(space + 1));
  if (!a || !b) return std::nullopt;
  return std::pair{*a, *b};
}

bool SizeOk(const std::pair<int, int>& s) {
  return s.first >= 1 && s.first <= kLargest && s.second >= 1 && s.second <= kLargest;
}

}  // namespace

WindowSettings ParseWindowSettings(std::string_view ini) {
  WindowSettings s;
  std::optional<std::pair<int, int>> size, position, frame;
  bool inWindow = false;
  while (!ini.empty()) {
    const size_t eol = ini.find('\n');
    const std::string_view line = Trim(ini.substr(0, eol));
    ini.remove_prefix(eol == std::string_view::npos ? ini.size() : eol + 1);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line.front() == '[') {
      inWindow = line == "[window]";
      continue;
    }
    const size_t eq = line.find('=');
    if (!inWindow || eq == std::string_view::npos) continue;
    const std::string_view key = Trim(line.substr(0, eq)), value = Trim(line.substr(eq + 1));
    if (key == "size")
      size = Pair(value, "@Size");
    else if (key == "frame")
      frame = Pair(value, "@Size");
    else if (key == "position")
      position = Pair(value, "@Point");
    else if (key == "maximised" && (value == "true" || value == "false"))
      s.maximised = value == "true";
    else if (key == "dayPanel" && (value == "true" || value == "false"))
      s.dayPanel = value == "true";
    else if (key == "diaspora" && (value == "true" || value == "false"))
      s.diaspora = value == "true";
    else if (key == "timesPlace" && value.size() <= kLongestPlace &&
             value.find('\r') == std::string_view::npos)
      s.timesPlace = value;
  }
  if (!size || !position || !SizeOk(*size)) return s;  // no place, the flags as read
  // A file from before the frame was kept: the frame taken as the inside's size.
  if (!frame || !SizeOk(*frame) || frame->first < size->first || frame->second < size->second ||
      frame->first - size->first > kLargestFrame || frame->second - size->second > kLargestFrame)
    frame = size;
  s.frame = {position->first, position->second, frame->first, frame->second};
  s.clientWidth = size->first;
  s.clientHeight = size->second;
  return s;
}

std::string WindowSettingsText(const WindowSettings& s) {
  std::string text = "[window]\n";
  if (!s.frame.Empty() && s.clientWidth > 0 && s.clientHeight > 0) {
    text +=
        "position=@Point(" + std::to_string(s.frame.x) + " " + std::to_string(s.frame.y) + ")\n";
    text += "size=@Size(" + std::to_string(s.clientWidth) + " " + std::to_string(s.clientHeight) +
            ")\n";
    text += "frame=@Size(" + std::to_string(s.frame.width) + " " + std::to_string(s.frame.height) +
            ")\n";
  }
  text += std::string("maximised=") + (s.maximised ? "true" : "false") + "\n";
  text += std::string("dayPanel=") + (s.dayPanel ? "true" : "false") + "\n";
  // One line: a name with a line break (which no place has) is not kept.
  if (!s.timesPlace.empty() && s.timesPlace.find_first_of("\r\n") == std::string::npos)
    text += "timesPlace=" + s.timesPlace + "\n";
  if (s.diaspora) text += std::string("diaspora=") + (*s.diaspora ? "true" : "false") + "\n";
  return text;
}

std::string SettingsPath(const char* xdgConfigHome, const char* home) {
  // A relative XDG_CONFIG_HOME is to be ignored, as is a relative HOME: either would put
  // the file wherever the program happens to start.
  if (xdgConfigHome && xdgConfigHome[0] == '/')
    return std::string(xdgConfigHome) + "/luach/luach.ini";
  if (home && home[0] == '/') {
    std::string h = home;
    while (h.size() > 1 && h.back() == '/') h.pop_back();
    return (h == "/" ? std::string() : h) + "/.config/luach/luach.ini";
  }
  return {};
}

}  // namespace luach
