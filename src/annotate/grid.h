// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 42 day cells of the month grid and the captions the annotation pass writes
// after its last cell. Plain data: the window only shows it.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/calendar_state.h"
#include "core/date.h"
#include "core/text_number.h"

namespace luach {

inline constexpr int kCells = 42;  // six weeks, Sunday (column 0) to Saturday (column 6)

// Every text of a cell is one of a fixed set (day numbers, numerals, month names and the
// notes of the rules), so the cell holds views of texts that live as long as the program:
// drawing and annotating a month copies no text.
struct Cell {
  std::string_view d;  // Gregorian day, "1".."31", or empty
  // The day of d, so that whatever reads the cell's day (a click, a tooltip) never reads it
  // back from the text shown; none in a blank cell.
  std::optional<Date> date;
  std::string_view tag;    // position tag of d: its 1-based index
  std::string_view dh;     // Hebrew day in letters, or empty
  std::string_view hodaa;  // the note; lines separated by LF
  bool bold = false;       // of the note
  Rgb dColor = kWhite, dhColor = kWhite, hodaaColor = kWhite;

  void Paint(Rgb c) { dColor = dhColor = hodaaColor = c; }
};

struct Grid {
  std::array<Cell, kCells> cells;
  std::string_view Text2;     // Hebrew month of the cell being annotated; after a pass, of the last
  std::string Text5 = "סוג";  // year type
  std::string Label3_1 = "Label2";  // the word before the year type
  bool Command3Visible = true;      // next month
  bool Command4Visible = true;      // previous month

  // Gives every cell but the first its position tag; the first drawing tags cell 0.
  void Build();
};

// The letters that head the grid's columns, Sunday to Saturday.
inline constexpr std::array<std::string_view, 7> kWeekdayLetters = {"א", "ב", "ג", "ד",
                                                                    "ה", "ו", "ש"};

// A note on one line, for a place that shows no line breaks: its lines joined by " · ".
std::string NoteOnOneLine(std::string_view note);

// "1" to "42": the texts of day numbers and position tags; empty outside 1..42.
std::string_view NumberText(int n);

// True for the dated cell of `today` in the month CurMonth of CurYear.
inline bool IsToday(const Cell& c, const CalendarState& s, const DayMonthYear& today) {
  return s.CurYear == today.year && s.CurMonth == today.month && !c.d.empty() &&
         LeadingNumberOfDigits(c.d) == today.day;
}

}  // namespace luach
