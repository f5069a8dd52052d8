// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/placement.h"

#include <algorithm>

namespace luach {

// Decides where a saved window rectangle reopens by measuring its overlap with each screen in list
// order: the first screen that holds enough of it wins, and the front one is the fallback. Edges
// are summed in 64 bits, as x + width may exceed an int.
long long SharedArea(const PixelRect& a, const PixelRect& b) {
  if (a.Empty() || b.Empty()) return 0;
  const long long left = std::max<long long>(a.x, b.x),
                  right = std::min<long long>(1LL * a.x + a.width, 1LL * b.x + b.width),
                  top = std::max<long long>(a.y, b.y),
                  bottom = std::min<long long>(1LL * a.y + a.height, 1LL * b.y + b.height);
  // Both extents are tested because two negative ones would multiply into a positive area.
  return right > left && bottom > top ? (right - left) * (bottom - top) : 0;
}

PixelRect Placement(const PixelRect& saved, const std::vector<PixelRect>& screens) {
  if (saved.Empty() || screens.empty() || screens.front().Empty()) return {};
  const long long area = 1LL * saved.width * saved.height;
  for (const PixelRect& s : screens) {
    // A 1000 by 800 window covers 800000 pixels, so 600000 must lie on this screen.
    if (static_cast<double>(SharedArea(saved, s)) < kOnScreenShare * static_cast<double>(area))
      continue;
    if (saved.width <= s.width && saved.height <= s.height) return saved;
    // Mostly on this screen but larger than it: cut to the screen, kept inside it.
    PixelRect r = saved;
    r.width = std::min(r.width, s.width);
    r.height = std::min(r.height, s.height);
    // The width is cut first, so the upper bound is never below s.x, as std::clamp requires.
    r.x = static_cast<int>(std::clamp<long long>(r.x, s.x, 1LL * s.x + s.width - r.width));
    r.y = static_cast<int>(std::clamp<long long>(r.y, s.y, 1LL * s.y + s.height - r.height));
    return r;
  }
  const PixelRect& primary = screens.front();
  if (saved.width > primary.width || saved.height > primary.height) return {};
  return {primary.x + (primary.width - saved.width) / 2,
          primary.y + (primary.height - saved.height) / 2, saved.width, saved.height};
}

}  // namespace luach
