// SPDX-License-Identifier: GPL-3.0-or-later
#include "annotate/annotation.h"

#include <algorithm>
#include <array>
#include <limits>

#include "annotate/hebrew_months.h"
#include "annotate/rules.h"
#include "core/text_number.h"
#include "numerals/hebrew_numerals.h"

namespace luach {

namespace {

using S = CalendarState;

constexpr std::string_view kElul = "אלול";

void SetMonthLengths(S& s) {
  // Heshvan is long only in a full year, Kislev short only in a deficient one.
  s.LenTishrei = 30;
  s.LenHeshvan = (s.YearLen == 355 || s.YearLen == 385) ? 30 : 29;
  s.LenKislev = (s.YearLen == 353 || s.YearLen == 383) ? 29 : 30;
  s.LenTevet = 29;
  s.LenShevat = 30;
  s.LenAdar = 29;
  s.LenAdar1 = 30;
  s.LenAdar2 = 29;
  s.LenNisan = 30;
  s.LenIyar = 29;
  s.LenSivan = 30;
  s.LenTammuz = 29;
  s.LenAv = 30;
  s.LenElul = 29;
}

// The offset kept in 16 bits; dates beyond its reach saturate, which leaves them
// outside the year in force and so without a Hebrew day.
std::int16_t Saturate16(long n) {
  constexpr long lo = std::numeric_limits<std::int16_t>::min();
  constexpr long hi = std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(n < lo ? lo : n > hi ? hi : n);
}

// The months of the year in force with their offsets from Rosh Hashanah.
struct MonthSpan {
  std::string_view name;
  int start, end;
};
using YearSpans = std::array<MonthSpan, 13>;

int SpansOfYear(const S& s, YearSpans& spans) {
  int count = 0, start = 0;
  for (const HebrewMonth& m : MonthsOfYear(s.YearLen > 370)) {
    spans[count++] = {m.name, start, start + s.*m.length};
    start += s.*m.length;
  }
  return count;
}

// The month cascade: the tests run from the last month back to Tishrei and every test
// with n < end(k) overwrites, so the first month in calendar order whose end lies past
// n wins. On or after the next Rosh Hashanah nothing matches (Text2 keeps the month of
// the previous cell); before Rosh Hashanah Tishrei wins with an empty numeral.
// The dated cells of a grid ascend, so the search starts at the month of the cell before.
const MonthSpan* MonthCascade(std::span<const MonthSpan> spans, int n, size_t& from) {
  if (from >= spans.size() || n < spans[from].start) from = 0;
  for (size_t k = from; k < spans.size(); ++k)
    if (n < spans[k].end) return &spans[from = k];
  return nullptr;
}

void YearTypeCaption(const S& s, Grid& g) {
  g.Text5.clear();
  g.Label3_1.clear();
  if (s.YearLen > 370) {
    g.Text5 = "מעוברת";
    g.Label3_1 = "שנה";
  }
  const char* kind = nullptr;
  if (s.YearLen == 355 || s.YearLen == 385) kind = "מלאה";
  if (s.YearLen == 353 || s.YearLen == 383) kind = "חסרה";
  if (s.YearLen == 354 || s.YearLen == 384) kind = "כסידרה";
  if (kind) {
    g.Text5 += ' ';
    g.Text5 += kind;
    g.Label3_1 = "שנה";
  }
}

void MonthButtons(const S& s, Grid& g) {
  g.Command3Visible = true;
  g.Command4Visible = true;
  if (g.Text2 == "אלול") g.Command3Visible = false;
  if (g.Text2 == "תשרי") g.Command4Visible = false;
  // When Rosh Hashanah falls on 1 October the September grid ends in Elul and every
  // grid before it does too, so browsing back would never end: stop at September.
  const DayMonthYear rosh = Split(s.RoshDate);
  const Date lastDay = MakeDate(s.CurYear, s.CurMonth + 1, 0);
  if (rosh.month == 10 && rosh.day == 1 && lastDay < s.RoshDate) {
    g.Command3Visible = true;
    g.Command4Visible = false;
  }
}

}  // namespace

void AnnotateGrid(S& s, Grid& g, const DayMonthYear& today, bool diaspora) {
  SetMonthLengths(s);
  const Date firstOfMonth = MakeDate(s.CurYear, s.CurMonth, 1);
  YearSpans spans;
  const std::span<const MonthSpan> months(spans.data(), SpansOfYear(s, spans));
  size_t monthHint = 0;
  // The rules of the month in Text2, looked up again only when Text2 changes.
  std::string_view rulesMonth;
  const RulesByMonth::Month *festival = nullptr, *summer = nullptr;
  for (int i = 0; i < kCells; ++i) {
    Cell& c = g.cells[i];
    c.dh = {};
    int hebrewDay = 0;  // the number c.dh writes
    // A blank cell keeps the offsets of the latest dated cell, of this pass or the last.
    if (!c.d.empty()) {
      const Date date = AddDays(static_cast<long>(LeadingNumberOfDigits(c.d)) - 1, firstOfMonth);
      s.DaysFromRosh = Saturate16(DaysBetween(s.RoshDate, date));
      s.DaysBeforeRosh = -static_cast<double>(DaysBetween(date, s.RoshDate));
    }
    if (const MonthSpan* m = MonthCascade(months, s.DaysFromRosh, monthHint)) {
      g.Text2 = m->name;
      hebrewDay = s.DaysFromRosh - m->start + 1;
      c.dh = DayNumeral(hebrewDay);
    }
    if (c.d.empty()) {
      c.dh = {};
      hebrewDay = 0;
    }
    if (s.DaysBeforeRosh < 0) {
      // Before Rosh Hashanah: count back into Elul; before 1 Elul there is no day.
      g.Text2 = kElul;
      if (!c.d.empty()) {
        hebrewDay = std::max(s.LenElul + s.DaysFromRosh + 1, 0);
        c.dh = DayNumeral(hebrewDay);
      }
    }
    c.bold = false;
    ApplyWeekdayAndRoshChodesh(s, g, i, c.dh);
    if (c.d.empty()) c.hodaa = {};
    if (g.Text2 != rulesMonth) {
      rulesMonth = g.Text2;
      festival = FestivalRulesByMonth(diaspora)[rulesMonth];
      summer = SummerRulesByMonth(diaspora)[rulesMonth];
    }
    ApplyDateRules(festival, s, g, i, c.dh);
    ApplyNationalDays(s, g, i, hebrewDay);
    ApplyDateRules(summer, s, g, i, c.dh);
    if (IsToday(c, s, today)) c.Paint(kTodayTint);
    if (!c.d.empty() && c.hodaa.empty()) c.hodaa = g.Text2;
  }
  YearTypeCaption(s, g);
  MonthButtons(s, g);
}

}  // namespace luach
