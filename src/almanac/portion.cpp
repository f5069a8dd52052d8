// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/portion.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <optional>

#include "core/hebrew_year.h"

namespace luach {

namespace {

// The portions in the order of reading, from the Shabbat after Simchat Torah.
constexpr std::array<std::string_view, kPortionCount> kNames = {
    // Bereshit
    "בראשית", "נח", "לך לך", "וירא", "חיי שרה", "תולדות", "ויצא", "וישלח", "וישב", "מקץ", "ויגש",
    "ויחי",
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
enum Pair {
  kVayakhelPekudei,
  kTazriaMetzora,
  kAchreiKedoshim,
  kBeharBechukotai,
  kChukatBalak,
  kMatotMasei,
  kNitzavimVayeilech,
  kPairCount
};
constexpr struct {
  int first;
  std::string_view name;
} kPairs[kPairCount] = {
    {21, "ויקהל-פקודי"}, {26, "תזריע-מצורע"}, {28, "אחרי מות-קדושים"}, {31, "בהר-בחוקותי"},
    {38, "חוקת-בלק"},    {41, "מטות-מסעי"},   {50, "נצבים-וילך"},
};
using Joined = std::array<bool, kPairCount>;

// The pair that begins with portion k, or kPairCount.
int PairAt(int k) {
  for (int p = 0; p < kPairCount; ++p)
    if (kPairs[p].first == k) return p;
  return kPairCount;
}

// A Hebrew year on one schedule: the days that the rules need, and the Saturdays whose
// reading is a festival's.
struct Year {
  Date rosh;      // 1 Tishrei
  Date pesach;    // 15 Nisan
  Date nextRosh;  // 1 Tishrei of the next year
  bool leap;
  Schedule schedule;
  std::array<Date, 8> festivalShabbatot{};  // at most two at each of the three festivals
  int festivalCount = 0;
};

// Festival days counted from 1 Tishrei or from 15 Nisan. Every day from 15 Nisan on lies
// a fixed number of days after it in every year: Nisan, Sivan and Av have 30 days, Iyar,
// Tammuz and Elul 29; so 6 Sivan is 15 Nisan + 50.
enum class From { kRosh, kPesach };
enum class Kept { kBoth, kIsrael, kDiaspora };
struct FestivalDays {
  From from;
  int first, last;  // days after the start
  Kept kept;
  std::string_view name;
};
// No two rows of one schedule share a day. Of the diaspora's second days only the 8th of
// Pesach and the 2nd of Shavuot can fall on a Saturday: 15 Nisan falls only on Sunday,
// Tuesday, Thursday or Saturday, 15 Tishrei (the weekday of 1 Tishrei) only on Monday,
// Tuesday, Thursday or Saturday, so the day after either is never a Saturday.
constexpr FestivalDays kFestivals[] = {
    // from         first last  kept by           name
    {From::kRosh, 0, 1, Kept::kBoth, "ראש השנה"},
    {From::kRosh, 9, 9, Kept::kBoth, "יום הכפורים"},
    {From::kRosh, 14, 14, Kept::kBoth, "סוכות"},
    {From::kRosh, 15, 15, Kept::kDiaspora, "סוכות"},  // the second festival day
    {From::kRosh, 15, 15, Kept::kIsrael, "חול המועד סוכות"},
    {From::kRosh, 16, 20, Kept::kBoth, "חול המועד סוכות"},
    {From::kRosh, 21, 21, Kept::kBoth, "שמיני עצרת"},  // with Simchat Torah in Israel
    {From::kRosh, 22, 22, Kept::kDiaspora, "שמחת תורה"},
    {From::kPesach, 0, 0, Kept::kBoth, "פסח"},
    {From::kPesach, 1, 1, Kept::kDiaspora, "פסח"},
    {From::kPesach, 1, 1, Kept::kIsrael, "חול המועד פסח"},
    {From::kPesach, 2, 5, Kept::kBoth, "חול המועד פסח"},
    {From::kPesach, 6, 6, Kept::kBoth, "שביעי של פסח"},
    {From::kPesach, 7, 7, Kept::kDiaspora, "אחרון של פסח"},
    {From::kPesach, 50, 50, Kept::kBoth, "שבועות"},
    {From::kPesach, 51, 51, Kept::kDiaspora, "שבועות"},  // the second festival day
};
// Simchat Torah, the last festival day of Tishrei, in Israel and in the diaspora.
constexpr int kSimchatTorah[] = {21, 22};  // days after 1 Tishrei
constexpr int kShavuot = 50;               // 6 Sivan, days after 15 Nisan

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
    {From::kRosh, 2, 8, "שבת שובה"},                    // 3 to 9 Tishrei, before Yom Kippur
    {From::kPesach, -49, -43, "שבת שקלים"},             // on or before 1 Adar
    {From::kPesach, -37, -31, "שבת זכור"},              // 7 to 13 Adar, before Purim
    {From::kPesach, -27, -21, "שבת פרה"},               // the Shabbat before HaChodesh
    {From::kPesach, -20, -14, "שבת החודש"},             // on or before 1 Nisan
    {From::kPesach, -7, -1, "שבת הגדול"},               // 8 to 14 Nisan, before Pesach
    {From::kPesach, kChazon, kChazon + 6, "שבת חזון"},  // 3 to 9 Av, up to Tisha B'Av
    {From::kPesach, 113, 119, "שבת נחמו"},              // 10 to 16 Av, after Tisha B'Av
};
// Shabbat Shira is the Shabbat of Beshalach, whatever its date.
constexpr std::string_view kShira = "שבת שירה";

Date Start(const Year& y, From from) { return from == From::kRosh ? y.rosh : y.pesach; }
Date SaturdayOnOrAfter(Date d) { return AddDays((7 - DayOfWeek(d)) % 7, d); }

bool KeptBy(const FestivalDays& f, Schedule s) {
  return f.kept == Kept::kBoth || (f.kept == Kept::kIsrael) == (s == Schedule::kIsrael);
}
// The festival whose reading a day has on the year's schedule, or empty.
std::string_view FestivalOf(Date d, const Year& y) {
  for (const FestivalDays& f : kFestivals) {
    const long n = DaysBetween(Start(y, f.from), d);
    if (n >= f.first && n <= f.last && KeptBy(f, y.schedule)) return f.name;
  }
  return {};
}

// Saturdays in [from, to).
int Saturdays(Date from, Date to) {
  const Date first = SaturdayOnOrAfter(from);
  return first < to ? static_cast<int>((DaysBetween(first, to) + 6) / 7) : 0;
}
// Saturdays in [from, to) that read a portion: all but the festival days'.
int FreeShabbatot(Date from, Date to, const Year& y) {
  int n = Saturdays(from, to);
  for (int i = 0; i < y.festivalCount; ++i)
    n -= y.festivalShabbatot[i] >= from && y.festivalShabbatot[i] < to;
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
// The portion read after a number of Shabbatot from portion k: one more for each
// joined pair passed on the way.
int Advance(int k, int shabbatot, const Joined& joined) {
  int next = k + shabbatot;
  for (int p = 0; p < kPairCount; ++p)
    if (joined[p] && kPairs[p].first >= k && kPairs[p].first < next) ++next;
  return next;
}

// Which pairs are read together in the cycle from Bereshit after the year's Simchat
// Torah to the Shabbat before the next Rosh Hashanah. The portions go in order, one a
// Shabbat, and pairs are joined only to meet these fixed points:
// - Tzav is read on the Shabbat before Pesach in a common year;
// - Bamidbar is read before Shavuot;
// - Devarim is read on the Shabbat on or before Tisha B'Av (Shabbat Chazon);
// - Nitzavim is read on the last Shabbat of the year, with Vayeilech when the next year
//   has only one Shabbat before Sukkot, which then reads Haazinu.
// Before Shavuot the earliest pairs join first (a leap year's extra month leaves room
// for all of them apart); after it Matot-Masei, then Chukat-Balak (the diaspora's
// catch-up when the 2nd day of Shavuot falls on Shabbat).
Joined JoinedPairs(const Year& y, Date bereshit, Date chazon) {
  Joined joined{};
  const Date shavuot = AddDays(kShavuot, y.pesach);
  int k = 0;  // the portion that the first Shabbat of a stretch reads
  int shabbatot = 0;
  if (!y.leap) {
    // From Bereshit to Tzav, 25 portions, in 24 or 25 Shabbatot.
    shabbatot = FreeShabbatot(bereshit, y.pesach, y);
    assert(shabbatot == kTzav || shabbatot == kTzav + 1);
    joined[kVayakhelPekudei] = shabbatot == kTzav;
    k = Advance(0, shabbatot, joined);
    assert(k == kTzav + 1);
    shabbatot = FreeShabbatot(y.pesach, shavuot, y);
  } else {
    shabbatot = FreeShabbatot(bereshit, shavuot, y);
  }
  // Up to Bamidbar before Shavuot.
  int joins = std::max(0, kBamidbar + 1 - k - shabbatot);
  for (int p = kVayakhelPekudei; p <= kBeharBechukotai && joins > 0; ++p) {
    if (kPairs[p].first < k) continue;
    joined[p] = true;
    --joins;
  }
  assert(joins == 0);
  k = Advance(k, shabbatot, joined);
  assert(k > kBamidbar && k <= kPairs[kChukatBalak].first);
  // Up to Masei before Shabbat Chazon.
  joins = kMasei + 1 - k - FreeShabbatot(shavuot, chazon, y);
  assert(joins >= 0 && joins <= 2);
  joined[kMatotMasei] = joins >= 1;
  joined[kChukatBalak] = joins == 2;
  // Devarim to Nitzavim: eight Shabbatot from Shabbat Chazon, since Tisha B'Av is 51 days
  // before the next Rosh Hashanah and falls on Saturday, Sunday, Tuesday or Thursday.
  assert(FreeShabbatot(chazon, y.nextRosh, y) == kNitzavim - kDevarim + 1);
  joined[kNitzavimVayeilech] = ShabbatotBeforeSukkot(y.nextRosh) == 1;
  return joined;
}

// The Hebrew year of a day in the span.
Year YearOf(Date d, Schedule s) {
  // Rosh Hashanah never falls before September: a day before September belongs to the
  // year that began the autumn before.
  const DayMonthYear g = Split(d);
  const int autumn = g.month < 9 ? g.year - 1 : g.year;
  HebrewYear h = HebrewYearOf(autumn);
  if (d < h.roshHashanah) h = HebrewYearOf(autumn - 1);
  Year y{h.roshHashanah, h.pesachNext, AddDays(h.length, h.roshHashanah), h.length > 355, s};
  for (const FestivalDays& f : kFestivals) {
    if (!KeptBy(f, s)) continue;
    const Date last = AddDays(f.last, Start(y, f.from));
    for (Date day = SaturdayOnOrAfter(AddDays(f.first, Start(y, f.from))); day <= last;
         day = AddDays(7, day)) {
      assert(y.festivalCount < static_cast<int>(y.festivalShabbatot.size()));
      y.festivalShabbatot[y.festivalCount++] = day;
    }
  }
  return y;
}

std::string_view SpecialOf(Date d, const Year& y) {
  for (const SpecialShabbat& sp : kSpecial) {
    const long n = DaysBetween(Start(y, sp.from), d);
    if (n >= sp.first && n <= sp.last) return sp.name;
  }
  return {};
}

// What a year reads on one schedule.
struct Plan {
  Year year;
  Date bereshit;        // the Shabbat after Simchat Torah
  Joined joined;        // the pairs read together from then to the year's end
  bool vayeilechFirst;  // Vayeilech is read in Tishrei, before Haazinu
};

Plan PlanOf(const Year& y) {
  const int diaspora = y.schedule == Schedule::kDiaspora ? 1 : 0;
  const Date bereshit = SaturdayOnOrAfter(AddDays(kSimchatTorah[diaspora] + 1, y.rosh));
  const Date chazon = SaturdayOnOrAfter(AddDays(kChazon, y.pesach));
  return {y, bereshit, JoinedPairs(y, bereshit, chazon), ShabbatotBeforeSukkot(y.rosh) == 2};
}

// Calls come mostly for the Saturdays of one year in turn (a month, a year, the span in
// order), so each thread keeps the last plan of each schedule and uses it again for a day
// of its year: a plan depends on nothing but the year and the schedule.
const Plan& PlanOf(Date d, Schedule s) {
  thread_local std::array<std::optional<Plan>, 2> last;
  std::optional<Plan>& plan = last[s == Schedule::kDiaspora ? 1 : 0];
  if (!plan || d < plan->year.rosh || d >= plan->year.nextRosh) plan = PlanOf(YearOf(d, s));
  return *plan;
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
  static const Date kEnd = [] {
    const HebrewYear last = HebrewYearOf(kLastYear);
    return AddDays(last.length, last.roshHashanah);
  }();
  if (saturday < kFirstDay || saturday >= kEnd || DayOfWeek(saturday) != 7) return std::nullopt;
  const Plan& plan = PlanOf(saturday, schedule);
  const Year& y = plan.year;

  ShabbatReading r;
  if (std::string_view festival = FestivalOf(saturday, y); !festival.empty()) {
    r.festival = festival;
  } else if (saturday < plan.bereshit) {
    // Tishrei before Sukkot: Haazinu, after Vayeilech when there are two such Shabbatot.
    const bool first = saturday < AddDays(7, y.rosh);
    r = Reading(plan.vayeilechFirst && first ? kVayeilech : kHaazinu, Joined{});
  } else {
    r = Reading(Advance(0, FreeShabbatot(plan.bereshit, saturday, y), plan.joined), plan.joined);
  }
  r.special = r.first == kBeshalach ? kShira : SpecialOf(saturday, y);
  return r;
}

}  // namespace luach
