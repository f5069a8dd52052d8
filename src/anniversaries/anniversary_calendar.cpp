// SPDX-License-Identifier: GPL-3.0-or-later
#include "anniversaries/anniversary_calendar.h"

#include <algorithm>

namespace luach {

AnniversaryCalendar::AnniversaryCalendar(std::vector<UserDate> dates) : dates_(std::move(dates)) {
  originals_.reserve(dates_.size());
  for (const UserDate& u : dates_) originals_.push_back(OriginalHebrewDate(u));
}

const std::vector<Occurrence>& AnniversaryCalendar::YearOf(int hebrewYear) const {
  auto [it, added] = byYear_.try_emplace(hebrewYear);
  if (!added) return it->second;
  std::vector<Occurrence>& year = it->second;
  for (std::size_t i = 0; i < dates_.size(); ++i) {
    if (!originals_[i]) continue;
    for (const HebrewDate& h : AnniversaryIn(dates_[i].kind, *originals_[i], hebrewYear, dates_[i].adar))
      if (auto day = ToGregorian(h)) year.push_back({*day, i, hebrewYear - originals_[i]->year, h});
  }
  std::stable_sort(year.begin(), year.end(),
                   [](const Occurrence& a, const Occurrence& b) { return a.day < b.day; });
  return year;
}

std::vector<Occurrence> AnniversaryCalendar::Between(Date first, Date last) const {
  std::vector<Occurrence> out;
  if (dates_.empty() || last < first) return out;
  first = std::max(first, FirstDayOfSpan());
  last = std::min(last, LastDayOfSpan());
  if (last < first) return out;
  const int from = ToHebrew(first)->year, to = ToHebrew(last)->year;
  for (int y = from; y <= to; ++y) {
    const auto& year = YearOf(y);
    auto lo = std::lower_bound(year.begin(), year.end(), first,
                               [](const Occurrence& o, Date d) { return o.day < d; });
    auto hi = std::upper_bound(lo, year.end(), last,
                               [](Date d, const Occurrence& o) { return d < o.day; });
    out.insert(out.end(), lo, hi);
  }
  return out;
}

}  // namespace luach
