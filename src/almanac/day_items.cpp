// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/day_items.h"

#include <array>
#include <optional>

#include "almanac/hebrew_date.h"
#include "almanac/modern_days.h"
#include "almanac/molad.h"

namespace luach {

namespace {

using enum HebMonth;
using enum ItemKind;

// Where a fixed-date item is kept.
enum class Where : std::uint8_t { Everywhere, Israel, Diaspora };

struct FixedItem {
  HebMonth month;  // Adar stands for the Adar of Purim: Adar II in a leap year
  int day;
  ItemKind kind;
  std::string_view id;
  std::string_view name;
  std::string_view gridPhrase;
  Where where = Where::Everywhere;
  bool secondDay = false;  // a second festival day of the diaspora
};

using W = Where;
constexpr auto kFixedItems = std::to_array<FixedItem>({
    // month, day, kind, id, name, the grid's line, where
    {Tishrei, 1, Festival, "rosh-hashana", "ראש השנה, יום א׳", "א' ראש השנה"},
    {Tishrei, 2, Festival, "rosh-hashana", "ראש השנה, יום ב׳", "ב' ראש השנה"},
    {Tishrei, 9, Festival, "erev-yom-kippur", "ערב יום הכיפורים", "ערב יום הכפורים"},
    {Tishrei, 10, Festival, "yom-kippur", "יום הכיפורים", "יום הכפורים"},
    {Tishrei, 14, Festival, "erev-sukkot", "ערב סוכות", "ערב סוכות"},
    {Tishrei, 15, Festival, "sukkot", "סוכות", "סוכות"},
    {Tishrei, 16, Festival, "chol-hamoed", "חול המועד סוכות", "חול המועד", W::Israel},
    {Tishrei, 16, Festival, "sukkot-2", "סוכות, יום טוב שני", "", W::Diaspora, true},
    {Tishrei, 17, Festival, "chol-hamoed", "חול המועד סוכות", "חול המועד"},
    {Tishrei, 18, Festival, "chol-hamoed", "חול המועד סוכות", "חול המועד"},
    {Tishrei, 19, Festival, "chol-hamoed", "חול המועד סוכות", "חול המועד"},
    {Tishrei, 20, Festival, "chol-hamoed", "חול המועד סוכות", "חול המועד"},
    {Tishrei, 21, Festival, "chol-hamoed", "חול המועד סוכות", "חול המועד"},
    {Tishrei, 21, Festival, "hoshana-raba", "הושענא רבה", "הושענה רבא"},
    {Tishrei, 22, Festival, "shmini-atzeret", "שמיני עצרת ושמחת תורה", "שמיני עצרת שמחת תורה",
     W::Israel},
    {Tishrei, 22, Festival, "shmini-atzeret", "שמיני עצרת", "שמיני עצרת שמחת תורה", W::Diaspora},
    {Tishrei, 23, Minor, "isru-chag", "אסרו חג", "אסרו חג", W::Israel},
    {Tishrei, 23, Festival, "simchat-torah", "שמחת תורה", "", W::Diaspora, true},
    {Kislev, 24, Festival, "erev-chanukah", "ערב חנוכה", "ערב חנוכה"},
    {Shevat, 15, Minor, "tu-bishvat", "ט״ו בשבט", "טו בשבט"},
    {Adar, 14, Festival, "purim", "פורים", "פורים"},
    {Adar, 15, Festival, "shushan-purim", "שושן פורים", "שושן פורים"},
    {AdarI, 14, Minor, "purim-katan", "פורים קטן", ""},
    {Nisan, 14, Festival, "erev-pesach", "ערב פסח", "ליל הסדר"},
    {Nisan, 15, Festival, "pesach", "פסח", "חג הפסח"},
    {Nisan, 16, Festival, "chol-hamoed", "חול המועד פסח", "א' דחול המועד", W::Israel},
    {Nisan, 16, Festival, "pesach-2", "פסח, יום טוב שני", "", W::Diaspora, true},
    {Nisan, 17, Festival, "chol-hamoed", "חול המועד פסח", "ב' דחול המועד"},
    {Nisan, 18, Festival, "chol-hamoed", "חול המועד פסח", "ג' דחול המועד"},
    {Nisan, 19, Festival, "chol-hamoed", "חול המועד פסח", "ד' דחול המועד"},
    {Nisan, 20, Festival, "chol-hamoed", "חול המועד פסח", "ה' דחול המועד"},
    {Nisan, 21, Festival, "shvii-shel-pesach", "שביעי של פסח", "שביעי של פסח"},
    {Nisan, 22, Minor, "isru-chag", "אסרו חג", "אסרו חג", W::Israel},
    {Nisan, 22, Festival, "acharon-shel-pesach", "אחרון של פסח", "", W::Diaspora, true},
    {Iyar, 14, Minor, "pesach-sheni", "פסח שני", ""},
    {Iyar, 18, Minor, "lag-baomer", "ל״ג בעומר", "לג בעומר"},
    {Sivan, 5, Festival, "erev-shavuot", "ערב שבועות", "ערב שבועות"},
    {Sivan, 6, Festival, "shavuot", "שבועות", "שבועות"},
    {Sivan, 7, Festival, "shavuot-2", "שבועות, יום טוב שני", "", W::Diaspora, true},
    {Av, 15, Minor, "tu-bav", "ט״ו באב", ""},
    {Elul, 29, Festival, "erev-rosh-hashana", "ערב ראש השנה", "ערב ראש השנה"},
});

// The fasts that never fall on Shabbat: a fast whose date is a Saturday is kept on the
// Sunday after (נדחה) or, when the Sunday would be Purim or the eve of Pesach, on the
// Thursday before.
struct FastRule {
  HebMonth month;  // Adar as in FixedItem
  int day;
  int offSaturday;  // days from the Saturday to the day it is kept
  std::string_view id, name, movedName, gridPhrase;
};
constexpr auto kFasts = std::to_array<FastRule>({
    {Tishrei, 3, +1, "tzom-gedaliah", "צום גדליהו", "צום גדליהו (נדחה)", "צום גדליהו"},
    // 10 Tevet is never a Saturday; it is kept even on a Friday.
    {Tevet, 10, 0, "asara-btevet", "צום עשרה בטבת", "", "צום עשרה בטבת"},
    {Adar, 13, -2, "taanit-esther", "תענית אסתר", "תענית אסתר (מוקדמת)", "תענית אסתר"},
    {Nisan, 14, -2, "taanit-bechorot", "תענית בכורות", "תענית בכורות (מוקדמת)", ""},
    {Tammuz, 17, +1, "tzom-tammuz", "צום שבעה עשר בתמוז", "צום שבעה עשר בתמוז (נדחה)", ""},
    {Av, 9, +1, "tisha-bav", "תשעה באב", "תשעה באב (נדחה)", "תשעה באב"},
});

// The grid's month names in its Rosh Chodesh notes, indexed by HebMonth.
constexpr std::array<std::string_view, 14> kRoshChodeshPhrases = {
    "ר'ח תשרי", "ר'ח חשון", "ר'ח כסלו", "ר'ח טבת",  "ר'ח שבט", "ר'ח אדר",  "ר'ח אדר א",
    "ר'ח אדר ב", "ר'ח ניסן", "ר'ח אייר", "ר'ח סיון", "ר'ח תמוז", "ר'ח אב", "ר'ח אלול"};

// The grid's Chanukah lines, first day to eighth.
constexpr std::array<std::string_view, 8> kChanukahPhrases = {
    "א חנוכה", "ב חנוכה", "ג חנוכה", "ד חנוכה", "ה חנוכה", "ו חנוכה", "ז חנוכה", "ח חנוכה"};

constexpr int kSaturday = 7;

HebMonth PurimMonth(const HebrewYearCalendar& y) { return y.leap ? AdarII : Adar; }
HebMonth InYear(HebMonth m, const HebrewYearCalendar& y) { return m == Adar ? PurimMonth(y) : m; }

// The month after m in its year; Tishrei after Elul.
HebMonth NextMonth(HebMonth m, int year) {
  const std::span<const HebMonth> months = MonthsOfHebrewYear(year);
  for (size_t k = 0; k + 1 < months.size(); ++k)
    if (months[k] == m) return months[k + 1];
  return Tishrei;
}

HebMonth PreviousMonth(HebMonth m, int year) {
  const std::span<const HebMonth> months = MonthsOfHebrewYear(year);
  for (size_t k = 1; k < months.size(); ++k)
    if (months[k] == m) return months[k - 1];
  return Elul;
}

class Collector {
 public:
  explicit Collector(std::vector<DayItem>& items) : items_(items) {}
  void Add(ItemKind kind, std::string_view id, std::string name, std::string_view grid = {},
           bool diaspora = false) {
    items_.push_back({kind, id, std::move(name), grid, false, diaspora});
  }

