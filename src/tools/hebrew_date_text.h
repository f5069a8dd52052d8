// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Gregorian-to-Hebrew conversion tool: the Hebrew long-date text of a day, as the
// desktop's Hebrew calendar writes it. One seam, so that a Windows build can put the
// system's own date formatting behind it.
#include <functional>
#include <string>

namespace luach {

// (day, month, year) -> Hebrew long-date text, or the empty text.
using HebrewDateText = std::function<std::string(int day, int month, int year)>;

// On Windows, the system's own long date in the Hebrew calendar (tools/module1.h).
// Elsewhere, the long date from libhdate's Hebrew calendar, for example
// "יום שבת, א׳ בתשרי תשס״ז" for 23/9/2006. The empty text for a day that is no date or lies
// outside the span the calendar computes correctly.
std::string toHebDate(int day, int month, int year);

}  // namespace luach
