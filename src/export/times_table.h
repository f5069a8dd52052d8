// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The times of a month's days at a place, one row a day: as a text table and as one
// line of JSON.
#include <string>

#include "times/day_times.h"

namespace luach {

class TimesTable {
 public:
  explicit TimesTable(const TimesOfDay& times) : times_(times) {}

  // The place and its customs, the line above the tables.
  std::string Heading() const;
  // The month's table: a title line, the column names, a row a day.
  std::string Text(int month, int year) const;
  // {"month":3,"year":2024,"place":{...},"days":[{"date":"2024-03-01",...},...]} and a
  // line feed; a time the day lacks is null.
  std::string JsonLine(int month, int year) const;

 private:
  const TimesOfDay& times_;
};

}  // namespace luach
