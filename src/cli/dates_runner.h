// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's dates in luach-cli: hebcal's yahrzeit file in and out, and the dates as the
// other outputs show them. A build without the user's dates compiles dates_stub.cpp
// instead: no dates, and the options refused.
#include <iosfwd>
#include <memory>
#include <string_view>
#include <variant>
#include <vector>

#include "anniversaries/user_items.h"
#include "cli/request.h"
#include "export/ics_module.h"
#include "export/text_writer.h"

namespace luach {

class AnniversaryCalendar;

// The user's dates as the text, the JSON and the iCalendar show them; none where none were
// read.
class UserDates {
 public:
  UserDates() = default;
  explicit UserDates(std::shared_ptr<const AnniversaryCalendar> calendar)
      : calendar_(std::move(calendar)) {}

  bool empty() const;
  // The anniversaries of one day, and its bar and bat mitzvahs, as the writers take them.
  std::vector<UserItem> On(Date d) const;
  // One line for each anniversary from `first` to `last`, as under a month's text.
  void WriteLines(const TextStyle& style, Date first, Date last, TextBuffer& out) const;
  // The anniversaries from `first` to `last` as the writer's all-day events.
  std::string_view WriteEvents(CalendarWriter& ics, Date first, Date last) const;

 private:
  std::shared_ptr<const AnniversaryCalendar> calendar_;
};

// The dates of --dates, else of the user's own file; a line on `err` when the user's own
// file cannot be read and its dates are not shown.
std::variant<UserDates, Refusal> ReadDates(const Request& request, std::ostream& err);

// --import-yahrzeits: adds the yahrzeits of hebcal's file to the dates file, and says how
// many were added where.
int RunImport(const Request& request, std::ostream& err);

// --export-yahrzeits: the yahrzeits of the dates as hebcal's file.
int RunExport(const Request& request, std::ostream& out, std::ostream& err);

}  // namespace luach
