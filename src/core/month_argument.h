// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MONTH and YEAR as both programs take them on their command lines.
#include <optional>
#include <string>
#include <string_view>

namespace luach {

// A whole number written in decimal digits, as typed, with an optional minus sign; nothing
// for any other text or a number beyond int.
std::optional<int> WholeNumber(std::string_view text);

// Why a month cannot be shown ("months run from 1 to 12", or the span's bounds), or
// nothing when it can.
std::optional<std::string> MonthRefusal(int month, int year);

}  // namespace luach
