// SPDX-License-Identifier: GPL-3.0-or-later
// A build without libical: --ics is refused.
#include <ostream>

#include "cli/features.h"
#include "cli/ics_runner.h"
#include "cli/output.h"

namespace luach {

std::optional<std::string> IcsMissing() {
  return "--ics is not available in this build (no libical)";
}

// Not reached: Parse refuses --ics.
int RunIcs(const Request&, std::span<const Month>, Date, LocalDateTime, const UserDates&,
           std::string_view, const std::string&, std::ostream&, std::ostream& err) {
  return Refuse(err, {*IcsMissing()});
}

}  // namespace luach
