// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two pages the link labels open: the site's home page and its page about the
// Hebrew calendar. Addresses are fixed when the program is built, never typed.
#include <string>

namespace luach {

struct Site {
  std::string home;      // opened by Label7 and Label11
  std::string calendar;  // opened by Label8
  std::string caption;   // of Label11: the site's domain, or the bundled site's name
};

// A web site at `address` ("https://example.org/"), or, when it is empty, the site that
// ships with the program in the folder `bundledDir`.
Site SiteFor(const std::string& address, const std::string& bundledDir);

}  // namespace luach
