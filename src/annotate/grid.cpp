#include "annotate/grid.h"

namespace luach {

void Grid::Build() {
  for (int i = 1; i < kCells; ++i) {
    cells[i].tag = std::to_string(i + 1);
    cells[i].d.clear();
    cells[i].dh.clear();
  }
}

bool IsToday(const Cell& c, const CalendarState& s, const DayMonthYear& today) {
  return !c.d.empty() && std::stoi(c.d) == today.day && s.CurMonth == today.month &&
         s.CurYear == today.year;
}

}  // namespace luach
