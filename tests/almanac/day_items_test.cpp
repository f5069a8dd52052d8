// SPDX-License-Identifier: GPL-3.0-or-later
// The day's items: fasts as kept, both days of Rosh Chodesh, the lesser and modern days,
// the Omer and the molad, and whether the grid's note shows each one.
#include "almanac/day_items.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string_view>

#include "almanac/hebrew_date.h"
#include "almanac/modern_days.h"
#include "almanac/molad.h"
#include "annotate/hebrew_months.h"
#include "core/span.h"
#include "core/text_number.h"
#include "model/month_browser.h"
#include "support/ymd.h"

namespace luach {
namespace {

using enum HebMonth;

const DayItem* Find(const std::vector<DayItem>& items, std::string_view id) {
  for (const DayItem& i : items)
    if (i.id == id) return &i;
  return nullptr;
}

// The grid's note of a day, as the window shows its month, set to Israel's festivals or to
// the diaspora's.
std::string GridNote(Date d, bool diaspora = false) {
  static MonthBrowser israel(Ymd(1500, 1, 1)), outside(Ymd(1500, 1, 1), true);
  const DayMonthYear dmy = Split(d);
  const WindowModel& model = (diaspora ? outside : israel).Show(dmy.month, dmy.year);
  for (const Cell& c : model.grid.cells)
    if (!c.d.empty() && LeadingNumber(c.d) == dmy.day) return std::string(c.hodaa);
  return {};
}

struct ItemCase {
  Date date;
  const char* id;
  const char* name;  // nullptr: the day has no item of this id
  bool inGrid = false;
  bool diaspora = false;  // asked for the diaspora's festivals
};

void Expect(const ItemCase& c) {
  AlmanacOptions o;
  o.diaspora = c.diaspora;
  const std::vector<DayItem> items = DayItems(c.date, o, GridNote(c.date, c.diaspora));
  const DayItem* item = Find(items, c.id);
  if (!c.name) {
    EXPECT_FALSE(item) << DateText(c.date) << " " << c.id << " " << item->name;
    return;
  }
  ASSERT_TRUE(item) << DateText(c.date) << " " << c.id;
  EXPECT_EQ(item->name, c.name) << DateText(c.date);
  EXPECT_EQ(item->inGrid, c.inGrid) << DateText(c.date) << " " << c.id;
}

TEST(DayItems, FastsOnTheDayTheyAreKept) {
  const ItemCase cases[] = {
      // 13 Adar II 5784 on Saturday 23/03/2024: kept on Thursday 11 Adar II; the grid
      // notes the Saturday.
      {Ymd(2024, 3, 21), "taanit-esther", "תענית אסתר (מוקדמת)"},
      {Ymd(2024, 3, 23), "taanit-esther", nullptr},
      {Ymd(2020, 3, 9), "taanit-esther", "תענית אסתר", true},
      // 3 Tishrei 5785 on Saturday 05/10/2024: on Sunday.
      {Ymd(2024, 10, 6), "tzom-gedaliah", "צום גדליהו (נדחה)"},
      {Ymd(2024, 10, 5), "tzom-gedaliah", nullptr},
      {Ymd(2025, 9, 25), "tzom-gedaliah", "צום גדליהו", true},
      // 9 Av 5782 on Saturday 06/08/2022: on Sunday.
      {Ymd(2022, 8, 7), "tisha-bav", "תשעה באב (נדחה)"},
      {Ymd(2022, 8, 6), "tisha-bav", nullptr},
      {Ymd(2024, 8, 13), "tisha-bav", "תשעה באב", true},
      // 17 Tammuz, which the grid never notes: 5779 on Saturday 20/07/2019, kept on Sunday.
      {Ymd(2019, 7, 21), "tzom-tammuz", "צום שבעה עשר בתמוז (נדחה)"},
      {Ymd(2019, 7, 20), "tzom-tammuz", nullptr},
      {Ymd(2024, 7, 23), "tzom-tammuz", "צום שבעה עשר בתמוז"},
      // 14 Nisan 5781 on Saturday 27/03/2021: the firstborn fast on Thursday 12 Nisan.
      {Ymd(2021, 3, 25), "taanit-bechorot", "תענית בכורות (מוקדמת)"},
      {Ymd(2021, 3, 27), "taanit-bechorot", nullptr},
      {Ymd(2024, 4, 22), "taanit-bechorot", "תענית בכורות"},
      // 10 Tevet is kept even on a Friday (5781: 25/12/2020).
      {Ymd(2020, 12, 25), "asara-btevet", "צום עשרה בטבת", true},
  };
  for (const ItemCase& c : cases) Expect(c);
}

TEST(DayItems, TheDaysAroundTheFestivals) {
  const ItemCase cases[] = {
      // Shavuot 5784 on Wednesday 12/06/2024: Isru Chag on 7 Sivan, abroad on 8 Sivan.
      {Ymd(2024, 6, 13), "isru-chag-shavuot", "אסרו חג"},
      {Ymd(2024, 6, 14), "isru-chag-shavuot", nullptr},
      {Ymd(2024, 6, 13), "isru-chag-shavuot", nullptr, false, true},
      {Ymd(2024, 6, 14), "isru-chag-shavuot", "אסרו חג", false, true},
      // The eve of Purim is 13 Adar, also on a Saturday whose fast was kept on Thursday.
      {Ymd(2025, 3, 13), "erev-purim", "ערב פורים"},
      {Ymd(2024, 3, 23), "erev-purim", "ערב פורים"},
      {Ymd(2024, 2, 22), "erev-purim", nullptr},  // 13 Adar I
      {Ymd(2024, 2, 24), "shushan-purim-katan", "שושן פורים קטן"},
      {Ymd(2025, 3, 15), "shushan-purim-katan", nullptr},
      // The eve of Tisha B'Av is the day before the fast as kept: Saturday 9 Av 5785.
      {Ymd(2024, 8, 12), "erev-tisha-bav", "ערב תשעה באב"},
      {Ymd(2025, 8, 2), "erev-tisha-bav", "ערב תשעה באב"},
      {Ymd(2025, 8, 1), "erev-tisha-bav", nullptr},
      // Selichot: Rosh Hashanah on a Thursday (3/10/2024), a Tuesday (23/9/2025, not the
      // Saturday three days before), a Monday (26/9/2022) and a Saturday (19/9/2020).
      {Ymd(2024, 9, 28), "leil-selichot", "ליל סליחות"},
      {Ymd(2025, 9, 13), "leil-selichot", "ליל סליחות"},
      {Ymd(2025, 9, 20), "leil-selichot", nullptr},
      {Ymd(2022, 9, 17), "leil-selichot", "ליל סליחות"},
      {Ymd(2020, 9, 12), "leil-selichot", "ליל סליחות"},
      // Chanukah 5785 from Thursday 26/12/2024; 5787's from Saturday 5/12/2026 has two.
      {Ymd(2024, 12, 28), "shabbat-chanukah", "שבת חנוכה"},
      {Ymd(2026, 12, 5), "shabbat-chanukah", "שבת חנוכה"},
      {Ymd(2026, 12, 12), "shabbat-chanukah", "שבת חנוכה"},
      {Ymd(2026, 12, 19), "shabbat-chanukah", nullptr},
      {Ymd(2024, 9, 4), "rosh-hashana-labehemot", "ראש השנה למעשר בהמה"},
      {Ymd(2024, 9, 4), "rosh-chodesh", "ראש חודש אלול, יום ב׳", true},
  };
  for (const ItemCase& c : cases) Expect(c);
}

// A fast that the grid leaves on its Saturday: that Saturday says which day keeps it.
TEST(DayItems, TheSaturdayOfAMovedFastSaysWhere) {
  const ItemCase cases[] = {
      {Ymd(2024, 10, 5), "fast-moved", "צום גדליהו נדחה ליום ראשון"},
      {Ymd(2024, 10, 6), "fast-moved", nullptr},
      {Ymd(2024, 3, 23), "fast-moved", "תענית אסתר מוקדמת ליום חמישי"},
      {Ymd(2022, 8, 6), "fast-moved", "תשעה באב נדחה ליום ראשון"},
      {Ymd(2019, 7, 20), "fast-moved", "צום שבעה עשר בתמוז נדחה ליום ראשון"},
      {Ymd(2021, 3, 27), "fast-moved", "תענית בכורות מוקדמת ליום חמישי"},
      {Ymd(2025, 9, 25), "fast-moved", nullptr},
  };
  for (const ItemCase& c : cases) Expect(c);
  // A notice, not a fast: the Saturday has no fast of its own to time.
  for (const DayItem& i : DayItems(Ymd(2024, 10, 5), {}))
    EXPECT_NE(i.kind, ItemKind::Fast) << i.name;
}

// Over the span: Selichot once a year, on the last Saturday at least four days before Rosh
// Hashanah; a Shabbat Chanukah on every Saturday of Chanukah and no other; every moved
// fast's notice on the Saturday of its date, two days after it or one before it.
TEST(DayItems, SelichotShabbatChanukahAndMovedFastsOverTheSpan) {
  long selichot = 0, moved = 0;
  Date lastSelichot{};
  for (Date d = FirstDayOfSpan(); d <= LastDayOfSpan(); d = AddDays(1, d)) {
    const std::vector<DayItem> items = DayItems(d, {});
    const bool saturday = DayOfWeek(d) == 7;
    if (Find(items, "leil-selichot")) {
      ++selichot;
      EXPECT_TRUE(saturday) << DateText(d);
      const HebrewDate h = *ToHebrew(d);
      const HebrewYearCalendar year = CalendarOf(h.year);
      const long before = DaysBetween(d, AddDays(year.length, year.rosh));
      EXPECT_TRUE(h.month == Elul && before >= 4 && before <= 10) << DateText(d);
      if (selichot > 1) {
        EXPECT_GT(DaysBetween(lastSelichot, d), 300) << DateText(d);
      }
      lastSelichot = d;
    }
    EXPECT_EQ(Find(items, "shabbat-chanukah") != nullptr, saturday && Find(items, "chanukah"))
        << DateText(d);
    if (const DayItem* notice = Find(items, "fast-moved")) {
      ++moved;
      EXPECT_TRUE(saturday) << DateText(d);
      const bool later = notice->name.find(" נדחה ליום ראשון") != std::string_view::npos;
      EXPECT_TRUE(later || notice->name.ends_with(" מוקדמת ליום חמישי")) << notice->name;
      // The fast itself, named as moved: "צום גדליהו (נדחה)" for "צום גדליהו נדחה ...".
      bool isKept = false;
      for (const DayItem& i : DayItems(AddDays(later ? 1 : -2, d), {})) {
        const size_t open = i.name.find(" (");
        isKept |= i.kind == ItemKind::Fast && open != std::string_view::npos &&
                  notice->name.starts_with(i.name.substr(0, open + 1));
      }
      EXPECT_TRUE(isKept) << DateText(d) << " " << notice->name;
    }
  }
  // One a year, from September 1601 (5361's Elul) to September 2231 (5991's).
  EXPECT_EQ(selichot, 2231 - 1601 + 1);
  EXPECT_GT(moved, 580);
}

TEST(DayItems, RoshChodeshOnBothDays) {
  const ItemCase cases[] = {
      // 30 Nisan and 1 Iyar 5784; the grid marks only the first of the month.
      {Ymd(2024, 5, 8), "rosh-chodesh", "ראש חודש אייר, יום א׳"},
      {Ymd(2024, 5, 9), "rosh-chodesh", "ראש חודש אייר, יום ב׳", true},
      // After a 29-day month, one day.
      {Ymd(2024, 4, 9), "rosh-chodesh", "ראש חודש ניסן", true},
      // Rosh Chodesh Tevet 5785: both days in Chanukah, which the grid's note shows instead.
      {Ymd(2024, 12, 31), "rosh-chodesh", "ראש חודש טבת, יום א׳"},
      {Ymd(2025, 1, 1), "rosh-chodesh", "ראש חודש טבת, יום ב׳"},
      // Adar I and Adar II of 5784.
      {Ymd(2024, 2, 9), "rosh-chodesh", "ראש חודש אדר א׳, יום א׳"},
      {Ymd(2024, 3, 11), "rosh-chodesh", "ראש חודש אדר ב׳, יום ב׳", true},
      // 1 Tishrei is Rosh Hashanah.
      {Ymd(2024, 10, 3), "rosh-chodesh", nullptr},
      {Ymd(2024, 10, 3), "rosh-hashana", "ראש השנה, יום א׳", true},
  };
  for (const ItemCase& c : cases) Expect(c);
}

TEST(DayItems, LesserDaysOmerAndMolad) {
  const ItemCase cases[] = {
      {Ymd(2024, 5, 22), "pesach-sheni", "פסח שני"},
      {Ymd(2024, 8, 19), "tu-bav", "ט״ו באב"},
      {Ymd(2024, 2, 23), "purim-katan", "פורים קטן"},
      {Ymd(2025, 3, 14), "purim-katan", nullptr},  // 5785 is a common year
      // 15 Adar 5781 on Saturday 27/02/2021: Jerusalem's Purim over three days.
      {Ymd(2021, 2, 26), "purim-meshulash", "פורים משולש בירושלים: קריאת המגילה"},
      {Ymd(2021, 2, 27), "purim-meshulash", "פורים משולש בירושלים: על הניסים"},
      {Ymd(2021, 2, 28), "purim-meshulash", "פורים משולש בירושלים: סעודת פורים"},
      {Ymd(2024, 3, 25), "purim-meshulash", nullptr},
      // 16 Nisan is day 1, 5 Sivan day 49.
      {Ymd(2024, 4, 23), "omer", nullptr},
      {Ymd(2024, 4, 24), "omer", "יום א׳ לעומר"},
      {Ymd(2024, 5, 26), "omer", "יום ל״ג לעומר"},
      {Ymd(2024, 6, 11), "omer", "יום מ״ט לעומר"},
      {Ymd(2024, 6, 12), "omer", nullptr},
      // Shabbat HaChodesh 5784 blesses Nisan; the molad is Monday 22:57 and 7 parts.
      {Ymd(2024, 4, 6), "mevarchim", "שבת מברכים חודש ניסן"},
      {Ymd(2024, 4, 6), "molad", "מולד חודש ניסן: יום שני, 22:57 ו־7 חלקים"},
      // Rosh Chodesh Adar II 5784 on Sunday 10/03: blessed the day before.
      {Ymd(2024, 3, 9), "molad", "מולד חודש אדר ב׳: יום ראשון, 10:13 ו־6 חלקים"},
      {Ymd(2024, 3, 2), "mevarchim", nullptr},
      // No Shabbat blesses Tishrei.
      {Ymd(2024, 9, 28), "mevarchim", nullptr},
      {Ymd(2024, 8, 31), "mevarchim", "שבת מברכים חודש אלול"},
  };
  for (const ItemCase& c : cases) Expect(c);
}

// The Shabbat's portion and special name come from almanac/portion, which has its own
// tests; the items carry them on the schedule asked for.
TEST(DayItems, TheShabbatsPortion) {
  const ItemCase cases[] = {
      {Ymd(2024, 4, 6), "portion", "פרשת שמיני"},
      {Ymd(2024, 4, 6), "special-shabbat", "שבת החודש"},
      {Ymd(2024, 4, 13), "portion", "פרשת תזריע"},
      {Ymd(2024, 4, 13), "special-shabbat", nullptr},
      {Ymd(2024, 4, 12), "portion", nullptr},  // a Friday
      // Chol HaMoed Pesach: the festival's reading, no portion.
      {Ymd(2024, 4, 27), "portion", nullptr},
      // Both schedules read Acharei Mot on 4 May 2024: the diaspora's eighth day of Pesach
      // fell on a Tuesday.
      {Ymd(2024, 5, 4), "portion", "פרשת אחרי מות"},
      {Ymd(2024, 5, 4), "portion", "פרשת אחרי מות", false, true},
      {Ymd(2024, 5, 11), "portion", "פרשת קדושים"},
  };
  for (const ItemCase& c : cases) Expect(c);
}

TEST(DayItems, DiasporaSecondDaysCarryTheirFlag) {
  const ItemCase cases[] = {
      // The diaspora's grid shows its second days, its Chol HaMoed and its Isru Chag.
      {Ymd(2024, 4, 24), "pesach-2", "פסח, יום טוב שני", true, true},
      {Ymd(2024, 4, 24), "chol-hamoed", nullptr, false, true},
      {Ymd(2024, 4, 24), "pesach-2", nullptr},
      {Ymd(2024, 4, 24), "chol-hamoed", "חול המועד פסח", true},
      {Ymd(2024, 4, 25), "chol-hamoed", "חול המועד פסח", true, true},
      {Ymd(2024, 4, 28), "chol-hamoed", "חול המועד פסח", true, true},
      {Ymd(2024, 4, 30), "acharon-shel-pesach", "אחרון של פסח", true, true},
      {Ymd(2024, 4, 30), "isru-chag", "אסרו חג", true},
      {Ymd(2024, 4, 30), "isru-chag", nullptr, false, true},
      {Ymd(2024, 5, 1), "isru-chag", "אסרו חג", true, true},
      {Ymd(2024, 6, 13), "shavuot-2", "שבועות, יום טוב שני", true, true},
      {Ymd(2024, 10, 18), "sukkot-2", "סוכות, יום טוב שני", true, true},
      {Ymd(2024, 10, 25), "simchat-torah", "שמחת תורה", true, true},
      {Ymd(2024, 10, 25), "isru-chag", "אסרו חג", true},
      {Ymd(2024, 10, 25), "isru-chag", nullptr, false, true},
      {Ymd(2024, 10, 26), "isru-chag", "אסרו חג", true, true},
      {Ymd(2024, 10, 24), "shmini-atzeret", "שמיני עצרת", true, true},
  };
  for (const ItemCase& c : cases) Expect(c);
  for (const DayItem& i : DayItems(Ymd(2024, 4, 24), {.diaspora = true}))
    EXPECT_EQ(i.diaspora, i.id == "pesach-2") << i.id;
}

// Over the span, the diaspora's grid shows each of the festival days it keeps otherwise than
// Israel, and its Isru Chag after Sukkot and Pesach: the item is marked as in the grid.
TEST(DayItems, TheDiasporasGridShowsItsOwnDaysInEveryYear) {
  const std::set<std::string_view> own = {"sukkot-2",   "shmini-atzeret",      "simchat-torah",
                                          "pesach-2",   "acharon-shel-pesach", "shavuot-2",
                                          "chol-hamoed"};
  MonthBrowser browser(Ymd(1500, 1, 1), true);
  long shown = 0, isruChag = 0;
  ForEachMonthOfSpan([&](int m, int y) {
    for (const Cell& c : browser.Show(m, y).grid.cells) {
      if (!c.date) continue;
      for (const DayItem& i : DayItems(*c.date, {.diaspora = true}, c.hodaa)) {
        if (own.count(i.id)) {
          EXPECT_TRUE(i.inGrid) << DateText(*c.date) << " " << i.id;
          ++shown;
        } else if (i.id == "isru-chag") {
          EXPECT_TRUE(i.inGrid) << DateText(*c.date);
          ++isruChag;
        }
      }
    }
  });
  // Each of the 630 years: 16 and 22 to 23 Tishrei, Chol HaMoed's 5 and 4 days, 16 and
  // 22 Nisan, 7 Sivan; Isru Chag on 24 Tishrei and 23 Nisan.
  EXPECT_EQ(shown, 630L * 15);
  EXPECT_EQ(isruChag, 630L * 2);
}

// One row for each move of each day, and the last year before the first one.
TEST(ModernDays, EachMoveByLaw) {
  struct Case {
    const char* id;
    int year;
    std::optional<Date> kept;  // nothing: not yet kept
  };
  const Case cases[] = {
      // Yom HaShoah, 27 Nisan from 5711: Friday to Thursday; Sunday to Monday from 5757.
      {"yom-hashoah", 5710, std::nullopt},
      {"yom-hashoah", 5761, Ymd(2001, 4, 19)},  // Friday 20/04
      {"yom-hashoah", 5713, Ymd(1953, 4, 12)},  // Sunday, before the Sunday rule
      {"yom-hashoah", 5757, Ymd(1997, 5, 5)},   // Sunday 04/05, the first year it moves
      {"yom-hashoah", 5712, Ymd(1952, 4, 22)},
      // Yom HaZikaron and Yom HaAtzmaut, 4 and 5 Iyar from 5708.
      {"yom-haatzmaut", 5707, std::nullopt},
      {"yom-haatzmaut", 5765, Ymd(2005, 5, 12)},  // Saturday 14/05 to Thursday 3 Iyar
      {"yom-hazikaron", 5765, Ymd(2005, 5, 11)},
      {"yom-haatzmaut", 5772, Ymd(2012, 4, 26)},  // Friday 27/04 to Thursday 4 Iyar
      {"yom-hazikaron", 5772, Ymd(2012, 4, 25)},
      {"yom-haatzmaut", 5713, Ymd(1953, 4, 20)},  // Monday, before the Monday move
      {"yom-hazikaron", 5713, Ymd(1953, 4, 19)},
      {"yom-haatzmaut", 5764, Ymd(2004, 4, 27)},  // Monday 26/04 to Tuesday 6 Iyar
      {"yom-hazikaron", 5764, Ymd(2004, 4, 26)},
      {"yom-haatzmaut", 5766, Ymd(2006, 5, 3)},
      // Yom Yerushalayim from 5728, never moved, even on a Friday.
      {"yom-yerushalayim", 5727, std::nullopt},
      {"yom-yerushalayim", 5729, Ymd(1969, 5, 16)},
      // Sigd, 29 Cheshvan from 5769: Saturday 30/11/2024 to Thursday.
      {"sigd", 5768, std::nullopt},
      {"sigd", 5785, Ymd(2024, 11, 28)},
      {"sigd", 5769, Ymd(2008, 11, 27)},
      // Rabin, 12 Cheshvan from 5758: Friday to Thursday (12 Cheshvan is never a Saturday).
      {"rabin", 5757, std::nullopt},
      {"rabin", 5784, Ymd(2023, 10, 26)},
      {"rabin", 5758, Ymd(1997, 11, 12)},
      // Yom HaAliyah, 7 Cheshvan from 5777: Friday to Wednesday.
      {"yom-haaliyah", 5776, std::nullopt},
      {"yom-haaliyah", 5778, Ymd(2017, 10, 25)},
      {"yom-haaliyah", 5781, Ymd(2020, 10, 25)},
      // Herzl, 10 Iyar from 5764: Saturday to Sunday.
      {"herzl", 5763, std::nullopt},
      {"herzl", 5764, Ymd(2004, 5, 2)},
      // Ben-Gurion, 6 Kislev from 5737: Friday and Saturday to Sunday.
      {"ben-gurion", 5736, std::nullopt},
      {"ben-gurion", 5741, Ymd(1980, 11, 16)},
      {"ben-gurion", 5744, Ymd(1983, 11, 13)},
      {"ben-gurion", 5737, Ymd(1976, 11, 28)},
      // Jabotinsky, 29 Tammuz from 5765 (29 Tammuz is never a Saturday in the span).
      {"jabotinsky", 5764, std::nullopt},
      {"jabotinsky", 5765, Ymd(2005, 8, 5)},
      // Hebrew Language Day, 21 Tevet from 5773: Saturday to Thursday.
      {"hebrew-language", 5772, std::nullopt},
      {"hebrew-language", 5776, Ymd(2015, 12, 31)},
      {"hebrew-language", 5773, Ymd(2013, 1, 3)},
  };
  for (const Case& c : cases) {
    const ModernDay* day = nullptr;
    for (const ModernDay& m : ModernDays())
      if (m.id == c.id) day = &m;
    ASSERT_TRUE(day) << c.id;
    EXPECT_EQ(KeptOn(*day, CalendarOf(c.year)), c.kept) << c.id << " " << c.year;
    if (c.kept) {
      EXPECT_TRUE(Find(DayItems(*c.kept, {}), c.id)) << c.id << " " << c.year;
      EXPECT_FALSE(Find(DayItems(*c.kept, {.modern = false}), c.id)) << c.id;
    }
  }
}

// Every line of every grid note, over the whole span, is shown by one of the day's items,
// or is one of the notes the grid writes on a day that does not keep it.
TEST(DayItems, EveryGridNoteIsAnItemOrAListedDifference) {
  long movedFasts = 0, roshChodeshTevet = 0, shabbatFasts = 0, shabbatFastsTo5990 = 0,
       unmarkedThirtieths = 0, unmarkedThirtiethsTo5990 = 0, days = 0, shown = 0;
  std::map<std::string, long> unexplained;
  MonthBrowser browser(Ymd(1500, 1, 1));
  ForEachMonthOfSpan([&](int m, int y) {
    const WindowModel& model = browser.Show(m, y);
    for (const Cell& c : model.grid.cells) {
      if (c.d.empty()) continue;
      const Date d = MakeDate(y, m, LeadingNumber(c.d));
      const std::vector<DayItem> items = DayItems(d, {}, c.hodaa);
      ++days;
      for (const DayItem& i : items) {
        shown += i.inGrid;
        // An item the grid has a line for is shown, but for a fast kept off its date and
        // Rosh Chodesh Tevet, whose first of the month is Chanukah's.
        if (!i.gridPhrase.empty() && !i.inGrid) {
          if (i.kind == ItemKind::Fast && i.name != i.gridPhrase) {
            ++movedFasts;
          } else if (i.id == "rosh-chodesh" && ToHebrew(d)->month == Tevet) {
            ++roshChodeshTevet;
          } else {
            ADD_FAILURE() << DateText(d) << " " << i.name << " not shown by " << c.hodaa;
          }
        }
        const HebrewDate h = *ToHebrew(d);
        if (i.id == "rosh-chodesh" && h.day == 30 && !i.inGrid) {
          ++unmarkedThirtieths;
          // 30 Kislev is a day of Chanukah, and the grid's note says so.
          unmarkedThirtiethsTo5990 += h.month != Kislev && h.year <= 5990;
        }
      }
      std::string_view note = c.hodaa;
      while (!note.empty()) {
        const size_t lf = note.find('\n');
        std::string_view line = note.substr(0, lf);
        note = lf == std::string_view::npos ? std::string_view() : note.substr(lf + 1);
        while (line.starts_with(' ')) line.remove_prefix(1);
        while (line.ends_with(' ')) line.remove_suffix(1);
        // The month's name, the candle of the evening and Pesach's heading line are no items.
        if (IsMonthName(line) || line.starts_with("נר ") || line == "פסח") continue;
        bool found = false;
        for (const DayItem& i : items) found |= i.inGrid && i.gridPhrase == line;
        if (found) continue;
        // The grid notes a fast on its date even on a Saturday; it is kept on another day.
        if (DayOfWeek(d) == 7 &&
            (line == "צום גדליהו" || line == "תענית אסתר" || line == "תשעה באב")) {
          // ... and the day says so.
          const DayItem* moved = Find(items, "fast-moved");
          EXPECT_TRUE(moved && !moved->inGrid && moved->name.starts_with(line)) << DateText(d);
          ++shabbatFasts;
          shabbatFastsTo5990 += ToHebrew(d)->year <= 5990;
          continue;
        }
        ++unexplained[std::string(line)];
      }
    }
  });
  // 1 September 1601 to 31 August 2231.
  EXPECT_EQ(days, DaysBetween(Ymd(1601, 9, 1), Ymd(2231, 9, 1)));
  // Over the years 5362 to 5990 the grid notes 578 fasts on a Saturday; 5991 adds two.
  EXPECT_EQ(shabbatFastsTo5990, 578);
  EXPECT_EQ(shabbatFasts, 580);
  EXPECT_EQ(movedFasts, 580);  // each of them on the day it is kept
  EXPECT_EQ(roshChodeshTevet, 630);
  // The first day of a two-day Rosh Chodesh is never marked; 470 of them are 30 Kislev,
  // whose note is Chanukah's.
  EXPECT_EQ(unmarkedThirtiethsTo5990, 3659);
  EXPECT_EQ(unmarkedThirtieths, 4136);
  // Tel Hai: the grid marks 11 Adar in every year, the item only from 5681.
  EXPECT_EQ(unexplained.size(), 1u);
  EXPECT_EQ(unexplained["יום תל חי"], 5681 - 5362);
  EXPECT_GT(shown, 0);
}

TEST(Molad, AsHebcalAnnouncesIt) {
  // hebcal -M: "Molad Sh'vat: Thu, 45 minutes and 4 chalakim after 8 AM" (6/1/2024).
  EXPECT_EQ(MoladOf(5784, Shevat), (Molad{5, 8, 45, 4}));
  // "Molad Adar I: Fri, 29 minutes and 5 chalakim after 9 PM".
  EXPECT_EQ(MoladOf(5784, AdarI), (Molad{6, 21, 29, 5}));
  // Every other molad of the span is checked against hebcal in reference_test.cpp.
  EXPECT_EQ(MoladText(Tevet, {4, 21, 3, 1}), "מולד חודש טבת: יום רביעי, 21:03 ו־1 חלק");
}

}  // namespace
}  // namespace luach
