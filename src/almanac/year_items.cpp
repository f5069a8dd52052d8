// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/year_items.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "almanac/festival_items.h"
#include "almanac/modern_days.h"
#include "almanac/molad.h"
#include "almanac/portion.h"

namespace luach {

namespace {

using enum HebMonth;
using enum ItemKind;

// The grid's month names in its Rosh Chodesh notes, indexed by HebMonth.
constexpr std::array<std::string_view, 14> kRoshChodeshPhrases = {
    "ר'ח תשרי",  "ר'ח חשון", "ר'ח כסלו", "ר'ח טבת",  "ר'ח שבט",  "ר'ח אדר", "ר'ח אדר א",
    "ר'ח אדר ב", "ר'ח ניסן", "ר'ח אייר", "ר'ח סיון", "ר'ח תמוז", "ר'ח אב",  "ר'ח אלול"};

constexpr int kSaturday = 7;

HebMonth PurimMonth(const HebrewYearCalendar& y) { return y.leap ? AdarII : Adar; }
HebMonth InYear(HebMonth m, const HebrewYearCalendar& y) { return m == Adar ? PurimMonth(y) : m; }

HebMonth PreviousMonth(HebMonth m, int year) {
  const std::span<const HebMonth> months = MonthsOfHebrewYear(year);
  for (size_t k = 1; k < months.size(); ++k)
    if (months[k] == m) return months[k - 1];
  return Elul;
}

// The names are built from a fixed set of texts (and the molads of the span); each is kept
// once for the whole run, so that an item is a handful of views. The calendar runs on one
// thread.
std::string_view Interned(std::string text) {
  static std::unordered_set<std::string> texts;  // nodes never move
  return *texts.insert(std::move(text)).first;
}

// Texts numbered 1..N, made once: "יום " + 1 + " לעומר" ... for the Omer.
template <int N>
struct Numbered {
  std::array<std::string, N + 1> texts;
  Numbered(std::string_view before, std::string_view after) {
    for (int n = 1; n <= N; ++n)
      texts[static_cast<size_t>(n)] =
          std::string(before) + NumeralWithGershayim(n) + std::string(after);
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
  for (const FixedItem& f : FixedItems()) {
    if (f.where == Where::Israel && o.diaspora) continue;
    if (f.where == Where::Diaspora && !o.diaspora) continue;
    if (const std::optional<Date> d = y.DateOf(InYear(f.day.month, y), f.day.day))
      out.Add(*d, f.kind, f.id, f.day.name, GridPhrase(f.day), f.secondDay);
  }
  // Chanukah: eight days from 25 Kislev, into Tevet whichever length Kislev has.
  const Date first = *y.DateOf(Kislev, 25);
  for (int k = 0; k < 8; ++k) {
    const FestivalDay& day = kChanukah[static_cast<size_t>(k)];
    out.Add(AddDays(k, first), Festival, "chanukah", day.name, GridPhrase(day));
  }
  // One Shabbat of Chanukah, or two when 25 Kislev is a Saturday.
  for (Date d = AddDays(kSaturday - DayOfWeek(first), first); d < AddDays(8, first);
       d = AddDays(7, d))
    out.Add(d, Festival, "shabbat-chanukah", std::string_view("שבת חנוכה"));
  for (const FastRule& f : Fasts()) {
    const Date own = *y.DateOf(InYear(f.day.month, y), f.day.day);
    const bool moved = DayOfWeek(own) == kSaturday && f.offSaturday != 0;
    const Date kept = AddDays(moved ? f.offSaturday : 0, own);
    out.Add(kept, Fast, f.id, moved ? f.movedName : f.day.name, GridPhrase(f.day));
    // A notice and not a fast: the Saturday keeps its own times.
    if (moved) out.Add(own, Minor, "fast-moved", f.movedNotice);
    if (f.id == "tisha-bav")
      out.Add(AddDays(-1, kept), Minor, "erev-tisha-bav", std::string_view("ערב תשעה באב"));
  }
  // Selichot begin on the night after the last Shabbat that leaves at least four days of
  // them before Rosh Hashanah; the item is that Saturday's.
  const Date fourBefore = AddDays(y.length - 4, y.rosh);
  out.Add(AddDays(-(DayOfWeek(fourBefore) % 7), fourBefore), Minor, "leil-selichot",
          std::string_view("ליל סליחות"));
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
  static constexpr std::array<std::string_view, 3> kDays = {"פורים משולש בירושלים: קריאת המגילה",
                                                            "פורים משולש בירושלים: על הניסים",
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
    out.Add(shabbat, ItemKind::Mevarchim, "mevarchim",
            std::string_view(kBlessed[static_cast<size_t>(month)]));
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

}  // namespace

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

}  // namespace luach
