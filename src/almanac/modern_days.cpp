// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/modern_days.h"

#include "core/date.h"

namespace luach {

namespace {

using enum HebMonth;

// Sunday .. Saturday.
constexpr WeekdayMoves kNone = {0, 0, 0, 0, 0, 0, 0};
constexpr WeekdayMoves kSaturdayToThursday = {0, 0, 0, 0, 0, 0, -2};
constexpr WeekdayMoves kSaturdayToSunday = {0, 0, 0, 0, 0, 0, +1};
constexpr WeekdayMoves kWeekendToThursday = {0, 0, 0, 0, 0, -1, -2};
constexpr WeekdayMoves kWeekendToSunday = {0, 0, 0, 0, 0, +2, +1};
constexpr WeekdayMoves kFridayToWednesday = {0, 0, 0, 0, 0, -2, 0};
// 27 Nisan is never a Saturday (15 Nisan is never a Monday, Wednesday or Friday).
constexpr WeekdayMoves kShoah = {0, 0, 0, 0, 0, -1, 0};
constexpr WeekdayMoves kShoahFrom5757 = {+1, 0, 0, 0, 0, -1, 0};
// 5 Iyar falls only on Monday, Wednesday, Friday or Saturday: off the weekend to the
// Thursday before; off a Monday to Tuesday since 5764, so that the memorial day before it
// does not open on the evening that ends Shabbat.
constexpr WeekdayMoves kAtzmaut = {0, 0, 0, 0, 0, -1, -2};
constexpr WeekdayMoves kAtzmautFrom5764 = {0, +1, 0, 0, 0, -1, -2};
// 4 Iyar, the day before: Thursday, Friday or Sunday.
constexpr WeekdayMoves kZikaron = {0, 0, 0, 0, -1, -2, 0};
constexpr WeekdayMoves kZikaronFrom5764 = {+1, 0, 0, 0, -1, -2, 0};

constexpr std::array<ModernDay, 12> kModernDays = {{
    // id, name, the grid's line,                      date,         first year, moves
    {"yom-haaliyah", "יום העלייה", "", Cheshvan, 7, 5777, kFridayToWednesday},
    {"rabin", "יום הזיכרון ליצחק רבין", "", Cheshvan, 12, 5758, kWeekendToThursday},
    {"sigd", "סיגד", "", Cheshvan, 29, 5769, kSaturdayToThursday},
    {"ben-gurion", "יום בן־גוריון", "", Kislev, 6, 5737, kWeekendToSunday},
    {"hebrew-language", "יום השפה העברית", "", Tevet, 21, 5773, kSaturdayToThursday},
    {"yom-hashoah", "יום השואה והגבורה", "יום השואה והגבורה", Nisan, 27, 5711, kShoah, 5757,
     kShoahFrom5757},
    {"yom-hazikaron", "יום הזיכרון לחללי מערכות ישראל", "יום הזכרון לחללי מערכות ישראל", Iyar, 4,
     5708, kZikaron, 5764, kZikaronFrom5764},
    {"yom-haatzmaut", "יום העצמאות", "יום העצמאות", Iyar, 5, 5708, kAtzmaut, 5764,
     kAtzmautFrom5764},
    {"herzl", "יום הרצל", "", Iyar, 10, 5764, kSaturdayToSunday},
    {"yom-yerushalayim", "יום ירושלים", "יום ירושלים", Iyar, 28, 5728, kNone},
    {"jabotinsky", "יום ז׳בוטינסקי", "", Tammuz, 29, 5765, kSaturdayToSunday},
    // Not a day of law: Trumpeldor's fall at Tel Hai (11 Adar 5680), marked by the grid in
    // Adar I of a leap year.
    {"tel-hai", "יום תל חי", "יום תל חי", Adar, 11, 5681, kNone},
}};

}  // namespace

std::span<const ModernDay> ModernDays() { return kModernDays; }

std::optional<Date> KeptOn(const ModernDay& d, const HebrewYearCalendar& year) {
  if (year.year < d.firstYear) return std::nullopt;
  HebMonth month = d.month;
  if (month == Adar && year.leap) month = AdarI;
  const std::optional<Date> own = year.DateOf(month, d.day);
  if (!own) return std::nullopt;
  const WeekdayMoves& moves = d.laterYear && year.year >= d.laterYear ? d.laterMoves : d.moves;
  return AddDays(moves[static_cast<size_t>(DayOfWeek(*own) - 1)], *own);
}

}  // namespace luach
