// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/text_writer.h"

#include <fmt/compile.h>

#include <algorithm>
#include <vector>

#include "almanac/hebrew_date.h"
#include "annotate/grid.h"
#include "annotate/hebrew_months.h"

namespace luach {

namespace {

size_t CodePoints(std::string_view s) {
  size_t n = 0;
  for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

constexpr std::string_view kBlanks = "        ";  // a blank cell

void Spaces(TextBuffer& out, size_t n) {
  while (n > kBlanks.size()) {
    Append(out, kBlanks);
    n -= kBlanks.size();
  }
  Append(out, kBlanks.substr(0, n));
}

std::string_view YearType(const Grid& g, std::string& scratch) {
  if (g.Label3_1.empty()) return g.Text5;
  scratch = g.Label3_1;
  if (g.Text5.empty() || g.Text5.front() != ' ') scratch += ' ';
  scratch += g.Text5;
  return scratch;
}

std::string Str(const TextBuffer& b) { return std::string(b.data(), b.size()); }

}  // namespace

TextWriter::TextWriter(const TextStyle& style) : style_(style) {
  TextBuffer b;
  style_.LineStart(b);
  for (std::string_view w : kWeekdayLetters) {
    Spaces(b, 6);
    style_.Hebrew(b, w);
    b.push_back(' ');
  }
  b.push_back('\n');
  weekdays_ = Str(b);
  for (int day = 1; day < 32; ++day) days_[day] = Field(NumberText(day), 3, false);
}

std::string TextWriter::Field(std::string_view text, size_t width, bool hebrew) const {
  TextBuffer b;
  const size_t n = CodePoints(text);
  Spaces(b, n < width ? width - n : 0);
  if (hebrew)
    style_.Hebrew(b, text);
  else
    Append(b, text);
  return Str(b);
}

std::string_view TextWriter::HebrewDay(std::string_view dh) {
  auto it = hebrewDays_.find(dh);
  if (it == hebrewDays_.end()) it = hebrewDays_.emplace(dh, Field(dh, 3, true)).first;
  return it->second;
}

std::string_view TextWriter::NoteLine(std::string_view note) {
  auto it = notes_.find(note);
  if (it == notes_.end()) {
    std::string line;
    if (!IsMonthName(note)) {
      TextBuffer b;
      style_.Hebrew(b, NoteOnOneLine(note));
      line = Str(b);
    }
    it = notes_.emplace(note, std::move(line)).first;
  }
  return it->second;
}

void TextWriter::Write(const WindowModel& m, const DayMonthYear& today, TextBuffer& out) {
  const Grid& g = m.grid;
  const bool color = style_.HasColor();
  // Header: month and year, Hebrew year; Pesach, Rosh Hashanah, length and type.
  style_.LineStart(out);
  Append(out, m.Text1);
  Append(out, "   ");
  if (!m.Text4.empty()) style_.Hebrew(out, m.Text4);
  if (items_) {
    if (const std::string months = HebrewMonths(m); !months.empty()) {
      Append(out, "   ");
      style_.Hebrew(out, months);
    }
  }
  out.push_back('\n');
  // The second line is the year's: written again only when one of its texts changes.
  const std::array<std::string_view, 5> yearTexts = {m.txtPesach, m.txtT, m.Text3, g.Label3_1,
                                                     g.Text5};
  if (!yearLine_ || !std::equal(yearTexts.begin(), yearTexts.end(), yearTexts_.begin())) {
    std::copy(yearTexts.begin(), yearTexts.end(), yearTexts_.begin());
    // Each label stands where the window has it, read left to right: right of its date,
    // left of the number of days ("355 ימים" as the window shows it).
    TextBuffer b;
    style_.LineStart(b);
    fmt::format_to(std::back_inserter(b), FMT_COMPILE("{} "), m.txtPesach);
    style_.Hebrew(b, "פסח");
    fmt::format_to(std::back_inserter(b), FMT_COMPILE("   {} "), m.txtT);
    style_.Hebrew(b, "ראש השנה");
    Append(b, "   ");
    style_.Hebrew(b, "ימים");
    fmt::format_to(std::back_inserter(b), FMT_COMPILE(" {}   "), m.Text3);
    if (const std::string_view type = YearType(g, scratch_); !type.empty()) style_.Hebrew(b, type);
    b.push_back('\n');
    yearLine_ = Str(b);
  }
  Append(out, *yearLine_);
  Append(out, weekdays_);

  for (int row = 0; row < kCells / 7; ++row) {
    const size_t start = out.size();
    style_.LineStart(out);
    size_t keep = start;  // the row ends after its last text: no trailing blanks
    bool dated = false;
    for (int col = 0; col < 7; ++col) {
      const Cell& c = g.cells[row * 7 + col];
      if (c.d.empty()) {
        Append(out, kBlanks);
        continue;
      }
      dated = true;
      const int day = static_cast<int>(LeadingNumberOfDigits(c.d));
      const bool known = day > 0 && day < 32;
      const bool isToday = color && IsToday(c, m.state, today);
      // The colour covers the whole field, as it covers the whole box in the window.
      const bool dOn = color && style_.ColorOn(out, c.dColor, false, isToday);
      Append(out, known ? std::string_view(days_[day]) : c.d);
      if (dOn) style_.ColorOff(out);
      keep = out.size();
      out.push_back(' ');
      if (!c.dh.empty()) {
        const bool dhOn = color && style_.ColorOn(out, c.dhColor, false, isToday);
        Append(out, HebrewDay(c.dh));
        if (dhOn) style_.ColorOff(out);
        keep = out.size();
      } else {
        Append(out, kBlanks.substr(0, 3));
      }
      out.push_back(' ');
    }
    if (!dated) {
      out.resize(start);
      continue;
    }
    out.resize(keep);
    out.push_back('\n');
  }

  char monthAndYear[16];
  const auto end =
      fmt::format_to(monthAndYear, FMT_COMPILE("/{:02}/{:04} "), m.state.CurMonth, m.state.CurYear);
  const std::string_view monthAndYearText(monthAndYear, static_cast<size_t>(end - monthAndYear));
  for (const Cell& c : g.cells) {
    if (c.d.empty()) continue;
    const int day = static_cast<int>(LeadingNumberOfDigits(c.d));
    // "dd/mm/yyyy ": the day's two digits, then what every note line of the month shares.
    auto dated = [&] {
      style_.LineStart(out);
      out.push_back(static_cast<char>('0' + day / 10 % 10));
      out.push_back(static_cast<char>('0' + day % 10));
      Append(out, monthAndYearText);
    };
    const std::string_view line = c.hodaa.empty() ? std::string_view() : NoteLine(c.hodaa);
    if (!line.empty()) {
      dated();
      const bool on = color && style_.ColorOn(out, c.hodaaColor, c.bold, false);
      Append(out, line);
      if (on) style_.ColorOff(out);
      out.push_back('\n');
    }
    if (!items_) continue;
    for (const DayItem& item : DayItems(AddDays(day - 1, m.state.FirstOfMonth), *items_, c.hodaa)) {
      if (item.inGrid) continue;
      dated();
      Append(out, "+ ");
      style_.Hebrew(out, item.name);
      out.push_back('\n');
    }
  }
  out.push_back('\n');
}

std::string TextWriter::HebrewMonths(const WindowModel& m) {
  const Date first = m.state.FirstOfMonth;
  const Date last = AddDays(-1, MakeDate(m.state.CurYear, m.state.CurMonth + 1, 1));
  // The first day's Hebrew date, then the first of each Hebrew month up to the last day.
  std::vector<HebrewDate> months;
  Date d = first;
  while (d <= last) {
    const std::optional<HebrewDate> h = ToHebrew(d);
    if (!h) break;
    months.push_back(*h);
    d = AddDays(MonthLength(h->year, h->month) - h->day + 1, d);
  }
  std::string text;
  for (size_t k = 0; k < months.size(); ++k) {
    if (k > 0) text += "–";
    text += HebMonthName(months[k].month);
    // The year after each month where the year changes, and after the last.
    if (k + 1 == months.size() || months[k + 1].year != months[k].year)
      text += " " + HebrewYearText(months[k].year);
  }
  return text;
}

}  // namespace luach
