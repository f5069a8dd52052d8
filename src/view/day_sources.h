// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window's day panel, marks and tooltips learn about a day beyond its grid note,
// from the engine's layers over the grid.
#include "model/day_view.h"

namespace luach {

// The day's items as the engine knows them: on a Saturday, the weekly portion on the Israel
// schedule and the special Shabbat's name.
ItemSource EngineItems();

}  // namespace luach
