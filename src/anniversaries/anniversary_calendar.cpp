// SPDX-License-Identifier: GPL-3.0-or-later
#include "anniversaries/anniversary_calendar.h"

#include <algorithm>
#include <map>

namespace luach {

namespace {

// OriginalHebrewDate with each Hebrew year worked out once: many dates share their years,
// and reading 10,000 of them at start should not cost 20,000 year computations.
class Originals {
 public:
  // Yields nothing for a Gregorian day outside the span. An origin of another kind goes straight
  // to OriginalHebrewDate and does not touch the year cache.
  std::optional<HebrewDate> Of(const UserDate& u) {
    const auto* g = std::get_if<GregorianOrigin>(&u.origin);
    if (!g) return OriginalHebrewDate(u);
    // The Hebrew day begins in the evening, so an event after sunset belongs to the next day. The
    // shift comes before the range check: the span's last day after sunset is already outside.
    const Date d = g->afterSunset ? AddDays(1, g->day) : g->day;
    if (d < FirstDayOfSpan() || d > LastDayOfSpan()) return std::nullopt;
    // The Hebrew year that begins in the autumn of the day's Gregorian year, or the one before.
    int year = Split(d).year + 3761;
    // For March 2000 the guess is 5761, which began on 30 September 2000, so the year drops to
    // 5760. The limit is tested first, so that no calendar is built for a year past the last.
    if (year > kLastHebrewYear || d < Calendar(year).rosh) --year;
    return Calendar(year).DateAt(d);
  }

