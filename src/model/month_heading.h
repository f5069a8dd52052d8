// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Hebrew months a Gregorian month spans, for the printed page's header: a month with no
// note on any day still says which Hebrew months it holds.
#include <string>

#include "model/window_model.h"

namespace luach {

// "חשון–כסלו תשס״ז" for November 2006; "אלול תשס״ו–תשרי תשס״ז" across a new year; empty
// when `convert` gives no text.
std::string HebrewMonthsHeading(const WindowModel& m, const HebrewDateText& convert);

}  // namespace luach
