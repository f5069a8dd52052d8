// SPDX-License-Identifier: GPL-3.0-or-later
// Any text in the year box lands on November of a year from 1601 to 2230: the current
// year for a text that is no number, the nearer end for a number outside the range, the
// number rounded halves to even inside it; the box then shows that year.
#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/hebrew_year.h"
#include "fuzz_check.h"
#include "independent_number.h"
#include "model/window_model.h"

using luach::fuzz::Require;

namespace {

int ExpectedYear(const std::string& text) {
  const auto value = luach::fuzz::DecimalValue(text);
  if (!value) return 2006;  // the clock's year
  if (*value < 1601) return 1601;
  if (*value > 2230) return 2230;
  std::fesetround(FE_TONEAREST);  // halves to even
  return static_cast<int>(std::nearbyint(*value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace std::chrono;
  // One window for the whole run: the action reads only the box and the current year,
  // so what earlier inputs left behind must not change its answer.
  static luach::WindowModel model = [] {
    luach::WindowModel m(luach::FixedClock(sys_days(year(2006) / 11 / 30)),
                         [](int, int, int) { return std::string(); });
    m.Form1_Load();
    return m;
  }();
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (size % 2) model.Command3_Click();  // the action starts from any month on show
  model.Text7 = text;
  model.Command9_Click();
  const int y = model.state.CurYear;
  Require(y >= luach::kFirstYear && y <= luach::kLastYear, "the year is within 1601..2230");
  Require(y == ExpectedYear(text), "the year the rules give");
  Require(model.state.CurMonth == 11, "November");
  Require(model.Text7 == std::to_string(y), "the box shows the year");
  Require(model.Text1 == "11 / " + std::to_string(y), "the header shows the month");
  Require(model.state.RoshDate == luach::HebrewYearOf(y).roshHashanah, "its Hebrew year in force");
  return 0;
}
