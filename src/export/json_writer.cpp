// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/json_writer.h"

#include <fmt/compile.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <utility>

#include "almanac/hebrew_date.h"
#include "annotate/grid.h"
#include "core/calendar_state.h"
#include "core/text_number.h"

namespace luach {

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// The length goes along with the pointer, so a view into the middle of a longer text works without
// a terminating zero.
void String(Writer& w, std::string_view s) {
  w.String(s.data(), static_cast<rapidjson::SizeType>(s.size()));
}

void Key(Writer& w, std::string_view k) {
  w.Key(k.data(), static_cast<rapidjson::SizeType>(k.size()));
}

}  // namespace

// The view skips the first and last character of membersBuffer_: {"day":"1"} comes back as
// "day":"1". It points into that buffer, so a caller copies it or puts it into buffer_ before
// calling this again.
template <typename WriteIt>
std::string_view JsonWriter::Members(WriteIt write) {
  // RapidJSON writes them as an object of their own, without its braces.
  membersBuffer_.Clear();
  // A writer that has finished its root object takes no second one until it is reset.
  membersWriter_.Reset(membersBuffer_);
  membersWriter_.StartObject();
  write(membersWriter_);
  membersWriter_.EndObject();
  return {membersBuffer_.GetString() + 1, membersBuffer_.GetSize() - 2};
}

// The cache is looked up by the text alone, so each cache must serve a single key; sharing one
// between two keys would return a member with the wrong name.
std::string_view JsonWriter::Member(TextMap& cache, std::string_view key, std::string_view text) {
  auto it = cache.find(text);
  if (it == cache.end()) {
    std::string member(Members([&](Writer& p) {
      Key(p, key);
      String(p, text);
    }));
    // The comma can be kept with the member because a cell always has "bold" and its colours after
    // these.
    member += ',';
    it = cache.emplace(text, std::move(member)).first;
  }
  return it->second;
}

// Folds the nine channel bytes in a fixed order; colours that collide are still told apart by
// operator==.
size_t JsonWriter::ColorsHash::operator()(const Colors& c) const {
  size_t h = 0;
  for (const Rgb& rgb : {c.day, c.hebrewDay, c.note})
    for (const std::uint8_t channel : {rgb.r, rgb.g, rgb.b}) h = h * 31 + channel;
  return h;
}

// Starts from an empty buffer, so lines gathered by AddLine() are dropped, and the text ends
// without a newline.
std::string_view JsonWriter::Write(const WindowModel& m, int inForce) {
  buffer_.Clear();
  Add(m, inForce);
  return Lines();
}

void JsonWriter::AddLine(const WindowModel& m, int inForce) {
  Add(m, inForce);
  *buffer_.Push(1) = '\n';
}

// The view points into buffer_: a later AddLine() may move the storage, and Clear() or Write()
// ends its use.
std::string_view JsonWriter::Lines() const { return {buffer_.GetString(), buffer_.GetSize()}; }

void JsonWriter::Clear() { buffer_.Clear(); }

