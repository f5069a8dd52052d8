// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// luach-cli's months as the window shows them: the grids as text, or one line of JSON a month.
#include <iosfwd>
#include <span>
#include <string_view>

#include "cli/dates_runner.h"
#include "cli/request.h"
#include "cli/terminal_style.h"

namespace luach {

// The months with the user's dates of their days; the text in colour as --color and
// `terminal` say. `note` comes first on `err`.
int RunMonths(const Request& request, std::span<const Month> months, Date today,
              const UserDates& dates, Terminal terminal, std::string_view note, std::ostream& out,
              std::ostream& err);

}  // namespace luach
