// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The festivals and fasts at fixed Hebrew dates as the day's items list them: each day's
// date, name and grid text from the days the grid names too (annotate/festival_days), with
// the item's kind, key and the customs it is kept by.
#include <cstdint>
#include <span>
#include <string_view>

#include "almanac/day_item.h"
#include "annotate/festival_days.h"

namespace luach {

// Where a fixed-date item is kept.
enum class Where : std::uint8_t { Everywhere, Israel, Diaspora };

struct FixedItem {
  FestivalDay day;  // Adar stands for the Adar of Purim: Adar II in a leap year
  ItemKind kind;
  std::string_view id;
  Where where = Where::Everywhere;
  bool secondDay = false;  // a second festival day of the diaspora
};

// The fasts that never fall on Shabbat: a fast whose date is a Saturday is kept on the
// Sunday after (נדחה) or, when the Sunday would be Purim or the eve of Pesach, on the
// Thursday before.
struct FastRule {
  FestivalDay day;  // Adar as in FixedItem
  int offSaturday;  // days from the Saturday to the day it is kept
  std::string_view id, movedName;
  // The grid leaves a fast on its date, so its Saturday says where it went.
  std::string_view movedNotice;
};

// The festivals and the lesser days, in calendar order; a day's items in the order shown.
std::span<const FixedItem> FixedItems();
// Every fast but Yom Kippur, in calendar order.
std::span<const FastRule> Fasts();
// The line of the grid's note that shows the day, without blanks around it; empty for a
// day the grid does not mark.
std::string_view GridPhrase(const FestivalDay& d);

}  // namespace luach
