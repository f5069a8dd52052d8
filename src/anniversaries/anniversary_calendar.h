// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's dates laid out on the calendar: on which Gregorian days their anniversaries
// fall, for a day, a month, a year or the next N years, and the days of the bar and bat
// mitzvahs that birthdays ask for.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "anniversaries/user_date.h"
#include "anniversaries/user_items.h"

namespace luach {

struct Occurrence {
  Date day;
  // kBar or kBat: the day of the bar or bat mitzvah, once in a life, beside the birthday
  // of that year (which may fall on the same day, or not when the birthday keeps another
  // Adar). Next to `day`, in what would be padding: a year of 10,000 dates lays out
  // 10,000 of these.
  Mitzvah mitzvah = Mitzvah::kNone;
  std::size_t index = 0;  // the date's place in the calendar's list
  int number = 0;         // the how-manieth anniversary: Hebrew years since the original
  HebrewDate hebrew;
};

// The line shown for an occurrence of `u`: its anniversary's, or its bar or bat mitzvah's.
std::string OccurrenceText(const UserDate& u, const Occurrence& o);
// The occurrence as a day's item for the day model and its printers.
UserItem ItemOf(const UserDate& u, const Occurrence& o);

class AnniversaryCalendar {
 public:
  AnniversaryCalendar() = default;
  explicit AnniversaryCalendar(std::vector<UserDate> dates);

  const std::vector<UserDate>& dates() const { return dates_; }
  // The anniversaries of one day, in the order of the list, then the day's bar and bat
  // mitzvahs in that order; the original day itself is not one. Empty outside the span.
  // The span lasts until the next call.
  std::span<const Occurrence> On(Date d) const;
  // Every anniversary, bar and bat mitzvah from `first` to `last`, both included, by day
  // and within a day as On() gives them.
  std::vector<Occurrence> Between(Date first, Date last) const;

 private:
  struct Year {
    HebrewYearCalendar calendar;
    std::vector<Occurrence> byDay;          // sorted by day, then by index
    std::vector<std::uint32_t> firstOfDay;  // day k of the year starts at byDay[firstOfDay[k]]
  };
  const Year* YearOf(Date d) const;

  std::vector<UserDate> dates_;
  std::vector<std::optional<HebrewDate>> originals_;
  // The days of the bar and bat mitzvahs asked for, in the order of the list: few dates
  // ask, and a year's layout walks them after the anniversaries.
  struct MitzvahOf {
    std::uint32_t index;
    HebrewDate day;
  };
  std::vector<MitzvahOf> mitzvahs_;
  // The anniversaries of the Hebrew years last asked for, by their first day, each laid
  // out by day the first time, so that a month move costs a look-up per day instead of
  // the rules for every date (for 10,000 dates a year takes about a millisecond to lay
  // out, a day nanoseconds to look up). The list of dates never changes after
  // construction (a changed list is a new calendar), so a year never goes stale; the
  // oldest of more than kCachedYears is dropped, which bounds the memory a walk through
  // the span takes. Not for use from two threads at once.
  static constexpr std::size_t kCachedYears = 8;
  mutable std::map<Date, Year> years_;
  mutable std::deque<Date> order_;
  mutable const Year* last_ = nullptr;  // the year of the last look-up, tried first
};

}  // namespace luach