void JsonWriter::Add(const WindowModel& m, int inForce) {
  const Grid& g = m.grid;
  // The cells and the month's own members go straight into the buffer, as RapidJSON's
  // writer would write them: RawValue would copy them byte by byte. Only texts are
  // written by RapidJSON, the header's once for as long as they stay the same.
  auto put = [&](std::string_view text) {
    // Push() makes room for the bytes and returns where they start, so the copy must fill all of
    // it. The text must not lie in buffer_ itself, which may move as it grows.
    std::memcpy(buffer_.Push(text.size()), text.data(), text.size());
  };
  // format_to checks no bounds here: the fixed text takes 40 characters, which leaves 56 for the
  // three numbers.
  char numbers[96];
  const auto numbersEnd = fmt::format_to(numbers,
                                         FMT_COMPILE("{{\"month\":{},\"year\":{},\"in_force\":{},"
                                                     "\"header\":{{"),
                                         m.state.CurMonth, m.state.CurYear, inForce);
  put({numbers, static_cast<size_t>(numbersEnd - numbers)});
  put(Members([&](Writer& p) {
    Key(p, "month_and_year");
    String(p, m.Text1);
  }));
  put(",");
  // The header's members that change only with the Hebrew year, escaped again only then.
  const std::array<std::pair<std::string_view, std::string_view>, 6> members = {{
      {"hebrew_year", m.Text4},
      {"pesach", m.txtPesach},
      {"rosh_hashanah", m.txtT},
      {"year_length", m.Text3},
      {"year_type", g.Text5},
      {"year_type_word", g.Label3_1},
  }};
  // One differing text rebuilds all six members. The texts are compared by position, so
  // headerTexts_ has to keep the order of `members`.
  if (!header_ || headerTexts_.size() != members.size() ||
      !std::equal(
          members.begin(), members.end(), headerTexts_.begin(),
          [](const auto& member, const std::string& text) { return member.second == text; })) {
    headerTexts_.clear();
    for (const auto& member : members) headerTexts_.emplace_back(member.second);
    header_ = std::string(Members([&](Writer& p) {
      for (const auto& [key, text] : members) {
        Key(p, key);
        String(p, text);
      }
    }));
  }
  put(*header_);
  if (days_options_) {
    put(",");
    put(HeaderNumbers(m));
  }
  put(g.Command3Visible ? "},\"next_month_visible\":true" : "},\"next_month_visible\":false");
  put(g.Command4Visible ? ",\"prev_month_visible\":true" : ",\"prev_month_visible\":false");
  put(",\"cells\":[");
  // "," (but before the first cell), then "date": an ISO date (digits and hyphens,
  // nothing to escape) or "", then the members, each kept with what follows it.
  char prefix[40];
  // A template for the whole month with 00 as its day. It ends in 00", so the day's two digits sit
  // 4 and 3 places before the end, whatever the width of the year.
  const auto end = fmt::format_to(prefix, FMT_COMPILE(",{{\"date\":\"{:04}-{:02}-00\","),
                                  m.state.CurYear, m.state.CurMonth);
  const size_t prefixSize = static_cast<size_t>(end - prefix);
  constexpr std::string_view kNoDate = ",{\"date\":\"\",";
  for (int i = 0; i < kCells; ++i) {
    const Cell& c = g.cells[i];
    // The first cell skips the leading comma, in the dated prefix and in kNoDate alike.
    const size_t first = i == 0 ? 1 : 0;
    if (c.d.empty()) {
      put(kNoDate.substr(first));
    } else {
      const int day = static_cast<int>(LeadingNumberOfDigits(c.d));
      // Day 7 gives '0' and '7', day 23 gives '2' and '3'. Both digits are written each time, so
      // nothing is left over from the cell before.
      prefix[prefixSize - 4] = static_cast<char>('0' + day / 10 % 10);
      prefix[prefixSize - 3] = static_cast<char>('0' + day % 10);
      put({prefix + first, prefixSize - first});
    }
    put(Member(days_, "day", c.d));
    put(Member(hebrewDays_, "hebrew_day", c.dh));
    put(Member(notes_, "note", c.hodaa));
    put(c.bold ? "\"bold\":true," : "\"bold\":false,");
    const Colors colors{c.dColor, c.dhColor, c.hodaaColor};
    auto it = colors_.find(colors);
    if (it == colors_.end()) {
      std::string members(Members([&](Writer& p) {
        for (const auto& [key, color] : {std::pair{"day_color", colors.day},
                                         {"hebrew_day_color", colors.hebrewDay},
                                         {"note_color", colors.note}}) {
          Key(p, key);
          String(p, HexColor(color));
        }
      }));
      // The closing brace of the cell is kept with its colours, its last members when WithDays()
      // is not in use.
      members += '}';
      it = colors_.emplace(colors, std::move(members)).first;
    }
    if (days_options_) {
      // Leaves off the kept closing brace, so that the day's members can follow inside the same
      // object.
      put(std::string_view(it->second).substr(0, it->second.size() - 1));
      put(",");
      put(DayMembers(m, c));
      put("}");
    } else {
      put(it->second);
    }
  }
  put("]}");
}

namespace {

std::string Iso(Date d) {
  const DayMonthYear g = Split(d);
  return fmt::format(FMT_COMPILE("{:04}-{:02}-{:02}"), g.year, g.month, g.day);
}

}  // namespace

