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

inline constexpr int kDatesFileVersion = 1;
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
// the same list, and writing that gives the same bytes.
std::string WriteDatesFile(const std::vector<UserDate>& dates);
// Reads the text: all of it or nothing. A date that does not pass CheckUserDate, an
// unknown member, a repeated member or id make the whole text unreadable.
DatesRead ReadDatesFile(std::string_view text);

}  // namespace luach
