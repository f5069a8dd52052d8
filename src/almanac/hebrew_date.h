// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Hebrew date as a value: day, month and year, Gregorian to Hebrew and back for every
// day from 1 September 1601 (in Elul 5361, before the first year of the calendar, 5362)
// to the eve of Rosh Hashanah 5992 (September 2231),
// computed from the engine's own year computation; its text with geresh and gershayim.
#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/date.h"
#include "core/hebrew_month.h"

namespace luach {

struct HebrewDate {
  int year = 0;  // 5362..5991, and 5361 for the days of September 1601 before Rosh Hashanah
  HebMonth month = HebMonth::Tishrei;
  int day = 0;  // 1..30
  friend bool operator==(const HebrewDate&, const HebrewDate&) = default;
};

inline constexpr int kFirstHebrewYear = 5362, kLastHebrewYear = 5991;

// Whether the year has thirteen months (years 3, 6, 8, 11, 14, 17 and 19 of the cycle).
bool IsLeapHebrewYear(int year);
// The year's months in calendar order, Tishrei first.
std::span<const HebMonth> MonthsOfHebrewYear(int year);
// 1 Tishrei of the year and its length in days; the year must be one of 5361..5991.
Date RoshHashanahOf(int year);
int LengthOfHebrewYear(int year);
// Days in the month of the year, 0 for a month the year does not have.
int MonthLength(int year, HebMonth month);

// One Hebrew year worked out once: its first day, length and months, for callers that
// ask about many of its days.
struct HebrewYearCalendar {
  int year = 0;
  Date rosh{};
  int length = 0;
  bool leap = false;
  // Days in the month, 0 for a month this year does not have.
  int Length(HebMonth m) const;
  // The day of a date of this year, nothing when the year has no such day.
  std::optional<Date> DateOf(HebMonth m, int day) const;
  // The Hebrew date of a day of this year.
  HebrewDate DateAt(Date d) const;
};
// The year must lie in the span.
HebrewYearCalendar CalendarOf(int year);

// The first and the last day whose Hebrew date the calendar knows: 1 September 1601 and
// 29 Elul 5991.
Date FirstDayOfSpan();
Date LastDayOfSpan();

// The Hebrew date of a Gregorian day; nothing outside the span.
std::optional<HebrewDate> ToHebrew(Date d);
// The Gregorian day of a Hebrew date; nothing when the date does not exist (30 Tevet,
// Adar II of a common year, a year outside the span).
std::optional<Date> ToGregorian(const HebrewDate& h);

// The month's name: "אדר א׳" for Adar I, "חשון" as the grid writes it.
std::string_view HebMonthName(HebMonth m);
// The month's place in its year counted from Tishrei (1..12 or 1..13).
int MonthNumberInYear(int year, HebMonth m);
// A number 1..999 in letters with gershayim before the last letter or a geresh after a
// single one: 25 "כ״ה", 1 "א׳", 15 "ט״ו"; empty outside 1..999.
std::string NumeralWithGershayim(int n);
// The year without its thousands: 5782 "תשפ״ב".
std::string HebrewYearText(int year);
// "כ״ה באדר א׳ תשפ״ב".
std::string FormatHebrewDate(const HebrewDate& h);

}  // namespace luach
