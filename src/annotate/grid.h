#pragma once
// The 42 day cells of the month grid and the captions the annotation pass writes
// after its last cell. Plain data: the window only shows it.
#include <array>
#include <string>

#include "core/calendar_state.h"
#include "core/date.h"

namespace luach {

inline constexpr int kCells = 42;  // six weeks, Sunday (column 0) to Saturday (column 6)

struct Cell {
  std::string d;      // Gregorian day, "1".."31", or empty
  std::string tag;    // position tag of d: its 1-based index
  std::string dh;     // Hebrew day in letters, or empty
  std::string hodaa;  // the note; lines separated by LF
  bool bold = false;  // of the note
  Rgb dColor = kWhite, dhColor = kWhite, hodaaColor = kWhite;

  void Paint(Rgb c) { dColor = dhColor = hodaaColor = c; }
};

struct Grid {
  std::array<Cell, kCells> cells;
  std::string Text2;  // Hebrew month of the cell being annotated; after a pass, of the last
  std::string Text5 = "סוג";        // year type
  std::string Label3_1 = "Label2";  // the word before the year type
  bool Command3Visible = true;      // next month
  bool Command4Visible = true;      // previous month

  // Gives every cell but the first its position tag; the first drawing tags cell 0.
  void Build();
};

// True for the dated cell of `today` in the month CurMonth of CurYear.
bool IsToday(const Cell& c, const CalendarState& s, const DayMonthYear& today);

}  // namespace luach
