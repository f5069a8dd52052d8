// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The month as one line of JSON: the header, the month buttons and the 42 cells.
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "almanac/day_items.h"
#include "anniversaries/user_items.h"
#include "core/date.h"
#include "export/text_map.h"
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
  // From now on each dated cell also has "hebrew" (its day, month name, month number, year
  // as numbers and the Hebrew date's text, of the cell's own Hebrew year), "today", its
  // note's lines trimmed ("note_lines") and "items"; blank cells have null, false and empty
  // lists. The header gains its dates in ISO form and its numbers as numbers.
  void WithDays(const AlmanacOptions& options, Date today) {
    days_options_ = options;
    today_ = today;
  }
  // With WithDays: each day's "items" end with the user's own, kind "user-date", with
  // "date_kind" and "number" besides.
  void WithUserItems(UserItems items) { userItems_ = std::move(items); }

 private:
  void Add(const WindowModel& m, int inForce);
  // The members WithDays adds to a cell and to the header, without braces; valid until the
  // next call.
  std::string_view DayMembers(const WindowModel& m, const Cell& c);
  std::string_view HeaderNumbers(const WindowModel& m);

  std::optional<AlmanacOptions> days_options_;
  Date today_{};
  UserItems userItems_;
  // Members of an object as RapidJSON writes them; valid until the next call.
  template <typename WriteIt>
  std::string_view Members(WriteIt write);
  // The member `key` with the value `text` and a comma, as RapidJSON writes it: a member
  // depends on nothing but its text, so each is written once and kept by the text.
  std::string_view Member(TextMap& cache, std::string_view key, std::string_view text);

  // A cell's three colours, the key of their members.
  struct Colors {
    Rgb day, hebrewDay, note;
    friend bool operator==(const Colors&, const Colors&) = default;
  };
  struct ColorsHash {
    size_t operator()(const Colors& c) const;
  };

  rapidjson::StringBuffer buffer_, membersBuffer_;
  rapidjson::Writer<rapidjson::StringBuffer> membersWriter_;
  TextMap days_, hebrewDays_, notes_;
  std::unordered_map<Colors, std::string, ColorsHash> colors_;
  // The header's members but the month's name, and the texts they were written from.
  std::optional<std::string> header_;
  std::vector<std::string> headerTexts_;
};

}  // namespace luach
