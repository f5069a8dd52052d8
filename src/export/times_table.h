// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The times of a month's days at a place, one row a day: as a text table and as one
// line of JSON; and one day's times as a list in Hebrew, with the table's rounding.
#include <optional>
#include <string>

#include "times/day_at_place.h"
#include "times/day_times.h"

namespace luach {

class TimesTable {
 public:
  explicit TimesTable(const TimesOfDay& times) : times_(times) {}

  // The place and its customs, the line above the tables.
  std::string Heading() const;
  // The month's table: a title line, the column names, a row a day; a day the place's clock
  // skipped says so in its row.
  std::string Text(int month, int year) const;
  // {"month":3,"year":2024,"place":{...},"days":[{"date":"2024-03-01",...},...]} and a
  // line feed; a time the day lacks is null, and a day the clock skipped has "skipped":true.
  std::string JsonLine(int month, int year) const;

 private:
  const TimesOfDay& times_;
};

// One day's times as a list: the place (its Hebrew name, or the place as typed) and its
// customs, then a line a time the day has ("  זריחה: 05:40"), a fast's beginning and end on
// a fast day; a time the sun does not give says why instead; a day the clock skipped says so
// instead of its times.
std::string DayTimesText(const DayAtPlace& day);
// The same as a JSON object: {"place":{...},"dawn":{"local":"04:26","instant":
// "2024-03-22T04:26:40+02:00"},...}; a time the sun does not give is null, and "reasons"
// holds why, by the same key. Times the day has not (candles on a Tuesday) are left out, and
// a day the clock skipped has "skipped":true and no times.
std::string DayTimesJson(const DayAtPlace& day);

}  // namespace luach
