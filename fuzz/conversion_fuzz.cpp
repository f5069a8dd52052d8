// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion box: a text that is no date (d/m/yyyy or ISO) empties the answer; a date
// gives the long date of the day it spells, whatever else the text holds (leading zeros, a
// time), and that long date names the Hebrew year the calendar's own computation gives.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/date.h"
#include "core/hebrew_year.h"
#include "fuzz_check.h"
#include "model/window_model.h"
#include "numerals/hebrew_numerals.h"
#include "tools/hebrew_date_text.h"

using luach::fuzz::Require;

namespace {

// The last word of the long date, without the geresh and gershayim.
std::string YearWord(const std::string& text) {
  std::string word = text.substr(text.rfind(' ') + 1);
  for (const std::string_view mark : {"׳", "״"})
    for (size_t at; (at = word.find(mark)) != std::string::npos;) word.erase(at, mark.size());
  return word;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  luach::WindowModel model;  // the conversion needs no loaded window
  model.Label16 = "before";
  model.Text8 = text;
  model.Command11_Click();
  Require(model.Text8 == text, "the box stays as typed");
  // d/m/yyyy, or the ISO form beside it.
  auto date = luach::ReadDate(text);
  if (!date) date = luach::ReadIsoDate(text);
  if (!date) {
    Require(model.Label16.empty(), "no date, no answer");
    return 0;
  }
  const luach::DayMonthYear p = luach::Split(*date);
  // The same day typed in the date text form converts alike.
  model.Text8 = luach::DateText(*date);
  const std::string answer = model.Label16;
  model.Command11_Click();
  Require(model.Label16 == answer, "the date alone decides the answer");
  Require(answer == luach::toHebDate(p.day, p.month, p.year), "the answer is the day's long date");
  if (p.year < luach::kFirstYear + 1 || p.year > luach::kLastYear) return 0;
  Require(answer.rfind("יום ", 0) == 0, "a day of the supported years has a long date");
  const bool afterRosh = *date >= luach::HebrewYearOf(p.year).roshHashanah;
  const int hebrewYear = p.year + (afterRosh ? 3761 : 3760);
  // The year numeral without its thousands (always ה here).
  Require("ה" + YearWord(answer) == luach::AB_Meot(hebrewYear), "the Hebrew year agrees");
  return 0;
}