std::string_view JsonWriter::HeaderNumbers(const WindowModel& m) {
  // When the text cannot be read as a date, "pesach_date" is written as an empty string.
  const std::optional<Date> pesach = ReadDate(m.txtPesach);
  return Members([&](Writer& p) {
    Key(p, "pesach_date");
    String(p, pesach ? Iso(*pesach) : std::string());
    Key(p, "rosh_hashanah_date");
    String(p, Iso(m.state.RoshDate));
    Key(p, "year_days");
    p.Int(m.state.YearLen);
    Key(p, "hebrew_year_number");
    // The Hebrew year that begins in the autumn of a Gregorian year is 3761 higher: Rosh Hashanah
    // in 2023 opens 5784.
    p.Int(Split(m.state.RoshDate).year + 3761);
  });
}

// Reads *days_options_, so it may be called only after WithDays(), as Add() checks.
std::string_view JsonWriter::DayMembers(const WindowModel& m, const Cell& c) {
  return Members([&](Writer& p) {
    // Empty for a blank cell, and also when ToHebrew() gives no date; either way the cell gets
    // null, false and an empty "items". The day number counts from 1, so a cell showing 15 adds 14
    // days to the first of the month.
    const std::optional<HebrewDate> h =
        c.d.empty() ? std::nullopt
                    : ToHebrew(AddDays(static_cast<long>(LeadingNumberOfDigits(c.d)) - 1,
                                       m.state.FirstOfMonth));
    Key(p, "hebrew");
    if (h) {
      p.StartObject();
      Key(p, "day");
      p.Int(h->day);
      Key(p, "month");
      String(p, HebMonthName(h->month));
      Key(p, "month_number");
      p.Int(MonthNumberInYear(h->year, h->month));
      Key(p, "year");
      p.Int(h->year);
      Key(p, "text");
      String(p, FormatHebrewDate(*h));
      p.EndObject();
    } else {
      p.Null();
    }
    // This is computed for blank cells too, where it is no real day, so every use below depends on
    // `h`.
    const Date date =
        AddDays(static_cast<long>(LeadingNumberOfDigits(c.d)) - 1, m.state.FirstOfMonth);
    Key(p, "today");
    p.Bool(h && date == today_);
    Key(p, "note_lines");
    p.StartArray();
    // An empty line in the middle is kept, but a newline at the end adds none: " a \n\nb\n" gives
    // "a", "" and "b". Only spaces are trimmed.
    for (std::string_view note = c.hodaa; !note.empty();) {
      const size_t lf = note.find('\n');
      std::string_view line = note.substr(0, lf);
      while (line.starts_with(' ')) line.remove_prefix(1);
      while (line.ends_with(' ')) line.remove_suffix(1);
      String(p, line);
      note = lf == std::string_view::npos ? std::string_view() : note.substr(lf + 1);
    }
    p.EndArray();
    Key(p, "items");
    p.StartArray();
    if (h) {
      for (const DayItem& i : DayItems(date, *days_options_, c.hodaa)) {
        p.StartObject();
        Key(p, "kind");
        String(p, KindName(i.kind));
        Key(p, "id");
        String(p, i.id);
        Key(p, "name");
        String(p, i.name);
        Key(p, "in_grid");
        p.Bool(i.inGrid);
        Key(p, "diaspora");
        p.Bool(i.diaspora);
        p.EndObject();
      }
      // The user's items repeat the five members of the almanac's items, so a reader can walk one
      // list and tell them apart by "kind"; "in_grid" and "diaspora" are always false for them.
      if (userItems_)
        for (const UserItem& u : userItems_(date)) {
          p.StartObject();
          Key(p, "kind");
          String(p, kUserItemKind);
          Key(p, "id");
          String(p, u.id);
          Key(p, "name");
          String(p, u.name);
          Key(p, "in_grid");
          p.Bool(false);
          Key(p, "diaspora");
          p.Bool(false);
          Key(p, "date_kind");
          String(p, u.dateKind);
          Key(p, "number");
          p.Int(u.number);
          // "bar" or "bat" on the day of a bar or bat mitzvah, null on an anniversary.
          Key(p, "mitzvah");
          if (u.mitzvah.empty())
            p.Null();
          else
            String(p, u.mitzvah);
          p.EndObject();
        }
    }
    p.EndArray();
  });
}

}  // namespace luach