 private:
  std::vector<DayItem>& items_;
};

void FestivalsAndFasts(Date d, const HebrewDate& h, const HebrewYearCalendar& y,
                       const AlmanacOptions& o, Collector& out) {
  for (const FixedItem& f : kFixedItems) {
    if (InYear(f.month, y) != h.month || f.day != h.day) continue;
    if (f.where == W::Israel && o.diaspora) continue;
    if (f.where == W::Diaspora && !o.diaspora) continue;
    out.Add(f.kind, f.id, std::string(f.name), f.gridPhrase, f.secondDay);
  }
  // Chanukah: eight days from 25 Kislev, into Tevet.
  if (const std::optional<Date> first = y.DateOf(Kislev, 25)) {
    const long k = DaysBetween(*first, d);
    if (k >= 0 && k < 8)
      out.Add(Festival, "chanukah", "חנוכה, יום " + NumeralWithGershayim(static_cast<int>(k) + 1),
              kChanukahPhrases[static_cast<size_t>(k)]);
  }
  for (const FastRule& f : kFasts) {
    const std::optional<Date> own = y.DateOf(InYear(f.month, y), f.day);
    if (!own) continue;
    const bool moved = DayOfWeek(*own) == kSaturday && f.offSaturday != 0;
    if (AddDays(moved ? f.offSaturday : 0, *own) != d) continue;
    out.Add(Fast, f.id, std::string(moved ? f.movedName : f.name), f.gridPhrase);
  }
}

void RoshChodeshItem(const HebrewDate& h, const HebrewYearCalendar& y, Collector& out) {
  // 1 Tishrei is Rosh Hashanah; Elul has 29 days, so no 30th begins Tishrei.
  HebMonth month;
  int dayOf = 0;  // 0 for a one-day Rosh Chodesh, else 1 or 2
  if (h.day == 30) {
    month = NextMonth(h.month, h.year);
    dayOf = 1;
  } else if (h.day == 1 && h.month != Tishrei) {
    month = h.month;
    dayOf = y.Length(PreviousMonth(h.month, h.year)) == 30 ? 2 : 0;
  } else {
    return;
  }
  std::string name = "ראש חודש ";
  name += HebMonthName(month);
  if (dayOf) name += dayOf == 1 ? ", יום א׳" : ", יום ב׳";
  // The grid marks only the first of the month.
  out.Add(RoshChodesh, "rosh-chodesh", std::move(name),
          h.day == 1 ? kRoshChodeshPhrases[static_cast<size_t>(month)] : std::string_view());
}

// When 15 Adar is a Saturday, Jerusalem keeps its Purim over three days: the Megillah on
// Friday, Al HaNissim on Shabbat, the meal on Sunday.
void PurimMeshulash(const HebrewDate& h, const HebrewYearCalendar& y, Collector& out) {
  const std::optional<Date> shushan = y.DateOf(PurimMonth(y), 15);
  if (!shushan || DayOfWeek(*shushan) != kSaturday || h.month != PurimMonth(y)) return;
  static constexpr std::array<std::string_view, 3> kDays = {
      "פורים משולש בירושלים: קריאת המגילה", "פורים משולש בירושלים: על הניסים",
      "פורים משולש בירושלים: סעודת פורים"};
  if (h.day >= 14 && h.day <= 16)
    out.Add(Minor, "purim-meshulash", std::string(kDays[static_cast<size_t>(h.day - 14)]));
}

void ModernItems(Date d, const HebrewYearCalendar& y, Collector& out) {
  for (const ModernDay& m : ModernDays())
    if (KeptOn(m, y) == d) out.Add(ItemKind::Modern, m.id, std::string(m.name), m.gridPhrase);
}

// 16 Nisan, the day the Omer was brought, is day 1 of the count; day 49 is the eve of
// Shavuot.
void OmerItem(Date d, const HebrewYearCalendar& y, Collector& out) {
  const long n = DaysBetween(*y.DateOf(Nisan, 15), d);
  if (n >= 1 && n <= 49) out.Add(ItemKind::Omer, "omer", "יום " + NumeralWithGershayim(static_cast<int>(n)) + " לעומר");
}

// The Shabbat in the week before a Rosh Chodesh blesses the month and announces its
// molad; Tishrei is not blessed.
void MevarchimItems(Date d, const HebrewDate& h, const HebrewYearCalendar& y, Collector& out) {
  if (DayOfWeek(d) != kSaturday || h.month == Elul) return;
  const HebMonth next = NextMonth(h.month, h.year);
  const std::optional<Date> thirtieth = y.DateOf(h.month, 30);
  const Date roshChodesh = thirtieth ? *thirtieth : *y.DateOf(next, 1);
  const long ahead = DaysBetween(d, roshChodesh);
  if (ahead < 1 || ahead > 7) return;
  out.Add(ItemKind::Mevarchim, "mevarchim", "שבת מברכים חודש " + std::string(HebMonthName(next)));
  out.Add(ItemKind::Mevarchim, "molad", MoladText(next, MoladOf(h.year, next)));
}

// The weekly portion and the special Shabbatot come from their own module
// (almanac/portion.h); until it is part of the engine the Shabbat has no portion item.
void PortionSeam(Date, const HebrewDate&, const AlmanacOptions&, Collector&) {}

std::string_view Trimmed(std::string_view line) {
  while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
  return line;
}

bool NoteHasLine(std::string_view note, std::string_view phrase) {
  while (true) {
    const size_t lf = note.find('\n');
    if (Trimmed(note.substr(0, lf)) == phrase) return true;
    if (lf == std::string_view::npos) return false;
    note.remove_prefix(lf + 1);
  }
}

}  // namespace

std::string_view KindName(ItemKind k) {
  switch (k) {
    case Festival: return "festival";
    case Fast: return "fast";
    case RoshChodesh: return "rosh-chodesh";
    case Minor: return "minor";
    case ItemKind::Modern: return "modern";
    case ItemKind::Omer: return "omer";
    case ItemKind::Mevarchim: return "mevarchim";
    case Portion: return "portion";
  }
  return {};
}

std::vector<DayItem> DayItems(Date d, const AlmanacOptions& options, std::string_view gridNote) {
  std::vector<DayItem> items;
  const std::optional<HebrewDate> h = ToHebrew(d);
  if (!h) return items;
  const HebrewYearCalendar y = CalendarOf(h->year);
  Collector out(items);
  FestivalsAndFasts(d, *h, y, options, out);
  RoshChodeshItem(*h, y, out);
  PurimMeshulash(*h, y, out);
  if (options.modern) ModernItems(d, y, out);
  OmerItem(d, y, out);
  MevarchimItems(d, *h, y, out);
  PortionSeam(d, *h, options, out);
  for (DayItem& item : items)
    item.inGrid = !item.gridPhrase.empty() && NoteHasLine(gridNote, item.gridPhrase);
  return items;
}

}  // namespace luach
