// SPDX-License-Identifier: GPL-3.0-or-later
#include "anniversaries/anniversary_rules.h"

namespace luach {
namespace {

using enum HebMonth;

bool InSpan(int year) { return year >= kFirstHebrewYear && year <= kLastHebrewYear; }

bool Valid(int originalYear, const HebrewYearCalendar& y) {
  return InSpan(y.year) && y.year > originalYear;
}

AnniversaryDays One(int year, HebMonth m, int day) {
  AnniversaryDays r;
  r.days[0] = HebrewDate{year, m, day};
  r.count = 1;
  return r;
}

// The day `day` of month `m`, running into the next month when `m` is shorter: only the
// 30th of Cheshvan or Kislev can, and both are followed by a month of that year.
AnniversaryDays WithOverflow(const HebrewYearCalendar& y, HebMonth m, int day) {
  if (day <= y.Length(m)) return One(y.year, m, day);
  return One(y.year, m == Cheshvan ? Kislev : Tevet, 1);
}

// A date of Adar in a common year, in a leap year: the rule says which Adar, or both.
AnniversaryDays AdarOfLeapYear(int year, int day, AdarRule rule, HebMonth byDefault) {
  switch (rule) {
    case AdarRule::kAdarI:
      return One(year, AdarI, day);
    case AdarRule::kAdarII:
      return One(year, AdarII, day);
    case AdarRule::kBoth: {
      AnniversaryDays r = One(year, AdarI, day);
      r.days[1] = HebrewDate{year, AdarII, day};
      r.count = 2;
      return r;
    }
    case AdarRule::kDefault:
      break;
  }
  return One(year, byDefault, day);
}

AnniversaryDays Yahrzeit(const HebrewDate& death, const HebrewYearCalendar& y, AdarRule adar) {
  if (!Valid(death.year, y)) return {};
  const int year = y.year, d = death.day;
  switch (death.month) {
    case Cheshvan:
    case Kislev:
      // The first anniversary decides. When the year after the death has no 30th, the
      // yahrzeit is the day before the 1st of the next month ever after: the 30th in a year
      // that has it, else the 29th. When it has one, the 30th is kept where there is one,
      // else the 1st of the next month.
      if (d == 30 && MonthLength(death.year + 1, death.month) == 29)
        return One(year, death.month, y.Length(death.month));
      return WithOverflow(y, death.month, d);
    case AdarII:
      return One(year, y.leap ? AdarII : Adar, d);
    case AdarI:
      if (y.leap) return One(year, AdarI, d);
      // A common year's Adar has 29 days; the 30th of Adar I, the first day of Rosh Chodesh
      // Adar II, is kept on 30 Shevat, the first day of Rosh Chodesh Adar.
      return d == 30 ? One(year, Shevat, 30) : One(year, Adar, d);
    case Adar:
      return y.leap ? AdarOfLeapYear(year, d, adar, AdarI) : One(year, Adar, d);
    default:
      return WithOverflow(y, death.month, d);
  }
}

AnniversaryDays Birthday(const HebrewDate& birth, const HebrewYearCalendar& y, AdarRule adar) {
  if (!Valid(birth.year, y)) return {};
  const int year = y.year, d = birth.day;
  switch (birth.month) {
    case AdarII:
      return One(year, y.leap ? AdarII : Adar, d);
    case Adar:
      return y.leap ? AdarOfLeapYear(year, d, adar, AdarII) : One(year, Adar, d);
    case AdarI:
      if (y.leap) return One(year, AdarI, d);
      // Adar of a common year has 29 days: the 30th of Adar I runs into Nisan.
      return d == 30 ? One(year, Nisan, 1) : One(year, Adar, d);
    default:
      return WithOverflow(y, birth.month, d);
  }
}

}  // namespace

AnniversaryDays YahrzeitIn(const HebrewDate& death, int year, AdarRule adar) {
  if (!InSpan(year)) return {};
  return Yahrzeit(death, CalendarOf(year), adar);
}

AnniversaryDays BirthdayIn(const HebrewDate& birth, int year, AdarRule adar) {
  if (!InSpan(year)) return {};
  return Birthday(birth, CalendarOf(year), adar);
}

AnniversaryDays AnniversaryIn(DateKind kind, const HebrewDate& original, int year, AdarRule adar) {
  if (kind == DateKind::kYahrzeit) return YahrzeitIn(original, year, adar);
  return BirthdayIn(original, year, adar);
}

AnniversaryDays AnniversaryIn(DateKind kind, const HebrewDate& original,
                              const HebrewYearCalendar& year, AdarRule adar) {
  if (kind == DateKind::kYahrzeit) return Yahrzeit(original, year, adar);
  return Birthday(original, year, adar);
}

int MitzvahAge(Mitzvah m) {
  switch (m) {
    case Mitzvah::kBar:
      return 13;
    case Mitzvah::kBat:
      return 12;
    case Mitzvah::kNone:
      break;
  }
  return 0;
}

std::optional<HebrewDate> MitzvahDay(const HebrewDate& birth, Mitzvah m) {
  if (m == Mitzvah::kNone) return std::nullopt;
  const AnniversaryDays days = BirthdayIn(birth, birth.year + MitzvahAge(m));
  if (days.count == 0) return std::nullopt;
  return days.days[0];
}

}  // namespace luach
