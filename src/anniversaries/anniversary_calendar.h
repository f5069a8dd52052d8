// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's dates laid out on the calendar: on which Gregorian days their anniversaries
// fall, for a month, a year or the next N years.
#include <cstddef>
#include <map>
#include <optional>
#include <vector>

#include "anniversaries/user_date.h"

namespace luach {

struct Occurrence {
  Date day;
  std::size_t index = 0;  // the date's place in the calendar's list
  int number = 0;         // the how-manieth anniversary: Hebrew years since the original
  HebrewDate hebrew;
};

class AnniversaryCalendar {
 public:
  AnniversaryCalendar() = default;
  explicit AnniversaryCalendar(std::vector<UserDate> dates);

  const std::vector<UserDate>& dates() const { return dates_; }
  // Every anniversary from `first` to `last`, both included, by day and then by the order
  // of the list; the original day itself is not one.
  std::vector<Occurrence> Between(Date first, Date last) const;

 private:
  const std::vector<Occurrence>& YearOf(int hebrewYear) const;

  std::vector<UserDate> dates_;
  std::vector<std::optional<HebrewDate>> originals_;
  // The anniversaries of one Hebrew year, sorted, made the first time the year is asked
  // for. The list of dates never changes after construction (a changed list is a new
  // calendar), so an entry never goes stale. A month move then costs two look-ups instead
  // of the rules for every date. Not for use from two threads at once.
  mutable std::map<int, std::vector<Occurrence>> byYear_;
};

}  // namespace luach
