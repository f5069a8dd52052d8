// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/gregorian_text.h"

#include <array>

namespace luach {

namespace {
// Builds Hebrew date text from two name tables, read through lookups that turn a one-based number
// into an index and give empty text when it is out of range.
constexpr std::array<std::string_view, 12> kMonths = {"ינואר",  "פברואר",  "מרץ",    "אפריל",
                                                      "מאי",    "יוני",    "יולי",   "אוגוסט",
                                                      "ספטמבר", "אוקטובר", "נובמבר", "דצמבר"};
constexpr std::array<std::string_view, 7> kWeekdays = {"ראשון", "שני",  "שלישי", "רביעי",
                                                       "חמישי", "שישי", "שבת"};
}  // namespace

std::string_view GregorianMonthName(int month) {
  return month >= 1 && month <= 12 ? kMonths[month - 1] : std::string_view();
}

std::string_view WeekdayName(int dayOfWeek) {
  // Sunday is 1, so 7 reads index 6, "שבת", while 0 or 8 gives an empty view.
  return dayOfWeek >= 1 && dayOfWeek <= 7 ? kWeekdays[dayOfWeek - 1] : std::string_view();
}

std::string GregorianDayText(Date d) {
  const DayMonthYear p = Split(d);
  std::string s = "יום ";
  s += WeekdayName(DayOfWeek(d));
  // No space follows the closing "ב", a prefix of the month's name: "30 ב" and "נובמבר" join as
  // "30 בנובמבר".
  s += ", " + std::to_string(p.day) + " ב";
  s += GregorianMonthName(p.month);
  s += " " + std::to_string(p.year);
  return s;
}

std::string WindowTitle(int month, int year) {
  std::string s = "לוח – ";
  s += GregorianMonthName(month);
  s += " " + std::to_string(year);
  return s;
}

}  // namespace luach
