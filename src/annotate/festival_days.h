// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The festival and fast days that the grid's note and the day's items both name, each day
// written once: its Hebrew date, the name the day's items give it and the grid's text for
// it. The grid's rules (annotate/rules) add their colours and controls; the day's items
// (almanac/festival_items) add their kinds and keys, and show a day as in the grid when the
// note holds the line of this text that names it.
#include <array>
#include <string_view>

#include "core/hebrew_month.h"

namespace luach {

struct FestivalDay {
  HebMonth month;  // Adar: the Adar of a common year; the readers move it to Adar II of a leap year
  int day;
  std::string_view name;  // the day's item, in Hebrew
  std::string_view note =
      {};        // the grid's text after the month line, LF between lines, blanks kept
  int line = 1;  // the line of `note` that names the day
};

// The same day on another date: Purim's days in Adar II, Chanukah's after a 29-day Kislev.
constexpr FestivalDay MovedTo(const FestivalDay& d, HebMonth month, int day) {
  return {month, day, d.name, d.note, d.line};
}
// Another day's item on the same date, named on `line` of its note.
constexpr FestivalDay AlsoNamed(const FestivalDay& d, std::string_view name, int line) {
  return {d.month, d.day, name, d.note, line};
}

// clang-format off
// the day                          month, day, the item's name, the grid's text, its line (1 if not given)
inline constexpr FestivalDay kRoshHashana1   {HebMonth::Tishrei, 1, "ראש השנה, יום א׳", "א' ראש השנה"};
inline constexpr FestivalDay kRoshHashana2   {HebMonth::Tishrei, 2, "ראש השנה, יום ב׳", "ב' ראש השנה"};
inline constexpr FestivalDay kTzomGedaliah   {HebMonth::Tishrei, 3, "צום גדליהו", "צום גדליהו"};
inline constexpr FestivalDay kErevYomKippur  {HebMonth::Tishrei, 9, "ערב יום הכיפורים", "ערב יום הכפורים"};
inline constexpr FestivalDay kYomKippur      {HebMonth::Tishrei, 10, "יום הכיפורים", "יום הכפורים"};
inline constexpr FestivalDay kErevSukkot     {HebMonth::Tishrei, 14, "ערב סוכות", "ערב סוכות "};
inline constexpr FestivalDay kSukkot         {HebMonth::Tishrei, 15, "סוכות", "סוכות"};
// 16 to 21 Tishrei; the last is Hoshana Rabba as well, on the second line of its note.
inline constexpr std::array<FestivalDay, 6> kCholHamoedSukkot = {{
    {HebMonth::Tishrei, 16, "חול המועד סוכות", "חול המועד"},
    {HebMonth::Tishrei, 17, "חול המועד סוכות", "חול המועד"},
    {HebMonth::Tishrei, 18, "חול המועד סוכות", "חול המועד"},
    {HebMonth::Tishrei, 19, "חול המועד סוכות", "חול המועד"},
    {HebMonth::Tishrei, 20, "חול המועד סוכות", "חול המועד"},
    {HebMonth::Tishrei, 21, "חול המועד סוכות", "חול המועד\nהושענה רבא"},
}};
inline constexpr FestivalDay kHoshanaRaba = AlsoNamed(kCholHamoedSukkot[5], "הושענא רבה", 2);
inline constexpr FestivalDay kShminiAtzeret  {HebMonth::Tishrei, 22, "שמיני עצרת ושמחת תורה", "שמיני עצרת שמחת תורה"};
inline constexpr FestivalDay kIsruChagSukkot {HebMonth::Tishrei, 23, "אסרו חג", "אסרו חג"};
// With the candle of the evening on the second line.
inline constexpr FestivalDay kErevChanukah   {HebMonth::Kislev, 24, "ערב חנוכה", "ערב חנוכה\nנר ראשון"};
// The eight days from 25 Kislev, dated as after a 30-day Kislev.
inline constexpr std::array<FestivalDay, 8> kChanukah = {{
    {HebMonth::Kislev, 25, "חנוכה, יום א׳", "א חנוכה\nנר שני"},
    {HebMonth::Kislev, 26, "חנוכה, יום ב׳", "  ב חנוכה\nנר שלשי"},
    {HebMonth::Kislev, 27, "חנוכה, יום ג׳", "  ג חנוכה\nנר רביעי"},
    {HebMonth::Kislev, 28, "חנוכה, יום ד׳", "  ד חנוכה\nנר חמשי"},
    {HebMonth::Kislev, 29, "חנוכה, יום ה׳", "  ה חנוכה\nנר ששי"},
    {HebMonth::Kislev, 30, "חנוכה, יום ו׳", "ו חנוכה\nנר שבעי"},
    {HebMonth::Tevet, 1, "חנוכה, יום ז׳", "ז חנוכה\nנר שמני"},
    {HebMonth::Tevet, 2, "חנוכה, יום ח׳", "ח חנוכה "},
}};
inline constexpr FestivalDay kAsaraBTevet    {HebMonth::Tevet, 10, "צום עשרה בטבת", "צום עשרה בטבת"};
inline constexpr FestivalDay kTuBiShvat      {HebMonth::Shevat, 15, "ט״ו בשבט", "טו בשבט"};
inline constexpr FestivalDay kTaanitEsther   {HebMonth::Adar, 13, "תענית אסתר", "תענית אסתר"};
inline constexpr FestivalDay kPurim          {HebMonth::Adar, 14, "פורים", "פורים"};
inline constexpr FestivalDay kShushanPurim   {HebMonth::Adar, 15, "שושן פורים", "שושן פורים"};
// Pesach's notes open with the line " פסח", its leading blank kept.
inline constexpr FestivalDay kErevPesach     {HebMonth::Nisan, 14, "ערב פסח", " פסח\nליל הסדר", 2};
inline constexpr FestivalDay kPesach         {HebMonth::Nisan, 15, "פסח", " פסח\nחג הפסח", 2};
inline constexpr std::array<FestivalDay, 5> kCholHamoedPesach = {{
    {HebMonth::Nisan, 16, "חול המועד פסח", " פסח\nא' דחול המועד", 2},
    {HebMonth::Nisan, 17, "חול המועד פסח", " פסח\nב' דחול המועד", 2},
    {HebMonth::Nisan, 18, "חול המועד פסח", " פסח\nג' דחול המועד", 2},
    {HebMonth::Nisan, 19, "חול המועד פסח", " פסח\nד' דחול המועד", 2},
    {HebMonth::Nisan, 20, "חול המועד פסח", " פסח\nה' דחול המועד", 2},
}};
inline constexpr FestivalDay kShviiShelPesach{HebMonth::Nisan, 21, "שביעי של פסח", " פסח\nשביעי של פסח", 2};
inline constexpr FestivalDay kIsruChagPesach {HebMonth::Nisan, 22, "אסרו חג", "אסרו חג"};
inline constexpr FestivalDay kLagBaOmer      {HebMonth::Iyar, 18, "ל״ג בעומר", "לג בעומר"};
inline constexpr FestivalDay kErevShavuot    {HebMonth::Sivan, 5, "ערב שבועות", "ערב שבועות"};
inline constexpr FestivalDay kShavuot        {HebMonth::Sivan, 6, "שבועות", "שבועות"};
inline constexpr FestivalDay kTishaBAv       {HebMonth::Av, 9, "תשעה באב", "תשעה באב"};
// Also the day before Rosh Hashanah, whose Elul date the grid counts back from it.
inline constexpr FestivalDay kErevRoshHashana{HebMonth::Elul, 29, "ערב ראש השנה", "ערב ראש השנה"};
// Outside Israel: the second days of Yom Tov, Shmini Atzeret and Simchat Torah on days of
// their own, Chol HaMoed from the day after the second day, and Isru Chag after the last day.
inline constexpr FestivalDay kSukkot2        {HebMonth::Tishrei, 16, "סוכות, יום טוב שני", "סוכות\nיום טוב שני", 2};
inline constexpr FestivalDay kShminiAtzeretAlone{HebMonth::Tishrei, 22, "שמיני עצרת", "שמיני עצרת"};
inline constexpr FestivalDay kSimchatTorah   {HebMonth::Tishrei, 23, "שמחת תורה", "שמחת תורה"};
inline constexpr FestivalDay kIsruChagSukkotDiaspora{HebMonth::Tishrei, 24, "אסרו חג", "אסרו חג"};
inline constexpr FestivalDay kPesach2        {HebMonth::Nisan, 16, "פסח, יום טוב שני", " פסח\nיום טוב שני", 2};
inline constexpr std::array<FestivalDay, 4> kCholHamoedPesachDiaspora = {{
    {HebMonth::Nisan, 17, "חול המועד פסח", " פסח\nא' דחול המועד", 2},
    {HebMonth::Nisan, 18, "חול המועד פסח", " פסח\nב' דחול המועד", 2},
    {HebMonth::Nisan, 19, "חול המועד פסח", " פסח\nג' דחול המועד", 2},
    {HebMonth::Nisan, 20, "חול המועד פסח", " פסח\nד' דחול המועד", 2},
}};
inline constexpr FestivalDay kAcharonShelPesach{HebMonth::Nisan, 22, "אחרון של פסח", " פסח\nאחרון של פסח", 2};
inline constexpr FestivalDay kIsruChagPesachDiaspora{HebMonth::Nisan, 23, "אסרו חג", "אסרו חג"};
inline constexpr FestivalDay kShavuot2       {HebMonth::Sivan, 7, "שבועות, יום טוב שני", "שבועות\nיום טוב שני", 2};
// clang-format on

}  // namespace luach
