// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/day_items.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "almanac/hebrew_date.h"
#include "almanac/modern_days.h"
#include "almanac/molad.h"
#include "almanac/portion.h"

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

HebMonth PreviousMonth(HebMonth m, int year) {
  const std::span<const HebMonth> months = MonthsOfHebrewYear(year);
  for (size_t k = 1; k < months.size(); ++k)
    if (months[k] == m) return months[k - 1];
  return Elul;
}

// A day's item with its date, as a year's list holds it.
struct DatedItem {
  Date date;
  DayItem item;
};

// The names are built from a fixed set of texts (and the molads of the span); each is kept
// once for the whole run, so that an item is a handful of views. The calendar runs on one
// thread.
std::string_view Interned(std::string text) {
  static std::unordered_set<std::string> texts;  // nodes never move
  return *texts.insert(std::move(text)).first;
}

// Texts numbered 1..N, made once: "יום " + 1 + " לעומר" ... for the Omer and Chanukah.
template <int N>
struct Numbered {
  std::array<std::string, N + 1> texts;
  Numbered(std::string_view before, std::string_view after) {
    for (int n = 1; n <= N; ++n)
      texts[static_cast<size_t>(n)] = std::string(before) + NumeralWithGershayim(n) + std::string(after);
  }
  std::string_view operator[](int n) const { return texts[static_cast<size_t>(n)]; }
};

class Collector {
 public:
  explicit Collector(std::vector<DatedItem>& items) : items_(items) {}
  void Add(Date d, ItemKind kind, std::string_view id, std::string_view name,
           std::string_view grid = {}, bool diaspora = false) {
    items_.push_back({d, {kind, id, name, grid, false, diaspora}});
  }
  void Add(Date d, ItemKind kind, std::string_view id, std::string&& name,
           std::string_view grid = {}, bool diaspora = false) {
    Add(d, kind, id, Interned(std::move(name)), grid, diaspora);
  }

 private:
  std::vector<DatedItem>& items_;
};

void FestivalsAndFasts(const HebrewYearCalendar& y, const AlmanacOptions& o, Collector& out) {
  for (const FixedItem& f : kFixedItems) {
    if (f.where == W::Israel && o.diaspora) continue;
    if (f.where == W::Diaspora && !o.diaspora) continue;
    if (const std::optional<Date> d = y.DateOf(InYear(f.month, y), f.day))
      out.Add(*d, f.kind, f.id, f.name, f.gridPhrase, f.secondDay);
  }
  // Chanukah: eight days from 25 Kislev, into Tevet.
  static const Numbered<8> kChanukah("חנוכה, יום ", "");
  const Date first = *y.DateOf(Kislev, 25);
  for (int k = 0; k < 8; ++k)
    out.Add(AddDays(k, first), Festival, "chanukah", kChanukah[k + 1],
            kChanukahPhrases[static_cast<size_t>(k)]);
  for (const FastRule& f : kFasts) {
    const Date own = *y.DateOf(InYear(f.month, y), f.day);
    const bool moved = DayOfWeek(own) == kSaturday && f.offSaturday != 0;
    out.Add(AddDays(moved ? f.offSaturday : 0, own), Fast, f.id,
            moved ? f.movedName : f.name, f.gridPhrase);
  }
}

// Rosh Chodesh of every month but Tishrei (whose first day is Rosh Hashanah): the 30th of
// the month before, when it has one, and the 1st; the grid marks only the 1st.
void RoshChodeshItems(const HebrewYearCalendar& y, Collector& out) {
  for (HebMonth month : MonthsOfHebrewYear(y.year)) {
    if (month == Tishrei) continue;
    // "ראש חודש אייר", "ראש חודש אייר, יום א׳", "ראש חודש אייר, יום ב׳" for each month.
    static const auto kNames = [] {
      std::array<std::array<std::string, 3>, 14> n;
      for (size_t m = 0; m < n.size(); ++m) {
        const std::string name = "ראש חודש " + std::string(HebMonthName(static_cast<HebMonth>(m)));
        n[m] = {name, name + ", יום א׳", name + ", יום ב׳"};
      }
      return n;
    }();
    const auto& names = kNames[static_cast<size_t>(month)];
    const std::string_view grid = kRoshChodeshPhrases[static_cast<size_t>(month)];
    if (const std::optional<Date> thirtieth = y.DateOf(PreviousMonth(month, y.year), 30)) {
      out.Add(*thirtieth, RoshChodesh, "rosh-chodesh", std::string_view(names[1]));
      out.Add(*y.DateOf(month, 1), RoshChodesh, "rosh-chodesh", std::string_view(names[2]), grid);
    } else {
      out.Add(*y.DateOf(month, 1), RoshChodesh, "rosh-chodesh", std::string_view(names[0]), grid);
    }
  }
}

// When 15 Adar is a Saturday, Jerusalem keeps its Purim over three days: the Megillah on
// Friday, Al HaNissim on Shabbat, the meal on Sunday.
void PurimMeshulash(const HebrewYearCalendar& y, Collector& out) {
  const Date shushan = *y.DateOf(PurimMonth(y), 15);
  if (DayOfWeek(shushan) != kSaturday) return;
  static constexpr std::array<std::string_view, 3> kDays = {
      "פורים משולש בירושלים: קריאת המגילה", "פורים משולש בירושלים: על הניסים",
      "פורים משולש בירושלים: סעודת פורים"};
  for (int k = 0; k < 3; ++k)
    out.Add(AddDays(k - 1, shushan), Minor, "purim-meshulash", kDays[static_cast<size_t>(k)]);
}

