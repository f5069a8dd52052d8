// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/month_heading.h"

namespace luach {

namespace {

// Names the Hebrew months at both ends of a Gregorian month by converting its first and last day
// and cutting up the texts. If either text yields no month, the heading is empty.
struct MonthYear {
  std::string month, year;
};

// "ט׳ בכסלו תשס״ז" -> {"כסלו", "תשס״ז"}; "י״א באדר ב תשפ״ד" -> {"אדר ב", "תשפ״ד"}.
MonthYear Split(const std::string& hebrew) {
  const auto first = hebrew.find(' '), last = hebrew.rfind(' ');
  // One space makes both searches meet, leaving no month between them.
  if (first == std::string::npos || last <= first) return {};
  std::string month = hebrew.substr(first + 1, last - first - 1);
  // The letter takes two bytes in UTF-8, so its whole size is erased.
  if (month.starts_with("ב")) month.erase(0, std::string("ב").size());
  return {month, hebrew.substr(last + 1)};
}

// The converter's long date of `d` without the weekday it names first ("יום שבת, א׳
// בתשרי תשס״ז"); empty without a converter.
std::string HebrewDayText(const HebrewDateText& convert, Date d) {
  if (!convert) return {};
  const DayMonthYear p = luach::Split(d);
  std::string longDate = convert(p.day, p.month, p.year);
  constexpr std::string_view kDay = "יום ";
  const auto comma = longDate.find(", ");
  if (longDate.starts_with(kDay) && comma != std::string::npos) return longDate.substr(comma + 2);
  return longDate;
}

}  // namespace

std::string HebrewMonthsHeading(const WindowModel& m, const HebrewDateText& convert) {
  const Date first = m.state.FirstOfMonth;
  const Date last =
      AddDays(DaysBetween(first, MakeDate(m.state.CurYear, m.state.CurMonth + 1, 1)) - 1, first);
  const MonthYear a = Split(HebrewDayText(convert, first)), b = Split(HebrewDayText(convert, last));
  if (a.month.empty() || b.month.empty()) return {};
  if (a.year != b.year) return a.month + " " + a.year + "–" + b.month + " " + b.year;
  if (a.month == b.month) return a.month + " " + a.year;
  return a.month + "–" + b.month + " " + a.year;
}

}  // namespace luach
