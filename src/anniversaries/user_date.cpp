// SPDX-License-Identifier: GPL-3.0-or-later
#include "anniversaries/user_date.h"

#include <array>
#include <random>

#include "core/shown_name.h"

namespace luach {
namespace {

// The order is that of the DateKind values: KindKey indexes by the value and Find turns an index
// back into one, so moving an entry changes what a saved word means.
constexpr std::array<std::string_view, 3> kKinds = {"yahrzeit", "birthday", "anniversary"};
constexpr std::array<std::string_view, 4> kAdarRules = {"default", "adar1", "adar2", "both"};
// Indexed by Mitzvah; none is never written.
constexpr std::array<std::string_view, 3> kMitzvahs = {"", "bar", "bat"};
// Indexed by HebMonth.
constexpr std::array<std::string_view, 14> kMonths = {
    "tishrei", "cheshvan", "kislev", "tevet", "shevat", "adar", "adar1",
    "adar2",   "nisan",    "iyar",   "sivan", "tammuz", "av",   "elul"};

// Takes the position of the key as the enum's value, which holds only while the enum counts from 0
// without gaps in the order of the array. An unknown key gives nothing.
template <class E, std::size_t N>
std::optional<E> Find(const std::array<std::string_view, N>& keys, std::string_view key) {
  for (std::size_t i = 0; i < N; ++i)
    if (keys[i] == key) return static_cast<E>(i);
  return std::nullopt;
}

// Whether the text is valid UTF-8 without control characters (C0, DEL, C1) or the line
// and paragraph separators, so that a name is always one printable line.
bool IsOneLine(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x20 || c == 0x7f) return false;
    if (c < 0x80) {
      ++i;
      continue;
    }
    // Lead bytes C2..F4 start a sequence of 1..3 continuation bytes.
    const int n = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc0 ? 1 : 0;
    // n is 0 for a stray continuation byte. C0 and C1 could only start overlong forms, and the
    // last test refuses a sequence cut off by the end of the text, before s[i + k] is read.
    if (n == 0 || c < 0xc2 || c > 0xf4 || i + static_cast<std::size_t>(n) >= s.size()) return false;
    // The mask keeps the lead byte's own bits: 0x1f, 0x0f or 0x07 for n of 1, 2 or 3. For D7 90
    // that is 0x17, then 0x17 << 6 | 0x10 = 0x5D0, the letter alef.
    char32_t cp = c & (0x3f >> n);
    for (int k = 1; k <= n; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xc0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3f);
    }
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms (E0 80 80 decodes to 0, below the 0x800 that three bytes must reach),
    // values past the end of Unicode, and surrogates.
    if (cp < kMin[n] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return false;
    if ((cp >= 0x80 && cp < 0xa0) || cp == 0x2028 || cp == 0x2029) return false;
    i += static_cast<std::size_t>(n) + 1;
  }
  return true;
}

}  // namespace

std::optional<HebrewDate> OriginalHebrewDate(const UserDate& u) {
  if (const auto* h = std::get_if<HebrewDate>(&u.origin)) {
    // The conversion serves only as a test that the date exists; WriteHebcalYahrzeits relies on it
    // when it converts the result back without checking.
    if (!ToGregorian(*h)) return std::nullopt;
    return *h;
  }
  const auto& g = std::get<GregorianOrigin>(u.origin);
  // After sunset the Hebrew day is already the next one.
  return ToHebrew(g.afterSunset ? AddDays(1, g.day) : g.day);
}

