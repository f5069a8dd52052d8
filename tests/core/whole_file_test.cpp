// SPDX-License-Identifier: GPL-3.0-or-later
// Files written whole or not at all, and small files read only when they are plain files.
#include "core/whole_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#ifndef _WIN32
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace luach {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::set<std::string> Names(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

class WholeFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("luach-whole-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
           "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
#ifndef _WIN32
    for (const fs::path& m : mounts) ::umount2(m.c_str(), MNT_DETACH);
#endif
    fs::remove_all(dir);
  }
#ifndef _WIN32
  // A small tmpfs of its own at `at`; false (and the reason) where mounting is not allowed.
  bool Mount(const fs::path& at, const char* options, unsigned long flags, std::string* why) {
    fs::create_directories(at);
    if (::mount("tmpfs", at.c_str(), "tmpfs", flags, options) != 0) {
      *why = std::string("mounting a tmpfs is not permitted here: ") + std::strerror(errno);
      return false;
    }
    mounts.push_back(at);
    return true;
  }
  std::vector<fs::path> mounts;
#endif
  fs::path dir;
};

TEST_F(WholeFile, WritesAndReplacesLeavingNothingElse) {
  const fs::path file = dir / "a.pdf";
  EXPECT_FALSE(WriteWholeFile(file.string(), "first"));
  EXPECT_EQ(Slurp(file), "first");
  EXPECT_FALSE(WriteWholeFile(file.string(), std::string(100000, 'x')));
  EXPECT_EQ(Slurp(file), std::string(100000, 'x'));
  EXPECT_FALSE(WriteWholeFile(file.string(), ""));
  EXPECT_EQ(Slurp(file), "");
  EXPECT_EQ(Names(dir), std::set<std::string>{"a.pdf"});
}

TEST_F(WholeFile, MissingFolderFailsAndCreatesNothing) {
  const auto error = WriteWholeFile((dir / "no" / "such" / "x.pdf").string(), "x");
  ASSERT_TRUE(error);
  EXPECT_FALSE(error->reason.empty());
  EXPECT_TRUE(Names(dir).empty());
}

#ifndef _WIN32
void Put(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

TEST_F(WholeFile, KeepsTheFileItReplacesAsTheBackup) {
  const fs::path file = dir / "f", backup = dir / "f.bak";
  const WholeFileOptions keep{backup.string(), 0600};
  EXPECT_FALSE(WriteWholeFile(file.string(), "one", keep));
  EXPECT_EQ(Names(dir), std::set<std::string>{"f"});  // no backup of nothing
  EXPECT_FALSE(WriteWholeFile(file.string(), "two", keep));
  EXPECT_FALSE(WriteWholeFile(file.string(), "three", keep));
  EXPECT_EQ(Slurp(file), "three");
  EXPECT_EQ(Slurp(backup), "two");
  EXPECT_EQ(Names(dir), (std::set<std::string>{"f", "f.bak"}));  // no temporary left
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);  // a new file takes the mode asked for
}

TEST_F(WholeFile, KeepsTheModeOfTheFileItReplaces) {
  const fs::path file = dir / "kept";
  Put(file, "old");
  ::chmod(file.c_str(), 0640);
  EXPECT_FALSE(WriteWholeFile(file.string(), "new"));
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(WholeFile, ALinkAtTheNameIsReplacedAndItsTargetLeftAlone) {
  const fs::path target = dir / "target", link = dir / "luach.ini";
  Put(target, "someone else's file");
  fs::create_symlink(target, link);
  EXPECT_FALSE(WriteWholeFile(link.string(), "ours"));
  EXPECT_EQ(Slurp(target), "someone else's file");
  EXPECT_FALSE(fs::is_symlink(link));
  EXPECT_EQ(Slurp(link), "ours");
  // A dangling link is replaced too, and nothing is created where it pointed.
  fs::create_symlink(dir / "nowhere", dir / "dangling");
  EXPECT_FALSE(WriteWholeFile((dir / "dangling").string(), "ours"));
  EXPECT_FALSE(fs::exists(dir / "nowhere"));
  EXPECT_EQ(Slurp(dir / "dangling"), "ours");
}

TEST_F(WholeFile, ADeviceTakesTheBytesAndIsNotReplaced) {
  const auto error = WriteWholeFile("/dev/full", std::string(5000, 'x'));
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, ENOSPC);
  EXPECT_EQ(error->reason, std::strerror(ENOSPC));
  struct stat st {};
  ASSERT_EQ(::stat("/dev/full", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  EXPECT_FALSE(WriteWholeFile("/dev/null", "x"));
  EXPECT_TRUE(S_ISCHR((::stat("/dev/null", &st), st.st_mode)));
}

TEST_F(WholeFile, AFullDiskKeepsTheGoodFileByteForByte) {
  std::string why;
  const fs::path disk = dir / "disk";
  if (!Mount(disk, "size=24k", 0, &why)) GTEST_SKIP() << why;
  const std::string good(16 * 1024, 'g');
  ASSERT_FALSE(WriteWholeFile((disk / "good.pdf").string(), good));
  const auto error = WriteWholeFile((disk / "good.pdf").string(), std::string(20 * 1024, 'n'));
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, ENOSPC);
  EXPECT_EQ(Slurp(disk / "good.pdf"), good);
  EXPECT_EQ(Names(disk), std::set<std::string>{"good.pdf"});
}

TEST_F(WholeFile, AReadOnlyFolderKeepsItsFile) {
  std::string why;
  const fs::path disk = dir / "ro";
  if (!Mount(disk, "size=64k", 0, &why)) GTEST_SKIP() << why;
  Put(disk / "month.pdf", "good");
  ASSERT_EQ(::mount("tmpfs", disk.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k"), 0)
      << std::strerror(errno);
  const auto error = WriteWholeFile((disk / "month.pdf").string(), "new");
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, EROFS);
  EXPECT_EQ(Slurp(disk / "month.pdf"), "good");
  EXPECT_EQ(Names(disk), std::set<std::string>{"month.pdf"});
}

TEST_F(WholeFile, ReadsOnlySmallPlainFiles) {
  Put(dir / "small", "abc");
  Put(dir / "big", std::string(5000, 'x'));
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  fs::create_directory(dir / "folder");
  fs::create_symlink(dir / "small", dir / "link");
  struct Case {
    const char* name;
    ReadResult::Kind kind;
    const char* bytes;
  } cases[] = {
      {"small", ReadResult::kRead, "abc"},
      {"link", ReadResult::kRead, "abc"},
      {"missing", ReadResult::kMissing, ""},
      {"big", ReadResult::kUnreadable, ""},   // over the limit: not read at all
      {"fifo", ReadResult::kUnreadable, ""},  // no writer: would wait for ever
      {"folder", ReadResult::kUnreadable, ""},
      {"small/below", ReadResult::kMissing, ""},
  };
  for (const Case& c : cases) {
    const ReadResult r = ReadSmallFile((dir / c.name).string(), 4096);
    EXPECT_EQ(r.kind, c.kind) << c.name;
    EXPECT_EQ(r.bytes, c.bytes) << c.name;
    if (r.kind == ReadResult::kUnreadable) {
      EXPECT_FALSE(r.error.reason.empty()) << c.name;
    }
  }
  EXPECT_EQ(ReadSmallFile((dir / "big").string(), 5000).bytes.size(), 5000u);
  EXPECT_EQ(ReadSmallFile("/dev/zero", 4096).kind, ReadResult::kUnreadable);
}
#endif

}  // namespace
}  // namespace luach
