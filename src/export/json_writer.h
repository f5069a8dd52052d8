// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The month as one line of JSON: the header, the month buttons and the 42 cells.
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/window_model.h"

namespace luach {

// Writes one month after another into a buffer it keeps, so a long run allocates once.
class JsonWriter {
 public:
  // The month `m`, computed against the Hebrew year of `inForce`, as one line of JSON.
  // The text stays valid until the next call.
  std::string_view Write(const WindowModel& m, int inForce);
  // The same line and a newline after the lines added since Clear(): a long run goes out
  // in large blocks, copied once.
  void AddLine(const WindowModel& m, int inForce);
  std::string_view Lines() const;
  void Clear();

 private:
  // A cell is its date and three parts, each written once by RapidJSON and then copied:
  // the day texts, the note with its bold flag, and the colours. The texts of a cell
  // live as long as the program, so their addresses name them.
  struct PartKey {
    const void* a = nullptr;
    const void* b = nullptr;
    std::uint64_t n = 0;
    int part = 0;  // 0 the days, 1 the note, 2 the colours
    friend bool operator==(const PartKey&, const PartKey&) = default;
  };
  struct Entry {
    PartKey key;
    bool used = false;
    std::string json;
  };
  void Add(const WindowModel& m, int inForce);
  // Members of an object as RapidJSON writes them; valid until the next call.
  template <typename WriteIt>
  std::string_view Members(WriteIt write);
  template <typename WriteIt>
  std::string_view Part(const PartKey& key, WriteIt write, char then);

  rapidjson::StringBuffer buffer_, cellBuffer_;
  rapidjson::Writer<rapidjson::StringBuffer> cellWriter_;
  std::array<Entry, 1 << 12> parts_;
  std::string scratch_;
  // The header's members but the month's name, and the texts they were written from.
  std::optional<std::string> header_;
  std::vector<std::string> headerTexts_;
};

}  // namespace luach
