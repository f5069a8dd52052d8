// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The date model: a Gregorian day with whole-day arithmetic, on top of <chrono>.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace luach {

using Date = std::chrono::sys_days;

// Builds a date from year, month and day, each rounded to 16 bits; months outside
// 1..12 carry into the year and days outside the month run into its neighbours.
Date MakeDate(double year, double month, double day);
// Whole days from a to b: positive when b is later.
long DaysBetween(Date a, Date b);
// The date n days after d (before it when n is negative).
Date AddDays(long n, Date d);
// 1 for Sunday up to 7 for Saturday.
int DayOfWeek(Date d);

// The date text form: "23/09/2006" (two-digit day and month, four-digit year).
std::string DateText(Date d);
// Reads "d/m/yyyy" (day and month of one or two digits, a four-digit year from 1000),
// optionally followed by blanks and a time of day "h:mm" or "h:mm:ss"; nothing if the
// text names no existing day.
std::optional<Date> ReadDate(std::string_view text);
// True exactly when ReadDate reads the text.
bool IsDateText(std::string_view text);
// Reads an ISO 8601 calendar date, "2024-04-06"; nothing if the text names no existing day.
std::optional<Date> ReadIsoDate(std::string_view text);

// Day, month and year as plain integers.
struct DayMonthYear {
  int day = 0;
  int month = 0;
  int year = 0;
  friend bool operator==(const DayMonthYear&, const DayMonthYear&) = default;
};
DayMonthYear Split(Date d);

// "January" to "December" for 1 to 12, for the English of luach-cli's tables and messages.
std::string_view EnglishMonthName(int month);
// The days of `month` (1 to 12) of `year`: 28 to 31.
int DaysInMonth(int month, int year);

}  // namespace luach
