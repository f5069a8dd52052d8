// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// hebcal's yahrzeit file (`hebcal -Y FILE`): one death a line, "month day year text", the
// Gregorian day of the death (its daytime: hebcal knows no "after sunset").
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "anniversaries/user_date.h"

namespace luach {

struct HebcalImport {
  std::vector<UserDate> dates;  // yahrzeits with new ids, in the file's order
  std::string error;            // "line 3: ..." when a line is not a yahrzeit line
};
// Reads the whole text or nothing; blank lines are skipped.
HebcalImport ReadHebcalYahrzeits(std::string_view text);

struct HebcalExport {
  std::string text;
  int skipped = 0;  // birthdays and other anniversaries, which the format cannot hold
};
// The yahrzeits as hebcal reads them: a date after sunset or a Hebrew date is written as
// the Gregorian day whose daytime has that Hebrew date.
HebcalExport WriteHebcalYahrzeits(const std::vector<UserDate>& dates);

}  // namespace luach
