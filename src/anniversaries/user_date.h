// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A date of the user's own: a yahrzeit, a birthday or another anniversary, from the day it
// happened, as a Gregorian day (before or after sunset) or as a Hebrew date.
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "almanac/hebrew_date.h"
#include "anniversaries/anniversary_rules.h"
#include "core/date.h"

namespace luach {

// A Gregorian day; after sunset its Hebrew date is the next day's.
struct GregorianOrigin {
  Date day;
  bool afterSunset = false;
  friend bool operator==(const GregorianOrigin&, const GregorianOrigin&) = default;
};

struct UserDate {
  std::string id;    // stable across saves and runs: 32 lowercase hex digits
  std::string name;  // UTF-8, one line
  DateKind kind = DateKind::kYahrzeit;
  std::variant<GregorianOrigin, HebrewDate> origin;
  AdarRule adar = AdarRule::kDefault;
  Mitzvah mitzvah = Mitzvah::kNone;  // a birthday's only
  friend bool operator==(const UserDate&, const UserDate&) = default;
};

inline constexpr std::size_t kMaxNameBytes = 200;

// The Hebrew date of the day it happened; nothing outside the span.
std::optional<HebrewDate> OriginalHebrewDate(const UserDate& u);
// Why the date cannot be kept, in one line, or nothing when it can: an empty or too long
// name, a name with control characters or invalid UTF-8, a day outside the span, a Hebrew
// date that does not exist, an id that is not 32 hex digits, a bar or bat mitzvah asked of
// a date that is no birthday.
std::optional<std::string> CheckUserDate(const UserDate& u);
// A new id from the system's random source.
std::string NewDateId();

// The kind's name in the file and on the command line: "yahrzeit", "birthday", "anniversary".
std::string_view KindKey(DateKind k);
std::optional<DateKind> KindFromKey(std::string_view key);
// The Adar rule's name: "default", "adar1", "adar2", "both".
std::string_view AdarKey(AdarRule r);
std::optional<AdarRule> AdarFromKey(std::string_view key);
// The bar or bat mitzvah's name in the file: "bar", "bat" (none has no name).
std::string_view MitzvahKey(Mitzvah m);
std::optional<Mitzvah> MitzvahFromKey(std::string_view key);
// A month's name in the file: "tishrei", "cheshvan", ..., "adar", "adar1", "adar2", ..., "elul".
std::string_view MonthKey(HebMonth m);
std::optional<HebMonth> MonthFromKey(std::string_view key);

// The kind's name in Hebrew, as a calendar's category: "יום השנה לפטירה", "יום הולדת", "יום השנה".
std::string_view KindName(DateKind k);

// The line for the `number`th anniversary: "יום השנה ה־12 לפטירת …", "…: יום הולדת 40".
std::string AnniversaryText(const UserDate& u, int number);
// The bar or bat mitzvah in Hebrew, as a calendar's category and the editor's choice:
// "בר מצווה", "בת מצווה".
std::string_view MitzvahName(Mitzvah m);
// The line for the day of the bar or bat mitzvah: "בר המצווה של …", "בת המצווה של …".
std::string MitzvahText(const UserDate& u);

}  // namespace luach
