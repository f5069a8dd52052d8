// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt_setup.h"

#include <QFont>
#include <QPixmapCache>

#include "view/layout.h"

namespace luach {

namespace {

// The style keeps a picture of every button at every size it has painted it at, up to 10 MiB
// by default, and each zoom a resize passes through brings a new set. One zoom's set stays
// under a megabyte even at the largest window; this bound keeps it and a few before it.
constexpr int kPixmapCacheKiB = 2048;

}  // namespace

void SetUpQt() {
  // Hebrew fonts from Debian's culmus package, then DejaVu, which also has Hebrew.
  QFont::insertSubstitutions(kSans, {"Miriam CLM", "Nachlieli CLM", "DejaVu Sans"});
  QFont::insertSubstitutions(kSerif, {"Frank Ruehl CLM", "David CLM", "DejaVu Serif"});
  if (QPixmapCache::cacheLimit() > kPixmapCacheKiB) QPixmapCache::setCacheLimit(kPixmapCacheKiB);
}

}  // namespace luach
