// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/month_drawing.h"

#include "core/text_number.h"

namespace luach {

void Drow_Cal(CalendarState& s, Grid& g, std::string& Text1, std::string& Text7,
              const DayMonthYear& today) {
  Text7 = std::to_string(s.CurYear);
  s.FirstOfMonth = MakeDate(s.CurYear, s.CurMonth, 1);
  const int w = DayOfWeek(s.FirstOfMonth);
  const long N = DaysBetween(s.FirstOfMonth, MakeDate(s.CurYear, s.CurMonth + 1, 1));
  int counter = 999;  // no day placed yet
  // One walk over the cells: emptied, whitened, numbered from the weekday of the 1st.
  for (Cell& c : g.cells) {
    c.d = c.dh = c.hodaa = {};
    c.date.reset();
    c.Paint(kWhite);
    double position = LeadingNumberOfDigits(c.tag);
    if (position == 0) c.tag = NumberText(1), position = 1;
    if (position == w) counter = 1;
    if (counter < N + 1) {
      c.date = AddDays(counter - 1, s.FirstOfMonth);
      c.d = NumberText(counter++);
    }
    if (IsToday(c, s, today)) c.Paint(kTodayTint);
  }
  Text1 = std::to_string(s.CurMonth) + " / " + std::to_string(s.CurYear);
}

}  // namespace luach
