// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The days on which a yahrzeit, a Hebrew birthday or another anniversary falls in a later
// Hebrew year, by the rules of Reingold and Dershowitz (Calendrical Calculations, the
// chapter on Hebrew anniversaries), with the customary choices for Adar.
#include <array>
#include <cstdint>
#include <optional>

#include "almanac/hebrew_date.h"

namespace luach {

// Where a date of Adar in a common year falls in a leap year, which has two Adars.
enum class AdarRule : std::uint8_t {
  kDefault,  // a yahrzeit in Adar I, a birthday or another anniversary in Adar II
  kAdarI,
  kAdarII,
  kBoth,  // both days are kept
};

enum class DateKind : std::uint8_t { kYahrzeit, kBirthday, kAnniversary };

// What a birthday asks for beyond its yearly days: the day of the bar mitzvah (13 Hebrew
// years) or of the bat mitzvah (12).
enum class Mitzvah : std::uint8_t { kNone, kBar, kBat };

// One day, or two when the Adar rule keeps both.
struct AnniversaryDays {
  std::array<HebrewDate, 2> days{};
  int count = 0;
  const HebrewDate* begin() const { return days.data(); }
  const HebrewDate* end() const { return days.data() + count; }
};

// The yahrzeit in `year` of a death on `death`: a death on the 30th of Cheshvan or Kislev
// is kept on the day before the 1st of the next month when the year after the death had
// no such 30th (the 30th in a year that has it, else the 29th), and otherwise on the 30th,
// or the 1st of the next month in a year that lacks it; Adar II is the last Adar of the
// year; 30 Adar I is kept on 30 Shevat in a common year. Nothing for a year not after the
// death or outside the span.
AnniversaryDays YahrzeitIn(const HebrewDate& death, int year, AdarRule adar = AdarRule::kDefault);
// A Hebrew birthday (or any anniversary other than a yahrzeit) in `year`: a missing 30th
// moves to the 1st of the next month, so 30 Adar I of a birth becomes 1 Nisan in a
// common year; Adar II and Adar of a common year are the last Adar of the year.
AnniversaryDays BirthdayIn(const HebrewDate& birth, int year, AdarRule adar = AdarRule::kDefault);
// The rule of the kind: YahrzeitIn for a yahrzeit, BirthdayIn otherwise.
AnniversaryDays AnniversaryIn(DateKind kind, const HebrewDate& original, int year,
                              AdarRule adar = AdarRule::kDefault);
// The same for a year already worked out, for callers that lay out many dates in one year.
AnniversaryDays AnniversaryIn(DateKind kind, const HebrewDate& original,
                              const HebrewYearCalendar& year, AdarRule adar = AdarRule::kDefault);

// The Hebrew years from the birth to the bar mitzvah (13) or the bat mitzvah (12); 0 for none.
int MitzvahAge(Mitzvah m);
// The day of the bar or bat mitzvah from the Hebrew date of the birth (after sunset already
// the next day): the birthday's rule in that year with the customary Adar, one day only,
// whatever Adar the birthday itself follows: Adar of a common year or Adar II is Adar II in
// a leap year, Adar I is Adar I in a leap year and Adar in a common one, 30 Adar I in a
// common year is 1 Nisan, a missing 30th of Cheshvan or Kislev is the 1st of the next month.
// Nothing for kNone or beyond the span.
std::optional<HebrewDate> MitzvahDay(const HebrewDate& birth, Mitzvah m);

}  // namespace luach
