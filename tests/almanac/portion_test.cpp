// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/portion.h"

#include <gtest/gtest.h>

#include "support/ymd.h"

namespace luach {
namespace {

TEST(Portion, Placeholder) { EXPECT_EQ(PortionName(0), "בראשית"); }

}  // namespace
}  // namespace luach
