#include "export/json_writer.h"

#include <fmt/format.h>

#include <string_view>

#include "annotate/grid.h"
#include "core/text_number.h"

namespace luach {

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

void String(Writer& w, std::string_view s) {
  w.String(s.data(), static_cast<rapidjson::SizeType>(s.size()));
}

void Key(Writer& w, std::string_view k) {
  w.Key(k.data(), static_cast<rapidjson::SizeType>(k.size()));
}

void Color(Writer& w, Rgb c) {
  char text[8];
  fmt::format_to(text, "#{:02x}{:02x}{:02x}", c.r, c.g, c.b);
  w.String(text, 7);
}

}  // namespace

std::string_view JsonWriter::Write(const WindowModel& m, int inForce) {
  buffer_.Clear();
  writer_.Reset(buffer_);
  Writer& w = writer_;
  const Grid& g = m.grid;
  w.StartObject();
  Key(w, "month");
  w.Int(m.state.CurMonth);
  Key(w, "year");
  w.Int(m.state.CurYear);
  Key(w, "in_force");
  w.Int(inForce);
  Key(w, "header");
  w.StartObject();
  Key(w, "month_and_year");
  String(w, m.Text1);
  Key(w, "hebrew_year");
  String(w, m.Text4);
  Key(w, "pesach");
  String(w, m.txtPesach);
  Key(w, "rosh_hashanah");
  String(w, m.txtT);
  Key(w, "year_length");
  String(w, m.Text3);
  Key(w, "year_type");
  String(w, g.Text5);
  Key(w, "year_type_word");
  String(w, g.Label3_1);
  w.EndObject();
  Key(w, "next_month_visible");
  w.Bool(g.Command3Visible);
  Key(w, "prev_month_visible");
  w.Bool(g.Command4Visible);
  Key(w, "cells");
  w.StartArray();
  for (const Cell& c : g.cells) {
    w.StartObject();
    Key(w, "date");
    if (c.d.empty()) {
      w.String("", 0);
    } else {
      char date[16];
      const auto end = fmt::format_to(date, "{:04}-{:02}-{:02}", m.state.CurYear, m.state.CurMonth,
                                      static_cast<int>(LeadingNumberOfDigits(c.d)));
      w.String(date, static_cast<rapidjson::SizeType>(end - date));
    }
    Key(w, "day");
    String(w, c.d);
    Key(w, "hebrew_day");
    String(w, c.dh);
    Key(w, "note");
    String(w, c.hodaa);
    Key(w, "bold");
    w.Bool(c.bold);
    Key(w, "day_color");
    Color(w, c.dColor);
    Key(w, "hebrew_day_color");
    Color(w, c.dhColor);
    Key(w, "note_color");
    Color(w, c.hodaaColor);
    w.EndObject();
  }
  w.EndArray();
  w.EndObject();
  return {buffer_.GetString(), buffer_.GetSize()};
}

}  // namespace luach
