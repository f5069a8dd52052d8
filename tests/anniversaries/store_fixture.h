// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A private folder for a test's dates file, and a date to put in it.
#include "anniversaries/user_date.h"
#include "support/temp_folder.h"
#include "support/ymd.h"

namespace luach {

class StoreFolder : public TempFolder {
 protected:
  static UserDate Yahrzeit(const std::string& name, Date day) {
    UserDate u;
    u.id = NewDateId();
    u.name = name;
    u.kind = DateKind::kYahrzeit;
    u.origin = GregorianOrigin{day, false};
    return u;
  }
};

}  // namespace luach