std::optional<std::string> CheckUserDate(const UserDate& u) {
  if (u.id.size() != 32 || u.id.find_first_not_of("0123456789abcdef") != std::string::npos)
    return "the id is not 32 hexadecimal digits";
  if (u.name.empty()) return "the name is empty";
  // Bytes, not characters: a Hebrew letter takes two, so 200 bytes hold 100 of them.
  if (u.name.size() > kMaxNameBytes)
    return "the name is longer than " + std::to_string(kMaxNameBytes) + " bytes";
  if (!IsOneLine(u.name)) return "the name is not one line of UTF-8 text";
  // The key functions index their arrays by these values without a bounds check, so a value
  // outside the enum has to be stopped here.
  if (static_cast<std::size_t>(u.kind) >= kKinds.size()) return "unknown kind";
  if (static_cast<std::size_t>(u.adar) >= kAdarRules.size()) return "unknown Adar rule";
  if (static_cast<std::size_t>(u.mitzvah) >= kMitzvahs.size()) return "unknown bar or bat mitzvah";
  if (u.mitzvah != Mitzvah::kNone && u.kind != DateKind::kBirthday)
    return "only a birthday has a bar or bat mitzvah";
  if (const auto* h = std::get_if<HebrewDate>(&u.origin)) {
    // The calendar's first days are the end of Elul 5361.
    if (h->year < kFirstHebrewYear - 1 || h->year > kLastHebrewYear)
      return "the Hebrew year is outside " + std::to_string(kFirstHebrewYear - 1) + "-" +
             std::to_string(kLastHebrewYear);
    // The month is tested first, so ToGregorian is not called with a month outside the enum.
    if (static_cast<std::size_t>(h->month) >= kMonths.size() || !ToGregorian(*h))
      return "no such Hebrew date";
  } else {
    // The span by its first and last days, without converting the day itself.
    static const Date first = FirstDayOfSpan(), last = LastDayOfSpan();
    const auto& g = std::get<GregorianOrigin>(u.origin);
    // The span is tested on the day whose Hebrew date counts: the last day after sunset is
    // refused, and the day before the first is accepted after sunset.
    const Date d = g.afterSunset ? AddDays(1, g.day) : g.day;
    if (d < first || d > last)
      return "the day is outside the calendar's span (September 1601 to August 2231)";
  }
  return std::nullopt;
}

std::string NewDateId() {
  std::random_device random;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  // Four draws of 32 bits give eight digits each, the 32 that CheckUserDate asks for. The lowest
  // four bits come first, so 0x1234abcd is written "dcba4321".
  for (int i = 0; i < 4; ++i) {
    std::uint32_t word = random();
    for (int k = 0; k < 8; ++k, word >>= 4) id += kHex[word & 15];
  }
  return id;
}

std::string_view KindKey(DateKind k) { return kKinds[static_cast<std::size_t>(k)]; }
std::optional<DateKind> KindFromKey(std::string_view key) { return Find<DateKind>(kKinds, key); }
std::string_view AdarKey(AdarRule r) { return kAdarRules[static_cast<std::size_t>(r)]; }
std::optional<AdarRule> AdarFromKey(std::string_view key) {
  return Find<AdarRule>(kAdarRules, key);
}
std::string_view MitzvahKey(Mitzvah m) { return kMitzvahs[static_cast<std::size_t>(m)]; }
std::optional<Mitzvah> MitzvahFromKey(std::string_view key) {
  // An empty key names no mitzvah, so it gives nothing instead of being looked up.
  if (key.empty()) return std::nullopt;
  return Find<Mitzvah>(kMitzvahs, key);
}
std::string_view MonthKey(HebMonth m) { return kMonths[static_cast<std::size_t>(m)]; }
std::optional<HebMonth> MonthFromKey(std::string_view key) { return Find<HebMonth>(kMonths, key); }

std::string_view KindName(DateKind k) {
  static constexpr std::array<std::string_view, 3> kNames = {"יום השנה לפטירה", "יום הולדת",
                                                             "יום השנה"};
  return kNames[static_cast<std::size_t>(k)];
}

// The lines of the day's items, which every output shows, hold the name as it is shown.
std::string AnniversaryText(const UserDate& u, int number) {
  const std::string n = std::to_string(number);
  const std::string name = ShownName(u.name);
  // The anniversary case leaves the switch for the return below it, which also gives a value
  // outside the enum a text.
  switch (u.kind) {
    case DateKind::kYahrzeit:
      return "יום השנה ה־" + n + " לפטירת " + name;
    case DateKind::kBirthday:
      return name + ": יום הולדת " + n;
    case DateKind::kAnniversary:
      break;
  }
  return name + ": יום השנה ה־" + n;
}

std::string_view MitzvahName(Mitzvah m) {
  static constexpr std::array<std::string_view, 3> kNames = {"", "בר מצווה", "בת מצווה"};
  return kNames[static_cast<std::size_t>(m)];
}

std::string MitzvahText(const UserDate& u) {
  // Every value but kBat gets the bar mitzvah's wording, kNone included, so u.mitzvah has to be
  // set before this is called.
  return (u.mitzvah == Mitzvah::kBat ? "בת המצווה של " : "בר המצווה של ") + ShownName(u.name);
}

}  // namespace luach
