// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A private folder for a test's dates file, and the dates to put in it.
#include "anniversaries/user_date.h"
#include "support/temp_folder.h"
#include "support/user_dates.h"
#include "support/ymd.h"

namespace luach {

using StoreFolder = TempFolder;

}  // namespace luach
