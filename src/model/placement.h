// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the window opens: the place it was left at, when that place is still mostly on a
// screen, else a place wholly on the primary screen.
#include <vector>

namespace luach {

// A rectangle in desktop pixels.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool Empty() const { return width <= 0 || height <= 0; }
  bool operator==(const PixelRect&) const = default;
};

// How much of the window must lie on one screen for its saved place to be kept.
inline constexpr double kOnScreenShare = 0.75;

// The frame rectangle (title bar and borders included) to open the window at, from the
// one it was saved with and the screens' available areas (primary first). The saved place
// is kept as it is when at least kOnScreenShare of it lies on one screen; a window larger
// than that screen is cut to it. Otherwise the window is centred on the primary screen
// when it fits there. An empty result: open maximised on the primary screen.
PixelRect Placement(const PixelRect& saved, const std::vector<PixelRect>& screens);

// The area two rectangles share, in square pixels.
long long SharedArea(const PixelRect& a, const PixelRect& b);

}  // namespace luach
