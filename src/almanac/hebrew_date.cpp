// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/hebrew_date.h"

#include <array>
#include <cassert>

#include "core/hebrew_year.h"

namespace luach {

namespace {

using enum HebMonth;

// DateOf and DateAt add up month lengths in this order, so it must be the calendar's order and not
// just a list of the months.
constexpr std::array<HebMonth, 12> kCommon = {Tishrei, Cheshvan, Kislev, Tevet,  Shevat, Adar,
                                              Nisan,   Iyar,     Sivan,  Tammuz, Av,     Elul};
// Plain Adar is absent here, so a search for it in a leap year finds nothing.
constexpr std::array<HebMonth, 13> kLeap = {
    Tishrei, Cheshvan, Kislev, Tevet, Shevat, AdarI, AdarII, Nisan, Iyar, Sivan, Tammuz, Av, Elul};

// Indexed by HebMonth.
constexpr std::array<std::string_view, 14> kNames = {"תשרי", "חשון",   "כסלו",   "טבת",  "שבט",
                                                     "אדר",  "אדר א׳", "אדר ב׳", "ניסן", "אייר",
                                                     "סיון", "תמוז",   "אב",     "אלול"};

// The calendar's months begin with September 1601, in Elul of 5361: the days of that Elul
// from 1 September on belong to the span as well.
bool InHebrewSpan(int year) { return year >= kFirstHebrewYear - 1 && year <= kLastHebrewYear; }
Date FirstDay() {
  static const Date first = MakeDate(1601, 9, 1);
  return first;
}

// The year computation works from the Gregorian year in whose autumn the year begins.
HebrewYear YearRecord(int year) { return HebrewYearOf(year - 3761); }

}  // namespace

// Seven of the nineteen remainders are below 7, one for each leap year of the cycle. For 5782,
// 40475 % 19 is 5, a leap year; for 5783, 40482 % 19 is 12, a common one.
bool IsLeapHebrewYear(int year) { return (7 * year + 1) % 19 < 7; }

std::span<const HebMonth> MonthsOfHebrewYear(int year) {
  if (IsLeapHebrewYear(year)) return kLeap;
  return kCommon;
}

// The range is only asserted, so a build without assertions leaves it to the caller.
Date RoshHashanahOf(int year) {
  assert(InHebrewSpan(year));
  return YearRecord(year).roshHashanah;
}

int LengthOfHebrewYear(int year) {
  assert(InHebrewSpan(year));
  return YearRecord(year).length;
}

namespace {

// Heshvan is long only in a full year (355, 385 days), Kislev short only in a deficient
// one (353, 383); the other months alternate 30 and 29 from Tishrei, Adar I has 30.
int LengthIn(int yearLength, bool leap, HebMonth m) {
  switch (m) {
    case Cheshvan:
      return yearLength % 10 == 5 ? 30 : 29;
    case Kislev:
      return yearLength % 10 == 3 ? 29 : 30;
    case Adar:
      return leap ? 0 : 29;
    case AdarI:
      return leap ? 30 : 0;
    case AdarII:
      return leap ? 29 : 0;
    case Tishrei:
    case Shevat:
    case Nisan:
    case Sivan:
    case Av:
      return 30;
    case Tevet:
    case Iyar:
    case Tammuz:
    case Elul:
      return 29;
  }
  return 0;
}

}  // namespace

int MonthLength(int year, HebMonth month) {
  // Tested first because LengthOfHebrewYear asserts the same range.
  if (!InHebrewSpan(year)) return 0;
  return LengthIn(LengthOfHebrewYear(year), IsLeapHebrewYear(year), month);
}

Date FirstDayOfSpan() { return FirstDay(); }
Date LastDayOfSpan() {
  static const Date last = [] {
    const HebrewYear y = YearRecord(kLastHebrewYear);
    // The first day is offset 0, so the last is length - 1.
    return AddDays(y.length - 1, y.roshHashanah);
  }();
  return last;
}

int HebrewYearCalendar::Length(HebMonth m) const { return LengthIn(length, leap, m); }

std::optional<Date> HebrewYearCalendar::DateOf(HebMonth m, int day) const {
  // A month this year lacks has length 0, so every day of it is refused here and the loop below is
  // sure to meet `m`.
  if (day < 1 || day > Length(m)) return std::nullopt;
  // Counts days from 1 Tishrei: 10 Tevet of a 354-day year is 9 + 30 + 29 + 30 = 98 days after it.
  long n = day - 1;
  for (HebMonth x : MonthsOfHebrewYear(year)) {
    if (x == m) break;
    n += Length(x);
  }
  return AddDays(n, rosh);
}

HebrewDate HebrewYearCalendar::DateAt(Date d) const {
  // The reverse of DateOf: 98 in a 354-day year loses 30, 29 and 30, and the 9 left is less than
  // Tevet's 29, so the day is 10 Tevet.
  int n = static_cast<int>(DaysBetween(rosh, d));
  assert(n >= 0 && n < length);
  for (HebMonth m : MonthsOfHebrewYear(year)) {
    const int len = Length(m);
    if (n < len) return HebrewDate{year, m, n + 1};
    n -= len;
  }
  assert(false && "a year's months add up to its length");
  return {};
}

HebrewYearCalendar CalendarOf(int year) {
  assert(InHebrewSpan(year));
  const HebrewYear y = YearRecord(year);
  return {year, y.roshHashanah, y.length, IsLeapHebrewYear(year)};
}

std::optional<HebrewDate> ToHebrew(Date d) {
  if (d < FirstDay()) return std::nullopt;
  int g = Split(d).year;
  HebrewYear y = HebrewYearOf(g);
  // Days before the autumn's Rosh Hashanah belong to the Hebrew year that began the autumn before:
  // 1 September 1601 precedes that of 5362, so 1600 is used and gives 5361.
  if (d < y.roshHashanah) y = HebrewYearOf(--g);
  if (!InHebrewSpan(y.number)) return std::nullopt;
  if (DaysBetween(y.roshHashanah, d) >= y.length) return std::nullopt;  // past the span
  const HebrewYearCalendar c{y.number, y.roshHashanah, y.length, IsLeapHebrewYear(y.number)};
  return c.DateAt(d);
}

std::optional<Date> ToGregorian(const HebrewDate& h) {
  if (!InHebrewSpan(h.year)) return std::nullopt;
  const std::optional<Date> d = CalendarOf(h.year).DateOf(h.month, h.day);
  // Year 5361 passes the test above, but only its end is in the span: 3 Elul gives nothing, 4 Elul
  // gives 1 September 1601.
  if (d && *d < FirstDay()) return std::nullopt;
  return d;
}

// The enum's value is the index, so a month added to HebMonth needs its name at the same place in
// kNames.
std::string_view HebMonthName(HebMonth m) { return kNames[static_cast<size_t>(m)]; }

int MonthNumberInYear(int year, HebMonth m) {
  int k = 1;
  for (HebMonth x : MonthsOfHebrewYear(year)) {
    if (x == m) return k;
    ++k;
  }
  return 0;
}

std::string NumeralWithGershayim(int n) {
  // Keeps n / 100 within the tables; 0 would also leave no letters, and the insertion point below
  // would wrap.
  if (n < 1 || n > 999) return {};
  static constexpr std::array<std::string_view, 10> kOnes = {"",  "א", "ב", "ג", "ד",
                                                             "ה", "ו", "ז", "ח", "ט"};
  static constexpr std::array<std::string_view, 10> kTens = {"",  "י", "כ", "ל", "מ",
                                                             "נ", "ס", "ע", "פ", "צ"};
  static constexpr std::array<std::string_view, 10> kHundreds = {"",   "ק",  "ר",  "ש",  "ת",
                                                                 "תק", "תר", "תש", "תת", "תתק"};
  std::string letters(kHundreds[n / 100]);
  const int rest = n % 100;
  // 15 and 16 are written 9+6 and 9+7, so as not to spell a name of God.
  if (rest == 15) {
    letters += "טו";
  } else if (rest == 16) {
    letters += "טז";
  } else {
    // A zero digit picks the empty entry, so 500 is its hundreds alone.
    letters += kTens[rest / 10];
    letters += kOnes[rest % 10];
  }
  // Every Hebrew letter is two bytes in UTF-8.
  if (letters.size() == 2) return letters + "׳";
  // Size minus 2 is the byte where the last letter starts: 782 has four letters in 8 bytes, and
  // the mark goes in at 6.
  return letters.insert(letters.size() - 2, "״");
}

// A multiple of 1000 would give an empty text; 5361..5991 contains none.
std::string HebrewYearText(int year) { return NumeralWithGershayim(year % 1000); }

// Does not check that the date exists; a day outside 1..999 leaves its numeral empty.
std::string FormatHebrewDate(const HebrewDate& h) {
  std::string text = NumeralWithGershayim(h.day);
  text += " ב";
  text += HebMonthName(h.month);
  text += ' ';
  text += HebrewYearText(h.year);
  return text;
}

}  // namespace luach
