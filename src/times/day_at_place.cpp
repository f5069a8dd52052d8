// SPDX-License-Identifier: GPL-3.0-or-later
#include "times/day_at_place.h"

namespace luach {

namespace {

constexpr int kFriday = 6;

std::optional<FastStart> FastOn(const std::vector<DayItem>& items) {
  for (const DayItem& item : items) {
    const bool eveningBefore = item.id == "yom-kippur" || item.id == "tisha-bav";
    if (item.kind == ItemKind::Fast || eveningBefore)
      return eveningBefore ? FastStart::kSunsetBefore : FastStart::kDawn;
  }
  return std::nullopt;
}

}  // namespace

DayAtPlace DayAt(const TimesOfDay& at, Date day, const std::vector<DayItem>& items) {
  // The Shabbat of this week: from Sunday to Friday the coming one, on Shabbat itself today's.
  const int weekday = DayOfWeek(day);
  const Date friday = weekday == 7 ? AddDays(-1, day) : AddDays(kFriday - weekday, day);
  DayAtPlace p{at, at.Of(day), at.Of(friday), at.Of(AddDays(1, friday)), FastOn(items), {}, {}};
  if (p.fast) p.fastTimes = at.Fast(day, *p.fast);
  if (p.fast == FastStart::kSunsetBefore) p.eve = at.Of(AddDays(-1, day));
  return p;
}

}  // namespace luach
