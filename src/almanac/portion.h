// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The weekly Torah portion of a Saturday, on the Israel or the diaspora schedule, and
// the special Shabbatot named for an added reading or for their haftarah.
#include <optional>
#include <string_view>

#include "core/date.h"

namespace luach {

// Israel keeps one day of each festival; the diaspora keeps a second day, so its
// Shabbat on the 8th day of Pesach or the 2nd day of Shavuot has the festival's reading.
enum class Schedule { kIsrael, kDiaspora };

// The 54 portions, 0 (בראשית) to 53 (וזאת הברכה).
inline constexpr int kPortionCount = 54;
// The portion's Hebrew name; empty for a number outside 0..53.
std::string_view PortionName(int number);

// What a Saturday reads.
struct ShabbatReading {
  int first = -1;             // the portion read, -1 when a festival's reading replaces it
  int last = -1;              // first, or first + 1 when two portions are read together
  std::string_view name;      // "בראשית", "ויקהל-פקודי"; empty on a festival
  std::string_view festival;  // the festival whose reading replaces the portion: "פסח", ...
  std::string_view special;  // "שבת שובה", "שבת שירה", ... "שבת נחמו", or empty
};

// The reading of a Saturday in the Hebrew years 5362 to 5991 (autumn 1601 to autumn
// 2231) on the given schedule; nothing for any other day.
std::optional<ShabbatReading> Portion(Date saturday, Schedule schedule);

}  // namespace luach
