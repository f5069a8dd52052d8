// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file and the placement decision: the input's first byte gives 1 to 4 fake
// screens, eight bytes each (x and y as signed 16-bit numbers, width and height unsigned),
// and the rest is the text of luach.ini. The file reads back as it is written; the place
// is the default, or the saved one when 3/4 of it lies on one screen, or one wholly on a
// screen, never larger than the saved one.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "model/placement.h"
#include "model/settings_file.h"

using luach::PixelRect;
using luach::fuzz::Require;

namespace {

// The area of `a` on `s`, worked out apart from the program's own.
long long On(const PixelRect& a, const PixelRect& s) {
  const long long w =
      std::min<long long>(1LL * a.x + a.width, 1LL * s.x + s.width) - std::max<long long>(a.x, s.x);
  const long long h = std::min<long long>(1LL * a.y + a.height, 1LL * s.y + s.height) -
                      std::max<long long>(a.y, s.y);
  return w > 0 && h > 0 ? w * h : 0;
}

bool Inside(const PixelRect& a, const PixelRect& s) {
  return a.x >= s.x && a.y >= s.y && 1LL * a.x + a.width <= 1LL * s.x + s.width &&
         1LL * a.y + a.height <= 1LL * s.y + s.height;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::size_t count = 1 + data[0] % 4;
  if (size < 1 + 8 * count) return 0;
  std::vector<PixelRect> screens;
  for (std::size_t k = 0; k < count; ++k) {
    const std::uint8_t* b = data + 1 + 8 * k;
    screens.push_back({static_cast<std::int16_t>(b[0] | b[1] << 8),
                       static_cast<std::int16_t>(b[2] | b[3] << 8), b[4] | b[5] << 8,
                       b[6] | b[7] << 8});
  }
  const std::string_view ini(reinterpret_cast<const char*>(data) + 1 + 8 * count,
                             size - 1 - 8 * count);

  const luach::WindowSettings s = luach::ParseWindowSettings(ini);
  Require(luach::ParseWindowSettings(luach::WindowSettingsText(s)) == s,
          "the settings read back as they are written");
  if (!s.frame.Empty()) {
    Require(s.clientWidth >= 1 && s.clientWidth <= 100000 && s.clientHeight >= 1 &&
                s.clientHeight <= 100000,
            "a kept size is 1 to 100000 pixels");
    Require(s.frame.width >= s.clientWidth && s.frame.height >= s.clientHeight,
            "the frame holds the inside");
  }

  const PixelRect r = luach::Placement(s.frame, screens);
  if (r.Empty()) return 0;  // the default: maximised on the primary screen
  Require(r.width <= s.frame.width && r.height <= s.frame.height,
          "the place is never larger than the saved one");
  bool mostly = false, wholly = false;
  for (const PixelRect& screen : screens) {
    mostly |= On(r, screen) * 4 >= 3LL * r.width * r.height;
    wholly |= Inside(r, screen);
  }
  if (r == s.frame)
    Require(mostly, "a saved place is kept only when 3/4 of it is on one screen");
  else
    Require(wholly, "a place that is not the saved one lies wholly on a screen");
  return 0;
}
