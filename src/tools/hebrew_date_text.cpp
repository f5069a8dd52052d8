// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/hebrew_date_text.h"

#include <hdate.h>

#include <cstdlib>
#include <memory>

#include "core/date.h"

namespace luach {

namespace {

// libhdate answers in UTF-8 with ASCII marks (א', תשס"ז); the long date uses the
// Hebrew geresh and gershayim.
std::string HebrewMarks(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\'')
      out += "׳";
    else if (c == '"')
      out += "״";
    else
      out += c;
  }
  return out;
}

std::string Number(int n) {
  const std::unique_ptr<char, decltype(&std::free)> s(hdate_string(HDATE_STRING_INT, n, 0, 1),
                                                      &std::free);
  return s ? HebrewMarks(s.get()) : std::string();
}

std::string Name(int type, int index) {
  const char* s = hdate_string(type, index, 0, 1);  // static text
  return s ? s : "";
}

}  // namespace

std::string toHebDate(int day, int month, int year) {
  const std::string built =
      std::to_string(day) + "/" + std::to_string(month) + "/" + std::to_string(year);
  if (!IsDateText(built)) return {};
  hdate_struct h{};
  hdate_set_gdate(&h, day, month, year);
  // The library's arithmetic breaks down far from the present (month numbers past 14,
  // years off by thousands): accept only a result that converts back to the same day.
  int tishrei = 0, nextTishrei = 0;
  if (h.hd_mon < 1 || h.hd_mon > 14 || h.hd_day < 1 || h.hd_day > 30 || h.hd_year < 1001 ||
      hdate_hdate_to_jd(h.hd_day, h.hd_mon, h.hd_year, &tishrei, &nextTishrei) != h.hd_jd)
    return {};
  return "יום " + Name(HDATE_STRING_DOW, h.hd_dw) + ", " + Number(h.hd_day) + " ב" +
         Name(HDATE_STRING_HMONTH, h.hd_mon) + " " + Number(h.hd_year % 1000);
}

}  // namespace luach
