// SPDX-License-Identifier: GPL-3.0-or-later
// The day count: the input is the two boxes, split at the first line feed. Two dates
// give the days between them, counted a second way from the day, month and year the
// texts spell; anything else leaves the result box as it was.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/date.h"
#include "fuzz_check.h"
#include "model/window_model.h"
#include "tools/day_count.h"

using luach::fuzz::Require;

namespace {

// The day number of a Gregorian date (the Fliegel and Van Flandern formula), apart
// from <chrono>.
long JulianDay(long d, long m, long y) {
  const long a = (14 - m) / 12;
  const long yy = y + 4800 - a, mm = m + 12 * a - 3;
  return d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - yy / 100 + yy / 400 - 32045;
}

// Day, month and year as the text spells them at its start, after any blanks.
bool Spelled(const std::string& text, int& d, int& m, int& y) {
  return std::sscanf(text.c_str(), "%d/%d/%d", &d, &m, &y) == 3;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t cut = input.find('\n');
  const std::string from(input.substr(0, cut));
  const std::string to(cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1));

  luach::WindowModel model;  // the day count needs no loaded window
  model.txtTo = {from, to, "before"};
  model.Command1_Click();
  Require(model.txtTo[0] == from && model.txtTo[1] == to, "the date boxes stay as typed");

  const auto a = luach::ReadDate(from), b = luach::ReadDate(to);
  if (!a || !b) {
    Require(model.txtTo[2] == "before", "no count leaves the result as it was");
    Require(!luach::CountDays(from, to), "no count without two dates");
    return 0;
  }
  const long days = luach::DaysBetween(*a, *b);
  Require(model.txtTo[2] == std::to_string(days), "the result box shows the count");
  Require(luach::CountDays(to, from) == -days, "swapping the dates negates the count");
  int d1 = 0, m1 = 0, y1 = 0, d2 = 0, m2 = 0, y2 = 0;
  Require(Spelled(from, d1, m1, y1) && Spelled(to, d2, m2, y2), "a date spells d/m/y");
  Require(days == JulianDay(d2, m2, y2) - JulianDay(d1, m1, y1), "the count of the spelled days");
  const luach::DayMonthYear p = luach::Split(*a);
  Require(p.day == d1 && p.month == m1 && p.year == y1, "the date is the one spelled");
  return 0;
}
