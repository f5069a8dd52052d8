// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/festival_items.h"

#include <array>

namespace luach {

namespace {

using enum HebMonth;
using enum ItemKind;
using W = Where;

constexpr auto kFixedItems = std::to_array<FixedItem>({
    // the day (date, name, the grid's text),  kind, id, where
    {kRoshHashana1, Festival, "rosh-hashana"},
    {kRoshHashana2, Festival, "rosh-hashana"},
    {kErevYomKippur, Festival, "erev-yom-kippur"},
    {kYomKippur, Festival, "yom-kippur"},
    {kErevSukkot, Festival, "erev-sukkot"},
    {kSukkot, Festival, "sukkot"},
    {kCholHamoedSukkot[0], Festival, "chol-hamoed", W::Israel},
    {kSukkot2, Festival, "sukkot-2", W::Diaspora, true},
    {kCholHamoedSukkot[1], Festival, "chol-hamoed"},
    {kCholHamoedSukkot[2], Festival, "chol-hamoed"},
    {kCholHamoedSukkot[3], Festival, "chol-hamoed"},
    {kCholHamoedSukkot[4], Festival, "chol-hamoed"},
    {kCholHamoedSukkot[5], Festival, "chol-hamoed"},
    {kHoshanaRaba, Festival, "hoshana-raba"},
    {kShminiAtzeret, Festival, "shmini-atzeret", W::Israel},
    // Outside Israel Simchat Torah is the day after, so the first day is Shmini Atzeret alone.
    {kShminiAtzeretAlone, Festival, "shmini-atzeret", W::Diaspora},
    {kIsruChagSukkot, Minor, "isru-chag", W::Israel},
    {kSimchatTorah, Festival, "simchat-torah", W::Diaspora, true},
    {kIsruChagSukkotDiaspora, Minor, "isru-chag", W::Diaspora},
    {kErevChanukah, Festival, "erev-chanukah"},
    {kTuBiShvat, Minor, "tu-bishvat"},
    {{Adar, 13, "ערב פורים"}, Festival, "erev-purim"},
    {kPurim, Festival, "purim"},
    {kShushanPurim, Festival, "shushan-purim"},
    {{AdarI, 14, "פורים קטן"}, Minor, "purim-katan"},
    {{AdarI, 15, "שושן פורים קטן"}, Minor, "shushan-purim-katan"},
    {kErevPesach, Festival, "erev-pesach"},
    {kPesach, Festival, "pesach"},
    {kCholHamoedPesach[0], Festival, "chol-hamoed", W::Israel},
    {kPesach2, Festival, "pesach-2", W::Diaspora, true},
    // The grid numbers Pesach's Chol HaMoed from its first day, which outside Israel is 17 Nisan.
    {kCholHamoedPesach[1], Festival, "chol-hamoed", W::Israel},
    {kCholHamoedPesachDiaspora[0], Festival, "chol-hamoed", W::Diaspora},
    {kCholHamoedPesach[2], Festival, "chol-hamoed", W::Israel},
    {kCholHamoedPesachDiaspora[1], Festival, "chol-hamoed", W::Diaspora},
    {kCholHamoedPesach[3], Festival, "chol-hamoed", W::Israel},
    {kCholHamoedPesachDiaspora[2], Festival, "chol-hamoed", W::Diaspora},
    {kCholHamoedPesach[4], Festival, "chol-hamoed", W::Israel},
    {kCholHamoedPesachDiaspora[3], Festival, "chol-hamoed", W::Diaspora},
    {kShviiShelPesach, Festival, "shvii-shel-pesach"},
    {kIsruChagPesach, Minor, "isru-chag", W::Israel},
    {kAcharonShelPesach, Festival, "acharon-shel-pesach", W::Diaspora, true},
    {kIsruChagPesachDiaspora, Minor, "isru-chag", W::Diaspora},
    {{Iyar, 14, "פסח שני"}, Minor, "pesach-sheni"},
    {kLagBaOmer, Minor, "lag-baomer"},
    {kErevShavuot, Festival, "erev-shavuot"},
    {kShavuot, Festival, "shavuot"},
    {{Sivan, 7, "אסרו חג"}, Minor, "isru-chag-shavuot", W::Israel},
    {kShavuot2, Festival, "shavuot-2", W::Diaspora, true},
    {{Sivan, 8, "אסרו חג"}, Minor, "isru-chag-shavuot", W::Diaspora},
    {{Av, 15, "ט״ו באב"}, Minor, "tu-bav"},
    {{Elul, 1, "ראש השנה למעשר בהמה"}, Minor, "rosh-hashana-labehemot"},
    {kErevRoshHashana, Festival, "erev-rosh-hashana"},
});

// The offset counts from the Saturday itself, so +1 is Sunday and -2 is Thursday: 17 Tammuz on a
// Saturday is kept on 18 Tammuz, 14 Nisan on 12 Nisan. Taanit Bechorot shares its date with
// erev-pesach in kFixedItems, so one day can have a row in both tables.
constexpr auto kFasts = std::to_array<FastRule>({
    // the day (date, name, the grid's text),  days off a Saturday, id, name when moved,
    // what its own Saturday says
    {kTzomGedaliah, +1, "tzom-gedaliah", "צום גדליהו (נדחה)", "צום גדליהו נדחה ליום ראשון"},
    // 10 Tevet is never a Saturday; it is kept even on a Friday.
    {kAsaraBTevet, 0, "asara-btevet", "", ""},
    {kTaanitEsther, -2, "taanit-esther", "תענית אסתר (מוקדמת)", "תענית אסתר מוקדמת ליום חמישי"},
    {{Nisan, 14, "תענית בכורות"},
     -2,
     "taanit-bechorot",
     "תענית בכורות (מוקדמת)",
     "תענית בכורות מוקדמת ליום חמישי"},
    {{Tammuz, 17, "צום שבעה עשר בתמוז"},
     +1,
     "tzom-tammuz",
     "צום שבעה עשר בתמוז (נדחה)",
     "צום שבעה עשר בתמוז נדחה ליום ראשון"},
    {kTishaBAv, +1, "tisha-bav", "תשעה באב (נדחה)", "תשעה באב נדחה ליום ראשון"},
});

// Narrows the view without copying, so the result points into the caller's text. Only spaces go,
// not tabs. DayItems trims the note's lines by the same rule and then compares for equality, so
// the two must stay alike.
std::string_view Trimmed(std::string_view line) {
  while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
  return line;
}

}  // namespace

// Both spans view constant arrays of static storage and stay valid for the whole run.
std::span<const FixedItem> FixedItems() { return kFixedItems; }
std::span<const FastRule> Fasts() { return kFasts; }

std::string_view GridPhrase(const FestivalDay& d) {
  std::string_view note = d.note;
  for (int line = 1; line < d.line && !note.empty(); ++line) {
    const size_t lf = note.find('\n');
    // A note with too few lines ends up empty. Without the test, npos + 1 would wrap to 0 and the
    // whole note would be read again from its start.
    note = lf == std::string_view::npos ? std::string_view() : note.substr(lf + 1);
  }
  // The last line has no line feed; find then gives npos and substr takes all that is left.
  return Trimmed(note.substr(0, note.find('\n')));
}

}  // namespace luach
