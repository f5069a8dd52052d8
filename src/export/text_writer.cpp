// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/text_writer.h"

#include <fmt/compile.h>

#include <algorithm>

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

std::string TextWriter::Note(std::string_view note) const {
  TextBuffer b;
  style_.Hebrew(b, NoteOnOneLine(note));
  return Str(b);
}

template <size_t N, typename Make>
std::string_view TextWriter::Cached(std::array<Entry, N>& cache, std::string_view text, size_t tag,
                                    Make make) {
  static_assert((N & (N - 1)) == 0);
  const auto address = reinterpret_cast<std::uintptr_t>(text.data());
  const size_t key = text.size() | tag << 16;
  // Texts lie a few bytes apart: mix the address (Fibonacci hashing) to spread them.
  size_t slot = ((address + key) * 0x9E3779B97F4A7C15u) >> 40 & (N - 1);
  for (size_t probe = 0; probe < 8; ++probe, slot = (slot + 1) & (N - 1)) {
    Entry& e = cache[slot];
    if (e.data == text.data() && e.size == key) return e.set;
    if (!e.data) {
      e = {text.data(), key, make()};
      return e.set;
    }
  }
  scratch_ = make();  // a crowded neighbourhood: set it afresh
  return scratch_;
}

const TextWriter::Pair* TextWriter::PairOf(std::string_view dh, int day) {
  const auto address = reinterpret_cast<std::uintptr_t>(dh.data());
  size_t slot = ((address + dh.size()) * 0x9E3779B97F4A7C15u) >> 57;  // 0..127
  HebrewDay* found = nullptr;
  for (size_t probe = 0; probe < hebrewDays_.size(); ++probe, slot = (slot + 1) & 127) {
    HebrewDay& h = hebrewDays_[slot];
    if (h.data == dh.data() && h.size == dh.size()) {
      found = &h;
      break;
    }
    if (!h.data) {
      h = {dh.data(), dh.size(), static_cast<int>(pairs_.size())};
      pairs_.emplace_back();
      found = &h;
      break;
    }
  }
  if (!found) return nullptr;
  Pair& pair = pairs_[static_cast<size_t>(found->index)][static_cast<size_t>(day)];
  if (pair.size == 0) {
    const std::string text = days_[day] + ' ' + Field(dh, 3, true) + ' ';
    if (text.size() > sizeof pair.text) return nullptr;  // too long for a slot
    std::memcpy(pair.text, text.data(), text.size());
    pair.size = static_cast<std::uint8_t>(text.size());
  }
  return &pair;
}

void TextWriter::Write(const WindowModel& m, const DayMonthYear& today, TextBuffer& out) {
  const Grid& g = m.grid;
  const bool color = style_.HasColor();
  // Header: month and year, Hebrew year; Pesach, Rosh Hashanah, length and type.
  style_.LineStart(out);
  Append(out, m.Text1);
  Append(out, "   ");
  if (!m.Text4.empty()) style_.Hebrew(out, m.Text4);
  out.push_back('\n');
  // The second line is the year's: written again only when one of its texts changes.
  const std::array<std::string_view, 5> yearTexts = {m.txtPesach, m.txtT, m.Text3, g.Label3_1,
                                                     g.Text5};
  if (!yearLine_ || !std::equal(yearTexts.begin(), yearTexts.end(), yearTexts_.begin())) {
    std::copy(yearTexts.begin(), yearTexts.end(), yearTexts_.begin());
    TextBuffer b;
    style_.LineStart(b);
    style_.Hebrew(b, "פסח");
    fmt::format_to(std::back_inserter(b), FMT_COMPILE(" {}   "), m.txtPesach);
    style_.Hebrew(b, "ראש השנה");
    fmt::format_to(std::back_inserter(b), FMT_COMPILE(" {}   {} "), m.txtT, m.Text3);
    style_.Hebrew(b, "ימים");
    Append(b, "   ");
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
      if (!color && known && !c.dh.empty()) {
        if (const Pair* pair = PairOf(c.dh, day)) {
          // The two fields and the blank after them in one fixed-size copy.
          const size_t at = out.size();
          out.reserve(at + sizeof pair->text);
          std::memcpy(out.data() + at, pair->text, sizeof pair->text);
          out.resize(at + pair->size);
          keep = out.size() - 1;
          continue;
        }
      }
      const bool isToday = color && IsToday(c, m.state, today);
      // The colour covers the whole field, as it covers the whole box in the window.
      const bool dOn = color && style_.ColorOn(out, c.dColor, false, isToday);
      Append(out, known ? std::string_view(days_[day]) : c.d);
      if (dOn) style_.ColorOff(out);
      keep = out.size();
      out.push_back(' ');
      if (!c.dh.empty()) {
        const bool dhOn = color && style_.ColorOn(out, c.dhColor, false, isToday);
        Append(out, Field(c.dh, 3, true));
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
  // Most notes are the month name, and neighbouring cells share the view of it.
  std::string_view monthName;
  for (const Cell& c : g.cells) {
    if (c.d.empty() || c.hodaa.empty()) continue;
    if (c.hodaa.data() == monthName.data() && c.hodaa.size() == monthName.size()) continue;
    // The note's line, or nothing for a month's name (a note's line is never empty).
    const std::string_view line = Cached(
        notes_, c.hodaa, 0, [&] { return IsMonthName(c.hodaa) ? std::string() : Note(c.hodaa); });
    if (line.empty()) {
      monthName = c.hodaa;
      continue;
    }
    style_.LineStart(out);
    // "dd/mm/yyyy ": the day's two digits, then what every note line of the month shares.
    const int day = static_cast<int>(LeadingNumberOfDigits(c.d));
    out.push_back(static_cast<char>('0' + day / 10 % 10));
    out.push_back(static_cast<char>('0' + day % 10));
    Append(out, monthAndYearText);
    const bool on = color && style_.ColorOn(out, c.hodaaColor, c.bold, false);
    Append(out, line);
    if (on) style_.ColorOff(out);
    out.push_back('\n');
  }
  out.push_back('\n');
}

void WriteText(const WindowModel& m, const DayMonthYear& today, TextBuffer& out) {
  static const TextStyle plain;
  TextWriter writer(plain);
  writer.Write(m, today, out);
}

}  // namespace luach
