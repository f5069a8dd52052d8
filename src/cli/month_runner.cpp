// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/month_runner.h"

#include <cerrno>

#include "cli/output.h"
#include "core/hebrew_year.h"
#include "export/json_writer.h"
#include "export/text_writer.h"
#include "model/month_browser.h"

namespace luach {

int RunMonths(const Request& request, std::span<const Month> months, Date today,
              const UserDates& dates, Terminal terminal, std::string_view note, std::ostream& out,
              std::ostream& err) {
  Tell(err, note);
  const bool color = request.color == Color::Always ||
                     (request.color == Color::Auto && terminal.isTty && !terminal.noColor);
  const TerminalStyle style(request.bidi, color, terminal.depth);
  TextWriter writer(style);
  // No place goes with the months: --diaspora alone gives the diaspora's days.
  const bool diaspora = request.diaspora;
  writer.WithItems({diaspora, !request.noModern});
  const DayMonthYear todayParts = Split(today);
  JsonWriter json;
  json.WithDays({diaspora, !request.noModern}, today);
  if (!dates.empty()) json.WithUserItems([&dates](Date d) { return dates.On(d); });
  TextBuffer text;
  MonthBrowser browser(today, diaspora);
  for (const Month& m : months) {
    const int inForce = request.inForce.value_or(InForceYear(m.month, m.year));
    const WindowModel& model = browser.Show(m.month, m.year, inForce);
    bool ok = true;
    if (request.format == Format::Json) {
      json.AddLine(model, inForce);
      // Whole lines in blocks of at least 64 KiB: they go out as they are.
      if (json.Lines().size() >= 65536) {
        ok = Put(out, json.Lines());
        json.Clear();
      }
    } else {
      writer.Write(model, todayParts, text);
      if (!dates.empty()) {
        // The month's own days, before the blank line that ends the month.
        text.resize(text.size() - 1);
        const Date first = MakeDate(m.year, m.month, 1);
        dates.WriteLines(style, first, AddDays(-1, MakeDate(m.year, m.month + 1, 1)), text);
        text.push_back('\n');
      }
      // Whole months in blocks of about 64 KiB: few writes, one buffer.
      if (text.size() >= 65536) {
        ok = Put(out, {text.data(), text.size()});
        text.clear();
      }
    }
    if (!ok) return WriteFailed(err, errno);
  }
  if (!Put(out, {text.data(), text.size()}) || !Put(out, json.Lines()))
    return WriteFailed(err, errno);
  return Finish(out, err);
}

}  // namespace luach
