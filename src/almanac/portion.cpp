// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/portion.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <span>

#include "core/hebrew_year.h"

namespace luach {

namespace {

// The portions in the order of reading, from the Shabbat after Simchat Torah.
constexpr std::array<std::string_view, kPortionCount> kNames = {
    // Bereshit
    "בראשית", "נח", "לך לך", "וירא", "חיי שרה", "תולדות", "ויצא", "וישלח", "וישב", "מקץ",
    "ויגש", "ויחי",
    // Shemot
    "שמות", "וארא", "בא", "בשלח", "יתרו", "משפטים", "תרומה", "תצוה", "כי תשא", "ויקהל", "פקודי",
    // Vayikra
    "ויקרא", "צו", "שמיני", "תזריע", "מצורע", "אחרי מות", "קדושים", "אמור", "בהר", "בחוקותי",
    // Bamidbar
    "במדבר", "נשא", "בהעלותך", "שלח", "קרח", "חוקת", "בלק", "פנחס", "מטות", "מסעי",
    // Devarim
    "דברים", "ואתחנן", "עקב", "ראה", "שופטים", "כי תצא", "כי תבוא", "נצבים", "וילך", "האזינו",
    "וזאת הברכה"};

constexpr int kBeshalach = 15, kTzav = 24, kBamidbar = 33, kMasei = 42, kDevarim = 43,
              kNitzavim = 50, kVayeilech = 51, kHaazinu = 52;

// The seven pairs that may be read together on one Shabbat, by the first of the two.
enum Pair { kVayakhelPekudei, kTazriaMetzora, kAchreiKedoshim, kBeharBechukotai, kChukatBalak,
            kMatotMasei, kNitzavimVayeilech, kPairCount };
constexpr struct {
  int first;
  std::string_view name;
} kPairs[kPairCount] = {
    {21, "ויקהל-פקודי"}, {26, "תזריע-מצורע"}, {28, "אחרי מות-קדושים"}, {31, "בהר-בחוקותי"},
    {38, "חוקת-בלק"},   {41, "מטות-מסעי"},   {50, "נצבים-וילך"},
};
using Joined = std::array<bool, kPairCount>;

// The pair that begins with portion k, or kPairCount.
int PairAt(int k) {
  for (int p = 0; p < kPairCount; ++p)
    if (kPairs[p].first == k) return p;
  return kPairCount;
}

// The days of a Hebrew year that the rules need.
struct Year {
  Date rosh;      // 1 Tishrei
  Date pesach;    // 15 Nisan
  Date nextRosh;  // 1 Tishrei of the next year
  bool leap;
};

// Festival days counted from 1 Tishrei or from 15 Nisan. Every day from 15 Nisan on lies
// a fixed number of days after it in every year: Nisan, Sivan and Av have 30 days, Iyar,
// Tammuz and Elul 29; so 6 Sivan is 15 Nisan + 50.
enum class From { kRosh, kPesach };
enum class Kept { kBoth, kDiaspora };
struct FestivalDays {
  From from;
  int first, last;  // days after the start
  Kept kept;
  std::string_view name;
};
// The first row that holds a day names its reading.
constexpr FestivalDays kFestivals[] = {
    // from         first last  kept by           name
    {From::kRosh, 0, 1, Kept::kBoth, "ראש השנה"},
    {From::kRosh, 9, 9, Kept::kBoth, "יום הכפורים"},
    {From::kRosh, 14, 14, Kept::kBoth, "סוכות"},
    {From::kRosh, 15, 15, Kept::kDiaspora, "סוכות"},  // the second festival day
    {From::kRosh, 15, 20, Kept::kBoth, "חול המועד סוכות"},
    {From::kRosh, 21, 21, Kept::kBoth, "שמיני עצרת"},  // with Simchat Torah in Israel
    {From::kRosh, 22, 22, Kept::kDiaspora, "שמחת תורה"},
    {From::kPesach, 0, 0, Kept::kBoth, "פסח"},
    {From::kPesach, 1, 1, Kept::kDiaspora, "פסח"},
    {From::kPesach, 1, 5, Kept::kBoth, "חול המועד פסח"},
    {From::kPesach, 6, 6, Kept::kBoth, "שביעי של פסח"},
    {From::kPesach, 7, 7, Kept::kDiaspora, "אחרון של פסח"},
    {From::kPesach, 50, 50, Kept::kBoth, "שבועות"},
    {From::kPesach, 51, 51, Kept::kDiaspora, "שבועות"},  // the second festival day
};
// Simchat Torah, the last festival day of Tishrei, and the last day of Shavuot.
constexpr int kSimchatTorah[] = {21, 22};  // Israel, diaspora: days after 1 Tishrei
constexpr int kShavuotEnd[] = {50, 51};    // days after 15 Nisan

// Special Shabbatot: the Saturday among seven days counted from 1 Tishrei or 15 Nisan.
// Adar (Adar II in a leap year) has 29 days and the month before it 30, so these too
// lie a fixed number of days before 15 Nisan: 1 Nisan is 15 Nisan - 14, 14 Adar - 30,
// 1 Adar - 43.
constexpr int kChazon = 106;  // 3 Av
struct SpecialShabbat {
  From from;
  int first, last;
  std::string_view name;
};
constexpr SpecialShabbat kSpecial[] = {
    {From::kRosh, 2, 8, "שבת שובה"},         // 3 to 9 Tishrei, before Yom Kippur
    {From::kPesach, -49, -43, "שבת שקלים"},  // on or before 1 Adar
    {From::kPesach, -37, -31, "שבת זכור"},   // 7 to 13 Adar, before Purim
    {From::kPesach, -27, -21, "שבת פרה"},    // the Shabbat before HaChodesh
    {From::kPesach, -20, -14, "שבת החודש"},  // on or before 1 Nisan
    {From::kPesach, -7, -1, "שבת הגדול"},    // 8 to 14 Nisan, before Pesach
    {From::kPesach, kChazon, kChazon + 6, "שבת חזון"},  // 3 to 9 Av, up to Tisha B'Av
    {From::kPesach, 113, 119, "שבת נחמו"},   // 10 to 16 Av, after Tisha B'Av
};
// Shabbat Shira is the Shabbat of Beshalach, whatever its date.
constexpr std::string_view kShira = "שבת שירה";

Date Start(const Year& y, From from) { return from == From::kRosh ? y.rosh : y.pesach; }
Date SaturdayOnOrAfter(Date d) { return AddDays((7 - DayOfWeek(d)) % 7, d); }

// The festival whose reading a day has on the schedule, or empty.
std::string_view FestivalOf(Date d, const Year& y, Schedule s) {
  for (const FestivalDays& f : kFestivals) {
    if (f.kept == Kept::kDiaspora && s == Schedule::kIsrael) continue;
    const long n = DaysBetween(Start(y, f.from), d);
    if (n >= f.first && n <= f.last) return f.name;
  }
  return {};
}

// Saturdays in [from, to) that read a portion.
int FreeShabbatot(Date from, Date to, const Year& y, Schedule s) {
  int n = 0;
  for (Date d = SaturdayOnOrAfter(from); d < to; d = AddDays(7, d))
    if (FestivalOf(d, y, s).empty()) ++n;
  return n;
}

// Saturdays between Rosh Hashanah and Sukkot other than Yom Kippur: two when Rosh
// Hashanah falls on Monday or Tuesday, one when it falls on Thursday or Saturday.
int ShabbatotBeforeSukkot(Date rosh) {
  int n = 0;
  for (Date d = SaturdayOnOrAfter(AddDays(2, rosh)); d < AddDays(14, rosh); d = AddDays(7, d))
    if (d != AddDays(9, rosh)) ++n;
  return n;
}

// The portion read after k, with the pairs that are joined.
int Next(int k, const Joined& joined) {
  const int p = PairAt(k);
  return p < kPairCount && joined[p] ? k + 2 : k + 1;
}
int Advance(int k, int shabbatot, const Joined& joined) {
  while (shabbatot-- > 0) k = Next(k, joined);
  return k;
}

// Which pairs are read together in the cycle from Bereshit after the year's Simchat
// Torah to the Shabbat before the next Rosh Hashanah. The portions go in order, one a
// Shabbat, and pairs are joined only to meet these fixed points:
// - Tzav is read on the Shabbat before Pesach in a common year;
// - Bamidbar is read before Shavuot;
// - Devarim is read on the Shabbat on or before Tisha B'Av (Shabbat Chazon);
// - Nitzavim is read on the last Shabbat of the year, with Vayeilech when the next year
//   has only one Shabbat before Sukkot, which then reads Haazinu.
// Before Shavuot the earliest pairs join first; after it Matot-Masei, then Chukat-Balak
// (the diaspora's catch-up when the 2nd day of Shavuot falls on Shabbat).
Joined JoinedPairs(const Year& y, Schedule s, Date bereshit, Date chazon) {
  Joined joined{};
  const Date shavuot = AddDays(kShavuotEnd[0], y.pesach);
  int k = 0;  // the portion that the first Shabbat of a stretch reads
  int shabbatot = 0;
  if (!y.leap) {
    // From Bereshit to Tzav, 25 portions, in 24 or 25 Shabbatot.
    shabbatot = FreeShabbatot(bereshit, y.pesach, y, s);
    assert(shabbatot == kTzav || shabbatot == kTzav + 1);
    joined[kVayakhelPekudei] = shabbatot == kTzav;
    k = Advance(0, shabbatot, joined);
    assert(k == kTzav + 1);
    shabbatot = FreeShabbatot(y.pesach, shavuot, y, s);
  } else {
    shabbatot = FreeShabbatot(bereshit, shavuot, y, s);
  }
  // Up to Bamidbar before Shavuot.
  int joins = std::max(0, kBamidbar + 1 - k - shabbatot);
  for (int p = kVayakhelPekudei; p <= kBeharBechukotai && joins > 0; ++p)
    if (kPairs[p].first >= k) joined[p] = true, --joins;
  assert(joins == 0);
  k = Advance(k, shabbatot, joined);
  assert(k > kBamidbar && k <= kPairs[kChukatBalak].first);
  // Up to Masei before Shabbat Chazon.
  joins = kMasei + 1 - k - FreeShabbatot(shavuot, chazon, y, s);
  assert(joins >= 0 && joins <= 2);
  joined[kMatotMasei] = joins >= 1;
  joined[kChukatBalak] = joins == 2;
  // Devarim to Nitzavim: eight Shabbatot from Shabbat Chazon, since Tisha B'Av is 51 days
  // before the next Rosh Hashanah and falls on Saturday, Sunday, Tuesday or Thursday.
  assert(FreeShabbatot(chazon, y.nextRosh, y, s) == kNitzavim - kDevarim + 1);
  joined[kNitzavimVayeilech] = ShabbatotBeforeSukkot(y.nextRosh) == 1;
  return joined;
}

Year YearOf(Date d) {
  const int gregorian = Split(d).year;
  HebrewYear h = HebrewYearOf(gregorian);
  if (d < h.roshHashanah) h = HebrewYearOf(gregorian - 1);
  return {h.roshHashanah, h.pesachNext, AddDays(h.length, h.roshHashanah), h.length > 355};
}

std::string_view SpecialOf(Date d, const Year& y) {
  for (const SpecialShabbat& sp : kSpecial) {
    const long n = DaysBetween(Start(y, sp.from), d);
    if (n >= sp.first && n <= sp.last) return sp.name;
  }
  return {};
}

ShabbatReading Reading(int first, const Joined& joined) {
  ShabbatReading r;
  r.first = first;
  r.last = Next(first, joined) - 1;
  r.name = r.last == first ? kNames[first] : kPairs[PairAt(first)].name;
  return r;
}

}  // namespace

std::string_view PortionName(int number) {
  return number >= 0 && number < kPortionCount ? kNames[number] : std::string_view();
}

std::optional<ShabbatReading> Portion(Date saturday, Schedule schedule) {
  static const Date kFirstDay = HebrewYearOf(kFirstYear).roshHashanah;
  static const Date kEnd = YearOf(HebrewYearOf(kLastYear).roshHashanah).nextRosh;
  if (saturday < kFirstDay || saturday >= kEnd || DayOfWeek(saturday) != 7) return std::nullopt;
  const Year y = YearOf(saturday);
  const int diaspora = schedule == Schedule::kDiaspora ? 1 : 0;

  ShabbatReading r;
  if (std::string_view festival = FestivalOf(saturday, y, schedule); !festival.empty()) {
    r.festival = festival;
  } else if (DaysBetween(y.rosh, saturday) < kSimchatTorah[diaspora]) {
    // Tishrei before Sukkot: Haazinu, after Vayeilech when there are two such Shabbatot.
    const bool first = saturday < AddDays(7, y.rosh);
    const bool two = ShabbatotBeforeSukkot(y.rosh) == 2;
    r = Reading(two && first ? kVayeilech : kHaazinu, Joined{});
  } else {
    const Date bereshit = SaturdayOnOrAfter(AddDays(kSimchatTorah[diaspora] + 1, y.rosh));
    const Date chazon = SaturdayOnOrAfter(AddDays(kChazon, y.pesach));
    const Joined joined = JoinedPairs(y, schedule, bereshit, chazon);
    r = Reading(Advance(0, FreeShabbatot(bereshit, saturday, y, schedule), joined), joined);
  }
  r.special = r.first == kBeshalach ? kShira : SpecialOf(saturday, y);
  return r;
}

}  // namespace luach
