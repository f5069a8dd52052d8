// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's dates in luach-cli: the file they are read from, their lines under a month's
// text, and hebcal's yahrzeit file in and out.
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "anniversaries/anniversary_calendar.h"
#include "anniversaries/dates_store.h"
#include "anniversaries/user_items.h"
#include "export/ics_module.h"
#include "export/text_writer.h"

namespace luach {

struct DatesRefusal {
  std::string message;
};

// The dates to show: from `file` when one is named, else from the user's own file. That
// file missing, or no place for it, is no dates; a named file that is missing or cannot be
// read is refused. The user's own file when it cannot be read gives no dates and `notice` says
// why in one line; it is left as it is (only a change moves a broken file aside).
std::variant<AnniversaryCalendar, DatesRefusal> ReadUserDates(
    const std::optional<std::string>& file, std::string& notice);

// The anniversaries of one day, and its bar and bat mitzvahs, as the writers take them.
std::vector<UserItem> UserItemsOn(const AnniversaryCalendar& dates, Date d);

// One line for each anniversary from `first` to `last`: "18/12/2025 יום השנה ה־35 לפטירת אבא".
void WriteDateLines(const TextStyle& style, const AnniversaryCalendar& dates, Date first, Date last,
                    TextBuffer& out);

// The anniversaries from `first` to `last` as all-day events: the line of the text as the
// summary, the kind as the category, the Hebrew date as the description, and a UID made of
// the date's id and the day, so that a calendar that imports them again replaces them;
// a bar or bat mitzvah, once in a life, under the date's id alone ("<id>-mitzvah@luach").
class DateEvents {
 public:
  DateEvents(const AnniversaryCalendar& dates, Date first, Date last);
  std::span<const AllDayEvent> events() const { return events_; }

 private:
  std::deque<std::string> texts_;  // what the events' views show; a deque keeps them in place
  std::vector<AllDayEvent> events_;
};

// Adds the yahrzeits of hebcal's file `from` to the dates file (`file` or the user's
// own), reached through `files`. Nothing when it worked, with `done` saying how many were
// added where; else why not, and the dates file is as it was: one that cannot be read now
// is never replaced by a file of the yahrzeits alone.
std::optional<std::string> ImportYahrzeits(const std::string& from,
                                           const std::optional<std::string>& file,
                                           std::string& done, const DatesFiles& files = {});

}  // namespace luach
