// SPDX-License-Identifier: GPL-3.0-or-later
#include "annotate/grid.h"

namespace luach {

std::string_view NumberText(int n) {
  // The blank entry at index 0 lets n index the table directly, so 42 is the last valid index and
  // the literals outlive any cell viewing them.
  static constexpr std::string_view kTexts[] = {
      "",   "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13", "14",
      "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29",
      "30", "31", "32", "33", "34", "35", "36", "37", "38", "39", "40", "41", "42"};
  return n >= 1 && n <= 42 ? kTexts[n] : std::string_view();
}

void Grid::Build() {
  // Notes, colours and bold keep their old values here; the last pass, i = 41, asks for "42", the
  // top of NumberText's range.
  for (int i = 1; i < kCells; ++i) {
    cells[i].tag = NumberText(i + 1);
    cells[i].d = {};
    cells[i].date.reset();
    cells[i].dh = {};
  }
}

std::string NoteOnOneLine(std::string_view note) {
  std::string joined;
  for (char ch : note) {
    if (ch == '\n')
      joined += " · ";
    else
      joined += ch;
  }
  return joined;
}

}  // namespace luach
