// SPDX-License-Identifier: GPL-3.0-or-later
#include "annotate/rules.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "annotate/hebrew_months.h"

namespace luach {

namespace {

using enum Paint;
using enum On;
using enum When;

constexpr std::string_view kTishrei = "תשרי", kKislev = "כסלו", kTevet = "טבת", kShevat = "שבט",
                           kAdar = "אדר", kAdar1 = "אדר א", kAdar2 = "אדר ב", kNisan = "ניסן",
                           kIyar = "אייר", kSivan = "סיון", kAv = "אב", kElul = "אלול";

// At most one rule matches a cell: no two rows share a date.
constexpr auto kFestivalRules = std::to_array<DateRule>({
    // month,  day,  text after the month line,          colour,   controls, year
    // Tishrei. Only the Tishrei of the year in force maps, so these never repeat.
    {kTishrei, "א", "א' ראש השנה", Festival, AllThree},
    {kTishrei, "ב", "ב' ראש השנה", Festival, AllThree},
    {kTishrei, "ג", "צום גדליהו", Unchanged, AllThree},
    {kTishrei, "ט", "ערב יום הכפורים", Light, AllThree},
    {kTishrei, "י", "יום הכפורים", Festival, AllThree},
    {kTishrei, "יד", "ערב סוכות ", Light, AllThree},
    {kTishrei, "טו", "סוכות", Festival, AllThree},
    {kTishrei, "טז", "חול המועד", Light, DhOnly},
    {kTishrei, "יז", "חול המועד", Light, DhOnly},
    {kTishrei, "יח", "חול המועד", Light, DhOnly},
    {kTishrei, "יט", "חול המועד", Light, DhOnly},
    {kTishrei, "כ", "חול המועד", Light, DhOnly},
    {kTishrei, "כא", "חול המועד\nהושענה רבא", Light, DhOnly},
    {kTishrei, "כב", "שמיני עצרת שמחת תורה", Festival, AllThree},
    {kTishrei, "כג", "אסרו חג", Unchanged, AllThree},
    // Chanukah, with the candle of the evening. The eight days end on 2 Tevet after a
    // 30-day Kislev and on 3 Tevet after a 29-day one.
    {kKislev, "כד", "ערב חנוכה\nנר ראשון", Light, DhOnly},
    {kKislev, "כה", "א חנוכה\nנר שני", Light, DhOnly},
    {kKislev, "כו", "  ב חנוכה\nנר שלשי", Light, DhOnly},
    {kKislev, "כז", "  ג חנוכה\nנר רביעי", Light, DhOnly},
    {kKislev, "כח", "  ד חנוכה\nנר חמשי", Light, DhOnly},
    {kKislev, "כט", "  ה חנוכה\nנר ששי", Light, DhOnly, Kislev30},
    {kKislev, "ל", "ו חנוכה\nנר שבעי", Light, DhOnly, Kislev30},
    {kTevet, "א", "ז חנוכה\nנר שמני", Light, DhOnly, Kislev30},
    {kTevet, "ב", "ח חנוכה ", Light, DhOnly, Kislev30},
    {kKislev, "כט", "  ה חנוכה\nנר ששי", Light, DhOnly, Kislev29},
    {kTevet, "א", "ו חנוכה\nנר שבעי", Light, DhOnly, Kislev29},
    {kTevet, "ב", "ז חנוכה\nנר שמני", Light, DhOnly, Kislev29},
    {kTevet, "ג", "ח חנוכה ", Light, DhOnly, Kislev29},
    // Winter. Purim and its neighbours fall in Adar II of a leap year; Tel Hai in Adar I.
    {kTevet, "י", "צום עשרה בטבת", Unchanged, DhOnly},
    {kShevat, "טו", "טו בשבט", Light, DhOnly},
    {kAdar, "יא", "יום תל חי", Light, DhOnly},
    {kAdar1, "יא", "יום תל חי", Light, DhOnly},
    {kAdar, "יג", "תענית אסתר", Light, DhOnly},
    {kAdar, "יד", "פורים", Festival, DhOnly},
    {kAdar, "טו", "שושן פורים", Unchanged, DhOnly},
    {kAdar2, "יג", "תענית אסתר", Unchanged, DhOnly},
    {kAdar2, "יד", "פורים", Festival, DhOnly},
    {kAdar2, "טו", "שושן פורים", Unchanged, DhOnly},
    // Pesach: the middle line " פסח" keeps its leading blank.
    {kNisan, "יד", " פסח\nליל הסדר", Light, AllThree},
    {kNisan, "טו", " פסח\nחג הפסח", Festival, AllThree},
    {kNisan, "טז", " פסח\nא' דחול המועד", Light, AllThree},
    {kNisan, "יז", " פסח\nב' דחול המועד", Light, AllThree},
    {kNisan, "יח", " פסח\nג' דחול המועד", Light, AllThree},
    {kNisan, "יט", " פסח\nד' דחול המועד", Light, AllThree},
    {kNisan, "כ", " פסח\nה' דחול המועד", Light, AllThree},
    {kNisan, "כא", " פסח\nשביעי של פסח", Festival, AllThree},
    {kNisan, "כב", "אסרו חג", Unchanged, AllThree},
    {kIyar, "יח", "לג בעומר", Light, DhOnly},
});

constexpr auto kSummerRules = std::to_array<DateRule>({
    {kSivan, "ה", "ערב שבועות", Light, AllThree},
    // Jerusalem Day, kept since the first anniversary of the city's reunion.
    {kIyar, "כח", "יום ירושלים", Light, DhOnly, From5728},
    {kSivan, "ו", "שבועות", Festival, AllThree},
    {kAv, "ט", "תשעה באב", Mourning, DhOnly},
    // Also the day before Rosh Hashanah, whose Elul date is counted back from it.
    {kElul, "כט", "ערב ראש השנה", Light, AllThree},
});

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

std::span<const DateRule> FestivalRules() { return kFestivalRules; }
std::span<const DateRule> SummerRules() { return kSummerRules; }

RulesByMonth::RulesByMonth(std::span<const DateRule> rules) {
  for (const DateRule& r : rules) {
    auto it = std::find_if(months_.begin(), months_.end(),
                           [&](const Month& m) { return m.name == r.month; });
    if (it == months_.end()) it = months_.insert(months_.end(), Month{r.month, {}});
    it->rules.push_back({&r, Note(r.month, r.text)});
  }
}

const RulesByMonth::Month* RulesByMonth::operator[](std::string_view month) const {
  for (const Month& m : months_)
    if (m.name == month) return &m;
  return nullptr;
}

const RulesByMonth& FestivalRulesByMonth() {
  static const RulesByMonth index(FestivalRules());
  return index;
}

const RulesByMonth& SummerRulesByMonth() {
  static const RulesByMonth index(SummerRules());
  return index;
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
  for (const auto& [r, note] : rules->rules) {
    if (r->day != day || !Applies(r->when, s)) continue;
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
