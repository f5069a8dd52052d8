// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/json_writer.h"

#include <fmt/compile.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <utility>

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
  static constexpr char kHex[] = "0123456789abcdef";
  const char text[7] = {
      '#',           kHex[c.r >> 4], kHex[c.r & 15], kHex[c.g >> 4], kHex[c.g & 15], kHex[c.b >> 4],
      kHex[c.b & 15]};
  w.String(text, 7);
}

std::uint64_t Bits(Rgb c) { return std::uint64_t{c.r} << 16 | std::uint64_t{c.g} << 8 | c.b; }

}  // namespace

template <typename WriteIt>
std::string_view JsonWriter::Members(WriteIt write) {
  // RapidJSON writes them as an object of their own, without its braces.
  cellBuffer_.Clear();
  cellWriter_.Reset(cellBuffer_);
  cellWriter_.StartObject();
  write(cellWriter_);
  cellWriter_.EndObject();
  return {cellBuffer_.GetString() + 1, cellBuffer_.GetSize() - 2};
}

template <typename WriteIt>
std::string_view JsonWriter::Part(const PartKey& key, WriteIt write, char then) {
  const auto mix = [](std::uint64_t x) { return x * 0x9E3779B97F4A7C15u; };
  const std::uint64_t h = mix(reinterpret_cast<std::uintptr_t>(key.a) ^
                              mix(reinterpret_cast<std::uintptr_t>(key.b) ^ mix(key.n + key.part)));
  size_t slot = (h >> 40) & (parts_.size() - 1);
  Entry* free = nullptr;
  for (int probe = 0; probe < 16; ++probe, slot = (slot + 1) & (parts_.size() - 1)) {
    Entry& e = parts_[slot];
    if (e.used && e.key == key) return e.json;
    if (!e.used) {
      free = &e;
      break;
    }
  }
  const std::string_view members = Members(write);
  std::string& json = free ? free->json : scratch_;  // a crowded table: write it afresh
  if (free) *free = {key, true, {}};
  json.assign(members);
  json += then;
  return json;
}

std::string_view JsonWriter::Write(const WindowModel& m, int inForce) {
  buffer_.Clear();
  Add(m, inForce);
  return Lines();
}

void JsonWriter::AddLine(const WindowModel& m, int inForce) {
  Add(m, inForce);
  *buffer_.Push(1) = '\n';
}

std::string_view JsonWriter::Lines() const { return {buffer_.GetString(), buffer_.GetSize()}; }

void JsonWriter::Clear() { buffer_.Clear(); }

void JsonWriter::Add(const WindowModel& m, int inForce) {
  const Grid& g = m.grid;
  // The cells and the month's own members go straight into the buffer, as RapidJSON's
  // writer would write them: RawValue would copy them byte by byte. Only texts are
  // written by RapidJSON, the header's once for as long as they stay the same.
  auto put = [&](std::string_view text) {
    std::memcpy(buffer_.Push(text.size()), text.data(), text.size());
  };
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
  put(g.Command3Visible ? "},\"next_month_visible\":true" : "},\"next_month_visible\":false");
  put(g.Command4Visible ? ",\"prev_month_visible\":true" : ",\"prev_month_visible\":false");
  put(",\"cells\":[");
  // "," (but before the first cell), then "date": an ISO date (digits and hyphens,
  // nothing to escape) or "", then the three parts, each kept with what follows it.
  char prefix[40];
  const auto end = fmt::format_to(prefix, FMT_COMPILE(",{{\"date\":\"{:04}-{:02}-00\","),
                                  m.state.CurYear, m.state.CurMonth);
  const size_t prefixSize = static_cast<size_t>(end - prefix);
  constexpr std::string_view kNoDate = ",{\"date\":\"\",";
  for (int i = 0; i < kCells; ++i) {
    const Cell& c = g.cells[i];
    const size_t first = i == 0 ? 1 : 0;
    if (c.d.empty()) {
      put(kNoDate.substr(first));
    } else {
      const int day = static_cast<int>(LeadingNumberOfDigits(c.d));
      prefix[prefixSize - 4] = static_cast<char>('0' + day / 10 % 10);
      prefix[prefixSize - 3] = static_cast<char>('0' + day % 10);
      put({prefix + first, prefixSize - first});
    }
    put(Part(
        {c.d.data(), c.dh.data(), c.d.size() << 32 | c.dh.size(), 0},
        [&](Writer& p) {
          Key(p, "day");
          String(p, c.d);
          Key(p, "hebrew_day");
          String(p, c.dh);
        },
        ','));
    put(Part(
        {c.hodaa.data(), nullptr, c.hodaa.size() << 1 | (c.bold ? 1 : 0), 1},
        [&](Writer& p) {
          Key(p, "note");
          String(p, c.hodaa);
          Key(p, "bold");
          p.Bool(c.bold);
        },
        ','));
    put(Part(
        {nullptr, nullptr, Bits(c.dColor) << 48 | Bits(c.dhColor) << 24 | Bits(c.hodaaColor), 2},
        [&](Writer& p) {
          Key(p, "day_color");
          Color(p, c.dColor);
          Key(p, "hebrew_day_color");
          Color(p, c.dhColor);
          Key(p, "note_color");
          Color(p, c.hodaaColor);
        },
        '}'));
  }
  put("]}");
}

}  // namespace luach
