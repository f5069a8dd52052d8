#include "annotate/annotation.h"

#include <array>
#include <limits>

#include "annotate/rules.h"
#include "numerals/hebrew_numerals.h"

namespace luach {

namespace {

using S = CalendarState;

constexpr std::array<HebrewMonth, 12> kCommonYear = {{
    {"תשרי", &S::LenTishrei}, {"חשון", &S::LenHeshvan}, {"כסלו", &S::LenKislev},
    {"טבת", &S::LenTevet},    {"שבט", &S::LenShevat},   {"אדר", &S::LenAdar},
    {"ניסן", &S::LenNisan},   {"אייר", &S::LenIyar},    {"סיון", &S::LenSivan},
    {"תמוז", &S::LenTammuz},  {"אב", &S::LenAv},        {"אלול", &S::LenElul},
}};

constexpr std::array<HebrewMonth, 13> kLeapYear = {{
    {"תשרי", &S::LenTishrei}, {"חשון", &S::LenHeshvan}, {"כסלו", &S::LenKislev},
    {"טבת", &S::LenTevet},    {"שבט", &S::LenShevat},   {"אדר א", &S::LenAdar1},
    {"אדר ב", &S::LenAdar2},  {"ניסן", &S::LenNisan},   {"אייר", &S::LenIyar},
    {"סיון", &S::LenSivan},   {"תמוז", &S::LenTammuz},  {"אב", &S::LenAv},
    {"אלול", &S::LenElul},
}};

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

// The month cascade: the tests run from the last month back to Tishrei and every test
// with n < end(k) overwrites, so the first month in calendar order whose end lies past
// n wins. On or after the next Rosh Hashanah nothing matches and Text2 keeps the month
// of the previous cell; before Rosh Hashanah Tishrei wins with an empty numeral.
void MonthCascade(const S& s, Grid& g, Cell& c) {
  const int n = s.DaysFromRosh;
  int start = 0;
  for (const HebrewMonth& m : MonthsOfYear(s.YearLen > 370)) {
    const int end = start + s.*m.length;
    if (n < end) {
      g.Text2 = m.name;
      c.dh = toHebAB(n - start + 1);
      return;
    }
    start = end;
  }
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

std::span<const HebrewMonth> MonthsOfYear(bool leap) {
  if (leap) return kLeapYear;
  return kCommonYear;
}

void AnnotateGrid(S& s, Grid& g, const DayMonthYear& today) {
  SetMonthLengths(s);
  for (int i = 0; i < kCells; ++i) {
    Cell& c = g.cells[i];
    c.dh.clear();
    // A blank cell keeps the offsets of the latest dated cell, of this pass or the last.
    if (!c.d.empty()) {
      const Date date = MakeDate(s.CurYear, s.CurMonth, std::stoi(c.d));
      s.DaysFromRosh = Saturate16(DaysBetween(s.RoshDate, date));
      s.DaysBeforeRosh = -static_cast<double>(DaysBetween(date, s.RoshDate));
    }
    MonthCascade(s, g, c);
    if (c.d.empty()) c.dh.clear();
    if (s.DaysBeforeRosh < 0) {
      // Before Rosh Hashanah: count back into Elul; before 1 Elul there is no day.
      g.Text2 = "אלול";
      if (!c.d.empty()) c.dh = toHebAB(s.LenElul + s.DaysFromRosh + 1);
    }
    c.bold = false;
    ApplyWeekdayAndRoshChodesh(s, g, i);
    if (c.d.empty()) c.hodaa.clear();
    ApplyDateRules(FestivalRules(), s, g, i);
    ApplyNationalDays(s, g, i);
    ApplyDateRules(SummerRules(), s, g, i);
    if (IsToday(c, s, today)) c.Paint(kTodayTint);
    if (!c.d.empty() && c.hodaa.empty()) c.hodaa = g.Text2;
  }
  YearTypeCaption(s, g);
  MonthButtons(s, g);
}

}  // namespace luach
