// SPDX-License-Identifier: GPL-3.0-or-later
#include "annotate/rules.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "annotate/hebrew_months.h"
#include "numerals/hebrew_numerals.h"

namespace luach {

namespace {

using enum Paint;
using enum On;
using enum When;
using enum HebMonth;

constexpr std::string_view kNisan = "ניסן", kIyar = "אייר";

// Purim and its neighbours fall in Adar II of a leap year.
constexpr FestivalDay InAdar2(const FestivalDay& d) { return MovedTo(d, AdarII, d.day); }

// At most one rule matches a cell: no two rows share a date.
constexpr auto kFestivalRules = std::to_array<DateRule>({
    // the day (date and text),   colour,   controls, year
    // Tishrei. Only the Tishrei of the year in force maps, so these never repeat.
    {kRoshHashana1, Festival, AllThree},
    {kRoshHashana2, Festival, AllThree},
    {kTzomGedaliah, Unchanged, AllThree},
    {kErevYomKippur, Light, AllThree},
    {kYomKippur, Festival, AllThree},
    {kErevSukkot, Light, AllThree},
    {kSukkot, Festival, AllThree},
    {kCholHamoedSukkot[0], Light, DhOnly},
    {kCholHamoedSukkot[1], Light, DhOnly},
    {kCholHamoedSukkot[2], Light, DhOnly},
    {kCholHamoedSukkot[3], Light, DhOnly},
    {kCholHamoedSukkot[4], Light, DhOnly},
    {kHoshanaRaba, Light, DhOnly},
    {kShminiAtzeret, Festival, AllThree},
    {kIsruChagSukkot, Unchanged, AllThree},
    // Chanukah, with the candle of the evening. The eight days end on 2 Tevet after a
    // 30-day Kislev and on 3 Tevet after a 29-day one.
    {kErevChanukah, Light, DhOnly},
    {kChanukah[0], Light, DhOnly},
    {kChanukah[1], Light, DhOnly},
    {kChanukah[2], Light, DhOnly},
    {kChanukah[3], Light, DhOnly},
    {kChanukah[4], Light, DhOnly, Kislev30},
    {kChanukah[5], Light, DhOnly, Kislev30},
    {kChanukah[6], Light, DhOnly, Kislev30},
    {kChanukah[7], Light, DhOnly, Kislev30},
    {kChanukah[4], Light, DhOnly, Kislev29},
    {MovedTo(kChanukah[5], Tevet, 1), Light, DhOnly, Kislev29},
    {MovedTo(kChanukah[6], Tevet, 2), Light, DhOnly, Kislev29},
    {MovedTo(kChanukah[7], Tevet, 3), Light, DhOnly, Kislev29},
    // Winter. Purim and its neighbours fall in Adar II of a leap year; Tel Hai in Adar I.
    {kAsaraBTevet, Unchanged, DhOnly},
    {kTuBiShvat, Light, DhOnly},
    {{Adar, 11, {}, "יום תל חי"}, Light, DhOnly},
    {{AdarI, 11, {}, "יום תל חי"}, Light, DhOnly},
    {kTaanitEsther, Light, DhOnly},
    {kPurim, Festival, DhOnly},
    {kShushanPurim, Unchanged, DhOnly},
    {InAdar2(kTaanitEsther), Unchanged, DhOnly},
    {InAdar2(kPurim), Festival, DhOnly},
    {InAdar2(kShushanPurim), Unchanged, DhOnly},
    // Pesach: the middle line " פסח" keeps its leading blank.
    {kErevPesach, Light, AllThree},
    {kPesach, Festival, AllThree},
    {kCholHamoedPesach[0], Light, AllThree},
    {kCholHamoedPesach[1], Light, AllThree},
    {kCholHamoedPesach[2], Light, AllThree},
    {kCholHamoedPesach[3], Light, AllThree},
    {kCholHamoedPesach[4], Light, AllThree},
    {kShviiShelPesach, Festival, AllThree},
    {kIsruChagPesach, Unchanged, AllThree},
    {kLagBaOmer, Light, DhOnly},
});

constexpr auto kSummerRules = std::to_array<DateRule>({
    {kErevShavuot, Light, AllThree},
    // Jerusalem Day, kept since the first anniversary of the city's reunion.
    {{Iyar, 28, {}, "יום ירושלים"}, Light, DhOnly, From5728},
    {kShavuot, Festival, AllThree},
    {kTishaBAv, Mourning, DhOnly},
    {kErevRoshHashana, Light, AllThree},
});

// Outside Israel: the rows that take the place of Israel's on their dates, and the days
// Israel does not keep. The second days are Yom Tov as the first; Chol HaMoed of Pesach is
// counted from 17 Nisan, the day after the second day.
constexpr auto kDiasporaFestivalRules = std::to_array<DateRule>({
    {kSukkot2, Festival, AllThree},
    {kShminiAtzeretAlone, Festival, AllThree},
    {kSimchatTorah, Festival, AllThree},
    {kIsruChagSukkotDiaspora, Unchanged, AllThree},
    {kPesach2, Festival, AllThree},
    {kCholHamoedPesachDiaspora[0], Light, AllThree},
    {kCholHamoedPesachDiaspora[1], Light, AllThree},
    {kCholHamoedPesachDiaspora[2], Light, AllThree},
    {kCholHamoedPesachDiaspora[3], Light, AllThree},
    {kAcharonShelPesach, Festival, AllThree},
    {kIsruChagPesachDiaspora, Unchanged, AllThree},
});

constexpr auto kDiasporaSummerRules = std::to_array<DateRule>({
    {kShavuot2, Festival, AllThree},
});

bool SameDate(const DateRule& a, const DateRule& b) {
  return a.day.month == b.day.month && a.day.day == b.day.day && a.when == b.when;
}

// Israel's table with the diaspora's rows in place of those of the same date, and the rest
// of them after it.
std::vector<DateRule> InTheDiaspora(std::span<const DateRule> israel,
                                    std::span<const DateRule> changes) {
  std::vector<DateRule> rules;
  for (const DateRule& r : israel) {
    const auto same = std::find_if(changes.begin(), changes.end(),
                                   [&](const DateRule& c) { return SameDate(c, r); });
    rules.push_back(same == changes.end() ? r : *same);
  }
  for (const DateRule& c : changes)
    if (std::none_of(israel.begin(), israel.end(),
                     [&](const DateRule& r) { return SameDate(c, r); }))
      rules.push_back(c);
  return rules;
}

Rgb ColorOf(const CalendarState& s, Paint p) {
  switch (p) {
    case Light:
      return s.LightColor;
    case Festival:
      return s.FestivalColor;
    case Mourning:
      return s.MourningColor;
    case Shabbat:
      return s.ShabbatColor;
    case Unchanged:
      break;
  }
  return kWhite;
}

// The Hebrew year of the grid's Nisan and Iyar: the one in force, begun in the autumn
// of RoshDate's Gregorian year.
int SpringHebrewYear(const CalendarState& s) { return Split(s.RoshDate).year + 3761; }

bool Applies(When when, const CalendarState& s) {
  switch (when) {
    case EveryYear:
      return true;
    case Kislev30:
      return s.LenKislev == 30;
    case Kislev29:
      return s.LenKislev == 29;
    case From5728:
      return SpringHebrewYear(s) >= 5728;
  }
  return false;
}

// The notes are built from a fixed set of texts; each one is kept once, for the whole
// run, and cells hold views of it. The calendar runs on one thread.
std::string_view Interned(std::string text) {
  static std::unordered_set<std::string> texts;  // nodes never move
  return *texts.insert(std::move(text)).first;
}

// " ר'ח " and the month: one line, no line feed.
std::string_view RoshChodeshNote(std::string_view month) {
  static const auto notes = [] {
    std::vector<std::pair<std::string_view, std::string_view>> n;
    for (bool leap : {false, true})
      for (const HebrewMonth& m : MonthsOfYear(leap))
        n.emplace_back(m.name, Interned(" ר'ח " + std::string(m.name)));
    return n;
  }();
  for (const auto& [name, note] : notes)
    if (name == month) return note;
  return Interned(" ר'ח " + std::string(month));
}

// The month name, LF and the rule's text.
std::string_view Note(std::string_view month, std::string_view text) {
  std::string note(month);
  note += '\n';
  note += text;
  return Interned(std::move(note));
}

// Where the national days go, by the grid column (0 Sunday .. 6 Saturday) of their date.
// 15 Nisan falls only on Sunday, Tuesday, Thursday or Saturday, so 27 Nisan meets only
// Sunday, Tuesday, Thursday or Friday and 5 Iyar only Monday, Wednesday, Friday or
// Saturday; the other rows keep the table whole.
struct Shift {
  std::optional<int> independence;  // offset of the Independence Day cell
  std::optional<int> memorial;      // offset of the memorial cell
};

// 27 Nisan: Thursday before a Friday, Monday after a Sunday, dropped on a Saturday.
constexpr std::array<Shift, 7> kHolocaustDay = {{
    {std::nullopt, +1},            // Sunday
    {std::nullopt, 0},             // Monday
    {std::nullopt, 0},             // Tuesday
    {std::nullopt, 0},             // Wednesday
    {std::nullopt, 0},             // Thursday
    {std::nullopt, -1},            // Friday
    {std::nullopt, std::nullopt},  // Saturday
}};
// Before 5757 a Sunday kept the day; the move keeps it from opening as Shabbat ends.
constexpr std::array<Shift, 7> kHolocaustDayBefore5757 = [] {
  auto t = kHolocaustDay;
  t[0] = {std::nullopt, 0};
  return t;
}();

// 5 Iyar: Independence Day with Memorial Day on the day before it, moved back to
// Thursday off a Friday or Saturday and on to Tuesday off a Monday.
constexpr std::array<Shift, 7> kIndependenceDay = {{
    {0, -1},   // Sunday
    {+1, 0},   // Monday
    {0, -1},   // Tuesday
    {0, -1},   // Wednesday
    {0, -1},   // Thursday
    {-1, -2},  // Friday
    {-2, -3},  // Saturday
}};
// Before 5764 a Monday kept both days where they fell.
constexpr std::array<Shift, 7> kIndependenceDayBefore5764 = [] {
  auto t = kIndependenceDay;
  t[1] = {0, -1};
  return t;
}();

// Whether the day whose own date is day `base` of its month, moved by `table` off the
// weekday of that date, lands on a cell of day `day` in `column`. The moves stay inside a
// week, so the own date lies in the cell's row, at column - (day - base); looking from the
// moved day's cell finds it even when the own date lies in another month's grid.
bool LandsOn(const std::array<Shift, 7>& table, std::optional<int> Shift::*which, int base, int day,
             int column) {
  const int offset = day - base;
  const int from = column - offset;
  if (from < 0 || from > 6) return false;
  const std::optional<int>& shift = table[from].*which;
  return shift && *shift == offset;
}

}  // namespace

std::span<const DateRule> FestivalRules(bool diaspora) {
  static const std::vector<DateRule> outside =
      InTheDiaspora(kFestivalRules, kDiasporaFestivalRules);
  return diaspora ? std::span<const DateRule>(outside) : kFestivalRules;
}
std::span<const DateRule> SummerRules(bool diaspora) {
  static const std::vector<DateRule> outside = InTheDiaspora(kSummerRules, kDiasporaSummerRules);
  return diaspora ? std::span<const DateRule>(outside) : kSummerRules;
}

RulesByMonth::RulesByMonth(std::span<const DateRule> rules) {
  for (const DateRule& r : rules) {
    const std::string_view month = GridMonthName(r.day.month);
    auto it = std::find_if(months_.begin(), months_.end(),
                           [&](const Month& m) { return m.name == month; });
    if (it == months_.end()) it = months_.insert(months_.end(), Month{month, {}});
    it->rules.push_back({&r, DayNumeral(r.day.day), Note(month, r.day.note)});
  }
}

const RulesByMonth::Month* RulesByMonth::operator[](std::string_view month) const {
  for (const Month& m : months_)
    if (m.name == month) return &m;
  return nullptr;
}

const RulesByMonth& FestivalRulesByMonth(bool diaspora) {
  static const RulesByMonth israel(FestivalRules(false)), outside(FestivalRules(true));
  return diaspora ? outside : israel;
}

const RulesByMonth& SummerRulesByMonth(bool diaspora) {
  static const RulesByMonth israel(SummerRules(false)), outside(SummerRules(true));
  return diaspora ? outside : israel;
}

void ApplyWeekdayAndRoshChodesh(const CalendarState& s, Grid& g, int i, std::string_view day) {
  Cell& c = g.cells[i];
  if (!c.d.empty()) {
    const unsigned column = static_cast<unsigned>(i) % 7;
    if (column == 6) c.Paint(s.ShabbatColor);
    if (column == 5) c.Paint(s.LightColor);
  }
  if (day == "א") {
    c.bold = true;
    c.hodaa = RoshChodeshNote(g.Text2);
  }
}

void ApplyDateRules(const RulesByMonth::Month* rules, const CalendarState& s, Grid& g, int i,
                    std::string_view day) {
  if (!rules) return;
  Cell& c = g.cells[i];
  for (const auto& [r, ruleDay, note] : rules->rules) {
    if (ruleDay != day || !Applies(r->when, s)) continue;
    if (r->paint != Unchanged) {
      const Rgb color = ColorOf(s, r->paint);
      if (r->on == AllThree)
        c.Paint(color);
      else
        c.dhColor = color;
    }
    c.hodaa = note;
  }
}

void ApplyNationalDays(const CalendarState& s, Grid& g, int i, int day) {
  // Only 26 to 28 Nisan and 2 to 6 Iyar can be national days.
  if (day < 2 || day > 28 || (day > 6 && day < 26)) return;
  // The days are marked from the years they were first kept: Independence and Memorial
  // Day from 5708, Holocaust Remembrance Day from 5711.
  const int year = SpringHebrewYear(s);
  if (year < 5708) return;
  Cell& c = g.cells[i];
  const int column = i % 7;
  auto memorial = [&](std::string_view name) {
    c.dhColor = s.MourningColor;
    c.hodaa = Note(g.Text2, name);
  };
  if (g.Text2 == kNisan) {
    const auto& holocaust = year >= 5757 ? kHolocaustDay : kHolocaustDayBefore5757;
    if (year >= 5711 && LandsOn(holocaust, &Shift::memorial, 27, day, column))
      memorial("יום השואה והגבורה");
  } else if (g.Text2 == kIyar) {
    const auto& independence = year >= 5764 ? kIndependenceDay : kIndependenceDayBefore5764;
    if (LandsOn(independence, &Shift::independence, 5, day, column)) {
      c.Paint(s.ShabbatColor);
      c.hodaa = Note(g.Text2, "יום העצמאות");
    }
    if (LandsOn(independence, &Shift::memorial, 5, day, column))
      memorial("יום הזכרון לחללי מערכות ישראל");
  }
}

}  // namespace luach
