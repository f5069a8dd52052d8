// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's own items of a day (the anniversaries of their dates and the days of the bar
// and bat mitzvahs their birthdays ask for), as the writers take
// them from whoever keeps them: the writers know nothing of the dates file.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/date.h"

namespace luach {

// Their kind among a day's items, for scripts.
inline constexpr std::string_view kUserItemKind = "user-date";

struct UserItem {
  std::string id;        // the date's own id, stable across runs
  std::string dateKind;  // "yahrzeit", "birthday", "anniversary"
  std::string name;      // the line shown: "יום השנה ה־12 לפטירת אבא"
  int number = 0;        // the how-manieth anniversary, or the age at a bar or bat mitzvah
  std::string mitzvah;   // "bar" or "bat" on the day of a bar or bat mitzvah, else empty
};

using UserItems = std::function<std::vector<UserItem>(Date)>;

}  // namespace luach
