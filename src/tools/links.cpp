// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/links.h"

namespace luach {

// Builds both page addresses on one base that is made to end in a slash, so page names can simply
// be appended.
Site SiteFor(const std::string& address, const std::string& bundledDir) {
  if (address.empty()) {
    std::string dir = "file://" + bundledDir;
    if (dir.back() != '/') dir += '/';
    return {dir + "index.html", dir + "calendar/calendar.htm", "Luach"};
  }
  std::string home = address;
  if (home.back() != '/') home += '/';
  // The domain: what stands between "//" and the next "/".
  const size_t start = home.find("//");
  const size_t from = start == std::string::npos ? 0 : start + 2;
  const std::string domain = home.substr(from, home.find('/', from) - from);
  return {home, home + "calendar/calendar.htm", domain};
}

}  // namespace luach