void ModernItems(const HebrewYearCalendar& y, Collector& out) {
  for (const ModernDay& m : ModernDays())
    if (const std::optional<Date> d = KeptOn(m, y))
      out.Add(*d, ItemKind::Modern, m.id, m.name, m.gridPhrase);
}

// 16 Nisan, the day the Omer was brought, is day 1 of the count; day 49 is the eve of
// Shavuot.
void OmerItems(const HebrewYearCalendar& y, Collector& out) {
  static const Numbered<49> kOmer("יום ", " לעומר");
  const Date pesach = *y.DateOf(Nisan, 15);
  for (int n = 1; n <= 49; ++n) out.Add(AddDays(n, pesach), ItemKind::Omer, "omer", kOmer[n]);
}

// The last Shabbat before a Rosh Chodesh blesses the month and announces its molad;
// Tishrei is not blessed.
void MevarchimItems(const HebrewYearCalendar& y, Collector& out) {
  for (HebMonth month : MonthsOfHebrewYear(y.year)) {
    if (month == Tishrei) continue;
    const std::optional<Date> thirtieth = y.DateOf(PreviousMonth(month, y.year), 30);
    const Date eve = AddDays(-1, thirtieth ? *thirtieth : *y.DateOf(month, 1));
    const Date shabbat = AddDays(-(DayOfWeek(eve) % 7), eve);  // eve itself when a Saturday
    static const auto kBlessed = [] {
      std::array<std::string, 14> n;
      for (size_t m = 0; m < n.size(); ++m)
        n[m] = "שבת מברכים חודש " + std::string(HebMonthName(static_cast<HebMonth>(m)));
      return n;
    }();
    out.Add(shabbat, ItemKind::Mevarchim, "mevarchim", std::string_view(kBlessed[static_cast<size_t>(month)]));
    out.Add(shabbat, ItemKind::Mevarchim, "molad", MoladText(month, MoladOf(y.year, month)));
  }
}

// Every Shabbat's portion, unless a festival's reading replaces it, and its special name.
void PortionItems(const HebrewYearCalendar& y, const AlmanacOptions& o, Collector& out) {
  const Schedule schedule = o.diaspora ? Schedule::kDiaspora : Schedule::kIsrael;
  const Date end = AddDays(y.length, y.rosh);
  for (Date d = AddDays(7 - DayOfWeek(y.rosh), y.rosh); d < end; d = AddDays(7, d)) {
    const std::optional<ShabbatReading> r = luach::Portion(d, schedule);
    if (!r) continue;
    if (!r->name.empty()) {
      // "פרשת " and the portion's name, made once for each of the portions and their joins.
      static std::unordered_map<std::string_view, std::string> titles;
      auto it = titles.find(r->name);
      if (it == titles.end()) it = titles.emplace(r->name, "פרשת " + std::string(r->name)).first;
      out.Add(d, ItemKind::Portion, "portion", std::string_view(it->second));
    }
    if (!r->special.empty()) out.Add(d, ItemKind::Portion, "special-shabbat", r->special);
  }
}

// The items of every day of a Hebrew year, by date and, within a day, in the order of the
// groups above.
std::vector<DatedItem> YearItems(const HebrewYearCalendar& y, const AlmanacOptions& o) {
  std::vector<DatedItem> items;
  Collector out(items);
  FestivalsAndFasts(y, o, out);
  RoshChodeshItems(y, out);
  PurimMeshulash(y, out);
  if (o.modern) ModernItems(y, out);
  OmerItems(y, out);
  MevarchimItems(y, out);
  PortionItems(y, o, out);
  std::stable_sort(items.begin(), items.end(),
                   [](const DatedItem& a, const DatedItem& b) { return a.date < b.date; });
  return items;
}

// The one cache of the day's items: the list of the last Hebrew year asked for, keyed by
// the year and the options; the calendar's rules never change in a run, so an entry is
// never stale. Months and days are mostly asked for in order, so one year is enough; a
// year's list takes some 20 µs to build.
struct YearCache {
  HebrewYearCalendar year;
  AlmanacOptions options;
  std::vector<DatedItem> items;

  bool Holds(Date d, const AlmanacOptions& o) const {
    return year.length > 0 && o.diaspora == options.diaspora && o.modern == options.modern &&
           d >= year.rosh && d < AddDays(year.length, year.rosh);
  }
};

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
    case ItemKind::Portion: return "portion";
  }
  return {};
}

std::vector<DayItem> DayItems(Date d, const AlmanacOptions& options, std::string_view gridNote) {
  std::vector<DayItem> items;
  static YearCache cache;  // one thread, as the names
  if (!cache.Holds(d, options)) {
    const std::optional<HebrewDate> h = ToHebrew(d);
    if (!h) return items;
    cache.year = CalendarOf(h->year);
    cache.options = options;
    cache.items = YearItems(cache.year, options);
  }
  // Before 1 September 1601 the year 5361 has no days in the span.
  if (d < FirstDayOfSpan()) return items;
  const auto [first, last] = std::equal_range(
      cache.items.begin(), cache.items.end(), DatedItem{d, {}},
      [](const DatedItem& a, const DatedItem& b) { return a.date < b.date; });
  for (auto it = first; it != last; ++it) {
    items.push_back(it->item);
    DayItem& item = items.back();
    item.inGrid = !item.gridPhrase.empty() && NoteHasLine(gridNote, item.gridPhrase);
  }
  return items;
}

}  // namespace luach
