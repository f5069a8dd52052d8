// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/text_writer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "annotate/annotation.h"
#include "annotate/hebrew_months.h"
#include "core/hebrew_year.h"
#include "core/span.h"
#include "export/json_writer.h"
#include "model/month_browser.h"
#include "support/ymd.h"

namespace luach {
namespace {

// The writers as they were before they moved here: a string per field, an nlohmann
// tree per month. They are slow but plainly right, and the new writers must agree with
// them byte for byte (apart from the new "date" of each cell).
std::string OldPadLeft(std::string_view s, size_t width) {
  // Width is counted in characters, not bytes: UTF-8 continuation bytes (10xxxxxx) are skipped, so
  // "א", two bytes long, counts as one and gets six spaces at width 7. Text already as wide as
  // `width` comes back uncut; the comparison comes before the subtraction because `width - n`
  // would wrap round in size_t.
  size_t n = 0;
  for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return std::string(n < width ? width - n : 0, ' ') + std::string(s);
}

// The whole note must equal a name from the ordinary or the leap year's list. A month's name
// followed by anything more is not a match, so OldText still lists that note.
bool OldIsMonthName(std::string_view note) {
  for (bool leap : {false, true})
    for (const HebrewMonth& hm : MonthsOfYear(leap))
      if (note == hm.name) return true;
  return false;
}

std::string OldText(const WindowModel& m) {
  std::ostringstream out;
  const Grid& g = m.grid;
  // The label and the type are joined by exactly one added space, unless the type brings its own
  // leading one. With a label and an empty type the added space stays at the end.
  std::string type = g.Text5;
  if (!g.Label3_1.empty())
    type = (!g.Text5.empty() && g.Text5.front() == ' ') ? g.Label3_1 + g.Text5
                                                        : g.Label3_1 + " " + g.Text5;
  out << m.Text1 << "   " << m.Text4 << '\n';
  // The header's labels where the window has them: right of their dates, left of the
  // number of days (the one change from the old writer).
  out << m.txtPesach << " פסח   " << m.txtT << " ראש השנה   ימים " << m.Text3 << "   " << type
      << '\n';
  // Seven columns and a space match the width of a cell below: 3 for the day, a space, 3 for the
  // Hebrew day, a space.
  for (const char* w : {"א", "ב", "ג", "ד", "ה", "ו", "ש"}) out << OldPadLeft(w, 7) << ' ';
  out << '\n';
  for (int row = 0; row < kCells / 7; ++row) {
    std::string line;
    bool dated = false;
    for (int col = 0; col < 7; ++col) {
      const Cell& c = g.cells[row * 7 + col];
      // A blank cell still adds its eight spaces, which keeps the first of the month under its
      // weekday. A row counts as a week only if some cell in it has a day; otherwise nothing is
      // printed for it.
      dated |= !c.d.empty();
      line += OldPadLeft(c.d, 3) + " " + OldPadLeft(c.dh, 3) + " ";
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (dated) out << line << '\n';
  }
  for (const Cell& c : g.cells) {
    if (c.d.empty() || c.hodaa.empty() || OldIsMonthName(c.hodaa)) continue;
    std::string note;
    // Line breaks inside a note become " · ", so each note takes one line of output. Going byte by
    // byte is enough, since no byte of a multibyte UTF-8 character equals '\n'.
    for (char ch : c.hodaa) note += ch == '\n' ? std::string(" · ") : std::string(1, ch);
    out << DateText(MakeDate(m.state.CurYear, m.state.CurMonth, LeadingNumber(c.d))) << ' ' << note
        << '\n';
  }
  out << '\n';
  return out.str();
}

std::string OldJson(const WindowModel& m, int inForce) {
  using nlohmann::ordered_json;
  // The ordered variant of the tree keeps keys as inserted; the plain one would sort them and the
  // byte comparison would fail.
  const Grid& g = m.grid;
  ordered_json cells = ordered_json::array();
  for (const Cell& c : g.cells) {
    // Stays "" for a blank cell, which is still written, so a cell's place in the array is its
    // place in the grid.
    std::string date;
    if (!c.d.empty()) {
      const DayMonthYear d = Split(MakeDate(m.state.CurYear, m.state.CurMonth, LeadingNumber(c.d)));
      char text[16];
      std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
      date = text;
    }
    cells.push_back({{"date", date},
                     {"day", c.d},
                     {"hebrew_day", c.dh},
                     {"note", c.hodaa},
                     {"bold", c.bold},
                     {"day_color", HexColor(c.dColor)},
                     {"hebrew_day_color", HexColor(c.dhColor)},
                     {"note_color", HexColor(c.hodaaColor)}});
  }
  const ordered_json month = {
      {"month", m.state.CurMonth},
      {"year", m.state.CurYear},
      {"in_force", inForce},
      {"header",
       {{"month_and_year", m.Text1},
        {"hebrew_year", m.Text4},
        {"pesach", m.txtPesach},
        {"rosh_hashanah", m.txtT},
        {"year_length", m.Text3},
        {"year_type", g.Text5},
        {"year_type_word", g.Label3_1}}},
      {"next_month_visible", g.Command3Visible},
      {"prev_month_visible", g.Command4Visible},
      {"cells", std::move(cells)},
  };
  return month.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

TEST(TextWriter, EveryMonthAsBefore) {
  const TextStyle plain;
  TextWriter writer(plain);
  const DayMonthYear today = Split(FixedToday());
  TextBuffer out;
  int months = 0;
  MonthBrowser browser(FixedToday());
  ForEachMonthOfSpan([&](int month, int year) {
    const WindowModel& m = browser.Show(month, year, InForceYear(month, year));
    // The comparison below takes the whole buffer, which is shared by all the months.
    out.clear();
    writer.Write(m, today, out);
    // A failed ASSERT leaves only this call of the lambda, so the count below then falls short
    // too.
    ASSERT_EQ(std::string(out.data(), out.size()), OldText(m)) << m.Text1;
    ++months;
  });
  // September 1601 to August 2231 is 630 years of 12 months.
  EXPECT_EQ(months, 7560);
}

TEST(JsonWriter, EveryMonthAsBeforeWithTheDates) {
  JsonWriter writer;
  MonthBrowser browser(FixedToday());
  ForEachMonthOfSpan([&](int month, int year) {
    const int inForce = InForceYear(month, year);
    const WindowModel& m = browser.Show(month, year, inForce);
    ASSERT_EQ(writer.Write(m, inForce), OldJson(m, inForce)) << m.Text1;
  });
}

// Each cell's three colours are its own: cells whose colours differ in one channel of one
// colour are written each with its own colours.
TEST(JsonWriter, EveryColourOfACellAsItIs) {
  struct Row {
    int cell;
    Rgb day, hebrewDay, note;
  };
  const std::vector<Row> rows = {
      {10, {255, 1, 2}, kWhite, kWhite},
      {11, {9, 1, 2}, kWhite, kWhite},  // the day's red alone differs
      {12, {255, 1, 2}, {9, 1, 2}, kWhite},
      {13, {255, 1, 2}, {255, 1, 2}, kWhite},
      {14, kWhite, {255, 1, 2}, {9, 1, 2}},
      {15, kWhite, {255, 1, 2}, {255, 1, 2}},
      {16, {0, 0, 0}, {0, 0, 1}, {1, 0, 0}},
  };
  MonthBrowser browser(FixedToday());
  // A copy, so the colours can be changed here. November 2006 starts at cell 3, so cells 10 to 16
  // are the 8th to the 14th.
  WindowModel m = browser.Show(11, 2006, 2006);
  for (const Row& r : rows) {
    Cell& c = m.grid.cells[r.cell];
    c.dColor = r.day;
    c.dhColor = r.hebrewDay;
    c.hodaaColor = r.note;
  }
  JsonWriter writer;
  const auto j = nlohmann::json::parse(writer.Write(m, 2006));
  for (const Row& r : rows) {
    const auto& cell = j["cells"][r.cell];
    EXPECT_EQ(cell["day_color"], HexColor(r.day)) << r.cell;
    EXPECT_EQ(cell["hebrew_day_color"], HexColor(r.hebrewDay)) << r.cell;
    EXPECT_EQ(cell["note_color"], HexColor(r.note)) << r.cell;
  }
}

}  // namespace
}  // namespace luach
