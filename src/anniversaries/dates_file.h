// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's dates as text: a small JSON document, versioned, one member a line, that a
// person can read and mend by hand. docs/dates-file.md describes it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "anniversaries/user_date.h"

namespace luach {

// The newest version this program reads and writes. Version 2 adds a birthday's bar or bat
// mitzvah; a list that asks for none is written as version 1, which the programs that
// know no version 2 read and change as before.
inline constexpr int kDatesFileVersion = 2;
// A file this big is not the user's dates: 10,000 dates take about 2 MB.
inline constexpr std::size_t kMaxDatesFileBytes = 16u << 20;

struct DatesRead {
  enum class Status {
    kRead,    // `dates` holds every date of the text
    kNewer,   // a version this program does not know: read nothing, change nothing
    kBroken,  // not a dates file of a known version; `reason` says where and why
  } status = Status::kBroken;
  std::vector<UserDate> dates;
  std::string reason;
};

// The text of a list of dates; every date must pass CheckUserDate. Reading it back gives
// the same list, and writing that gives the same bytes. Version 1 unless a date asks for a
// bar or bat mitzvah.
std::string WriteDatesFile(const std::vector<UserDate>& dates);
// Reads the text of version 1 or 2: all of it or nothing. A date that does not pass
// CheckUserDate, an unknown member (in version 1 "mitzvah" too), a repeated member or id
// make the whole text unreadable.
DatesRead ReadDatesFile(std::string_view text);

}  // namespace luach
