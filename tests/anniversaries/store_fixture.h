// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A private folder for a test's dates file, and small helpers around it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "anniversaries/user_date.h"
#include "support/ymd.h"

namespace luach {

class StoreFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    char t[] = "/tmp/luach-dates-XXXXXX";
    ASSERT_TRUE(::mkdtemp(t));
    dir_ = t;
  }
  void TearDown() override { std::system(("rm -rf " + dir_).c_str()); }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  static std::string Contents(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void Put(const std::string& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
  }
  static UserDate Yahrzeit(const std::string& name, Date day) {
    UserDate u;
    u.id = NewDateId();
    u.name = name;
    u.kind = DateKind::kYahrzeit;
    u.origin = GregorianOrigin{day, false};
    return u;
  }
  std::string dir_;
};

}  // namespace luach
