// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The month as plain text: the header, one line per dated week and one line per note.
// A style decides how the Hebrew texts and the cell colours reach the terminal.
#include <fmt/format.h>

#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "almanac/day_items.h"
#include "core/calendar_state.h"
#include "core/date.h"
#include "export/text_map.h"
#include "model/window_model.h"

namespace luach {

using TextBuffer = fmt::memory_buffer;

inline void Append(TextBuffer& out, std::string_view text) {
  const size_t at = out.size();
  out.resize(at + text.size());
  if (!text.empty()) std::memcpy(out.data() + at, text.data(), text.size());
}

// How the text writer sets what a terminal may show differently. The base class writes
// the Hebrew as it is, in logical order, without colour.
class TextStyle {
 public:
  virtual ~TextStyle() = default;
  // At the start of every line that holds text.
  virtual void LineStart(TextBuffer&) const {}
  // A Hebrew text (never empty), in logical order.
  virtual void Hebrew(TextBuffer& out, std::string_view text) const { Append(out, text); }
  // True when ColorOn may write anything: the writer then sets every cell afresh.
  virtual bool HasColor() const { return false; }
  // Opens the colours of a cell's field or note; true when something must close them.
  virtual bool ColorOn(TextBuffer&, Rgb /*background*/, bool /*bold*/, bool /*today*/) const {
    return false;
  }
  virtual void ColorOff(TextBuffer&) const {}
};

// Writes months one after another. What the style makes of a cell's text depends on
// nothing but the text, so each text is set once and kept by its content.
class TextWriter {
 public:
  explicit TextWriter(const TextStyle& style);
  // Appends the month `m`; `today` picks the cell a style may mark as today.
  void Write(const WindowModel& m, const DayMonthYear& today, TextBuffer& out);
  // From now on the header also names the Hebrew months the month spans, and each dated
  // day's items that its note does not show follow its note, one line each.
  void WithItems(const AlmanacOptions& options) { items_ = options; }

 private:
  // A field of `width` characters holding `text` to the right, as the style sets it.
  std::string Field(std::string_view text, size_t width, bool hebrew) const;
  // The Hebrew day's field of a cell, and the line of a note (empty for a month's name).
  std::string_view HebrewDay(std::string_view dh);
  std::string_view NoteLine(std::string_view note);

  // "חשון–כסלו תשפ״ז": the Hebrew months of the month's days, with their years.
  static std::string HebrewMonths(const WindowModel& m);

  const TextStyle& style_;
  std::optional<AlmanacOptions> items_;
  std::string weekdays_;              // the line of weekday letters
  std::array<std::string, 32> days_;  // the Gregorian day fields, "  1" to " 31"
  TextMap hebrewDays_, notes_;
  std::string scratch_;
  // The header's second line and the texts it was written from.
  std::optional<std::string> yearLine_;
  std::array<std::string, 5> yearTexts_;
};

}  // namespace luach
