// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window's day panel, marks and tooltips learn about a day beyond its grid note,
// from the engine's layers over the grid.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/day.h"
#include "model/window_model.h"

namespace luach {

// A typed Hebrew date ("ט״ו בשבט תשפ״ז", "15 שבט 5787") to its Gregorian day, or the
// reader's one-line refusal.
HebrewDateReader EngineHebrewReader();

// The day panel's times. `at` gives the day model the times at a place as the settings keep
// it: an Israeli city named in any of its spellings, or LAT,LON,ZONE (Jerusalem when the
// text is empty or names no place). `text` prints a day built with them: the place, sunrise
// and sunset, the coming Shabbat's candles and havdalah, and after sunset today (by `now`)
// the Hebrew date that has begun. `turn` tells when those lines next read otherwise: the
// day's sunset, and the end of its evening.
struct PanelTimes {
  std::function<DayTimesSource(const std::string& place)> at;
  std::function<std::string(const Day&, const LocalDateTime& now)> text;
  std::function<std::optional<std::int64_t>(const Day&, const LocalDateTime& now)> turn;
  // Whether the place lies outside Israel (off Asia/Jerusalem's clock), whose days are then
  // the diaspora's; Jerusalem, and so false, when the text names no place.
  std::function<bool(const std::string& place)> abroad;
  explicit operator bool() const { return at && text; }
};
// Empty in a build without the times.
PanelTimes EngineTimes();
// Why a kept place's text names no place (English, one line); nothing when it names one.
std::optional<std::string> EnginePlaceProblem(const std::string& place);
// The cities to choose from, by their Hebrew names; empty without the times.
std::vector<std::string> EnginePlaces();

}  // namespace luach