 private:
  const HebrewYearCalendar& Calendar(int year) {
    auto it = years_.find(year);
    if (it == years_.end()) it = years_.emplace(year, CalendarOf(year)).first;
    return it->second;
  }
  std::map<int, HebrewYearCalendar> years_;
};

}  // namespace

AnniversaryCalendar::AnniversaryCalendar(std::vector<UserDate> dates) : dates_(std::move(dates)) {
  originals_.reserve(dates_.size());
  Originals originals;
  for (std::size_t i = 0; i < dates_.size(); ++i) {
    const UserDate& u = dates_[i];
    // One entry for each date, even an empty one, so that originals_[i] always belongs to
    // dates_[i].
    originals_.push_back(originals.Of(u));
    if (u.kind != DateKind::kBirthday || !originals_.back()) continue;
    if (const auto day = MitzvahDay(*originals_.back(), u.mitzvah))
      mitzvahs_.push_back({static_cast<std::uint32_t>(i), *day});
  }
}

std::string OccurrenceText(const UserDate& u, const Occurrence& o) {
  return o.mitzvah == Mitzvah::kNone ? AnniversaryText(u, o.number) : MitzvahText(u);
}

// Tries the year used last, then the cached years, and only then lays out a new one. Though const,
// it changes the cache; the pointer it returns holds until that year is evicted.
const AnniversaryCalendar::Year* AnniversaryCalendar::YearOf(Date d) const {
  auto holds = [d](const Year& y) {
    return d >= y.calendar.rosh && DaysBetween(y.calendar.rosh, d) < y.calendar.length;
  };
  if (last_ && holds(*last_)) return last_;
  // Years are keyed by their first day, so only the one before the upper bound can contain d. It
  // must still be checked, since the cached years need not be adjacent.
  auto it = years_.upper_bound(d);
  if (it != years_.begin() && holds(std::prev(it)->second)) return last_ = &std::prev(it)->second;
  const auto h = ToHebrew(d);
  if (!h || h->year < kFirstHebrewYear) return nullptr;
  Year y{CalendarOf(h->year), {}, {}};
  const auto length = static_cast<std::size_t>(y.calendar.length);
  // Laid out by day with a count per day (a counting sort): the list's order stays
  // within each day.
  struct Found {
    std::uint32_t index;
    std::uint16_t offset;
    Mitzvah mitzvah;
    HebrewDate hebrew;
  };
  std::vector<Found> found;
  found.reserve(dates_.size() + dates_.size() / 8);
  // Counts go one slot late, so that the running sum turns them into starts: two items on day 0
  // and one on day 2 give 0, 2, 2, 3, and day 1 is empty.
  y.firstOfDay.assign(length + 1, 0);
  for (std::size_t i = 0; i < dates_.size(); ++i) {
    if (!originals_[i]) continue;
    for (const HebrewDate& a :
         AnniversaryIn(dates_[i].kind, *originals_[i], y.calendar, dates_[i].adar))
      if (auto day = y.calendar.DateOf(a.month, a.day)) {
        const auto offset = static_cast<std::uint16_t>(DaysBetween(y.calendar.rosh, *day));
        found.push_back({static_cast<std::uint32_t>(i), offset, Mitzvah::kNone, a});
        ++y.firstOfDay[offset + 1u];
      }
  }
  // The bar and bat mitzvahs of the year, after the anniversaries of their days.
  for (const MitzvahOf& m : mitzvahs_)
    if (m.day.year == y.calendar.year)
      if (auto day = y.calendar.DateOf(m.day.month, m.day.day)) {
        const auto offset = static_cast<std::uint16_t>(DaysBetween(y.calendar.rosh, *day));
        found.push_back({m.index, offset, dates_[m.index].mitzvah, m.day});
        ++y.firstOfDay[offset + 1u];
      }
  for (std::size_t k = 1; k <= length; ++k) y.firstOfDay[k] += y.firstOfDay[k - 1];
  y.byDay.resize(found.size());
  // A moving copy of the starts, which leaves firstOfDay intact for the lookups.
  std::vector<std::uint32_t> next(y.firstOfDay.begin(), y.firstOfDay.end() - 1);
  for (const Found& f : found)
    y.byDay[next[f.offset]++] = {AddDays(f.offset, y.calendar.rosh), f.mitzvah, f.index,
                                 y.calendar.year - originals_[f.index]->year, f.hebrew};
  // The year built first goes first, however recently it was used. last_ must be cleared before
  // the erase, or it would point to a destroyed year.
  if (order_.size() == kCachedYears) {
    if (last_ && last_->calendar.rosh == order_.front()) last_ = nullptr;
    years_.erase(order_.front());
    order_.pop_front();
  }
  order_.push_back(y.calendar.rosh);
  return last_ = &years_.emplace(y.calendar.rosh, std::move(y)).first->second;
}

// The result views the cached year's own storage, so a later call that evicts the year ends its
// validity.
std::span<const Occurrence> AnniversaryCalendar::On(Date d) const {
  if (dates_.empty()) return {};
  const Year* y = YearOf(d);
  if (!y) return {};
  const auto k = static_cast<std::size_t>(DaysBetween(y->calendar.rosh, d));
  return std::span<const Occurrence>(y->byDay).subspan(y->firstOfDay[k],
                                                       y->firstOfDay[k + 1] - y->firstOfDay[k]);
}

// Both ends are included. The occurrences are copied, so they outlive the eviction of their years
// in a long range.
std::vector<Occurrence> AnniversaryCalendar::Between(Date first, Date last) const {
  std::vector<Occurrence> out;
  if (dates_.empty() || last < first) return out;
  first = std::max(first, FirstDayOfSpan());
  last = std::min(last, LastDayOfSpan());
  for (Date d = first; d <= last;) {
    const Year* y = YearOf(d);
    if (!y) {  // the days of Elul 5361 before the first year of the span
      d = RoshHashanahOf(kFirstHebrewYear);
      continue;
    }
    // Items lie in day order, so one slice covers all the wanted days of this year.
    const Date end = std::min(last, AddDays(y->calendar.length - 1, y->calendar.rosh));
    const auto from = y->firstOfDay[static_cast<std::size_t>(DaysBetween(y->calendar.rosh, d))];
    const auto to = y->firstOfDay[static_cast<std::size_t>(DaysBetween(y->calendar.rosh, end)) + 1];
    out.insert(out.end(), y->byDay.begin() + from, y->byDay.begin() + to);
    d = AddDays(1, end);
  }
  return out;
}

UserItem ItemOf(const UserDate& u, const Occurrence& o) {
  return {u.id, std::string(KindKey(u.kind)), OccurrenceText(u, o), o.number,
          std::string(MitzvahKey(o.mitzvah))};
}

}  // namespace luach
