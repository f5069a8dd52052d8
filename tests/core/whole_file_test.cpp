// SPDX-License-Identifier: GPL-3.0-or-later
// Files written whole or not at all, and small files read only when they are plain files.
#include "core/whole_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/file_size_limit.h"
#endif

namespace luach {
namespace {

namespace fs = std::filesystem;

// Runs WriteWholeFile and ReadSmallFile against real files in a directory that SetUp creates
// afresh for each test and TearDown removes. Writes return something that is true on failure and
// carries the code and reason, so EXPECT_FALSE means the write succeeded. The outcome is then
// judged from the disk: Slurp reads the bytes back, and Names lists the folder, which would show a
// leftover temporary. Tests that need a full or read-only disk mount a tmpfs through Mount and
// skip where that is refused.
std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A set, because directory_iterator gives entries in no fixed order. Dangling links are listed
// too.
std::set<std::string> Names(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

class WholeFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so tests of this fixture running at the same time do
    // not share a folder.
    dir = fs::temp_directory_path() /
          ("luach-whole-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
           "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // An interrupted run can leave the same path behind; its files would upset the checks on
    // Names.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
#ifndef _WIN32
    // Must come before remove_all: a mount point cannot be removed while mounted, nor a read-only
    // tmpfs emptied. MNT_DETACH works even if a file there is still open.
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
    // Recorded only after a successful mount, so TearDown unmounts nothing else.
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
  // Going from 100000 bytes to none shows that nothing of a longer old file survives a shorter new
  // one.
  EXPECT_FALSE(WriteWholeFile(file.string(), ""));
  EXPECT_EQ(Slurp(file), "");
  EXPECT_EQ(Names(dir), std::set<std::string>{"a.pdf"});
}

TEST_F(WholeFile, MissingFolderFailsAndCreatesNothing) {
  const auto error = WriteWholeFile((dir / "no" / "such" / "x.pdf").string(), "x");
  ASSERT_TRUE(error);
  EXPECT_FALSE(error->reason.empty());
  // Not even the first missing folder, "no", may have been created.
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
  // Slurp follows links, so reading "ours" alone would not prove that the link itself is gone.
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
  // 20k would fit the 24k disk alone, but not beside the 16k already there. The ENOSPC therefore
  // depends on the old file staying whole while the new one is written.
  const auto error = WriteWholeFile((disk / "good.pdf").string(), std::string(20 * 1024, 'n'));
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, ENOSPC);
  EXPECT_EQ(Slurp(disk / "good.pdf"), good);
  EXPECT_EQ(Names(disk), std::set<std::string>{"good.pdf"});
}

TEST_F(WholeFile, AReadOnlyFolderKeepsItsFile) {
  std::string why;
  const fs::path disk = dir / "ro";
  // Mounted writable at first so that Put can place the file; the remount below then makes it
  // read-only.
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

// What writers killed before their rename left beside a file goes; a live writer's
// temporary stays until its writer is gone, and whatever else is there stays.
TEST_F(WholeFile, SweepsOnlyTheTemporariesOfKilledWriters) {
  const fs::path file = dir / "month.pdf";
  Put(file, "the month");
  const struct {
    const char* name;
    bool leftover;
  } planted[] = {
      {".month.pdf.k1ll3d00", true},   {".month.pdf.zzzzzzzz", true},
      {".month.pdf.abc1234", false},    // seven letters: not a temporary's name
      {".month.pdf.abc123456", false},  // nine
      {".month.pdf.ABCD1234", false},   // capitals
      {".month.pdf.abcd-234", false},  {"month.pdf.abcd1234", false},  // no dot before it
      {".other.pdf.abcd1234", false},                                  // another file's
      {".month.pdf.bak", false},
  };
  std::set<std::string> kept = {"month.pdf", "target", ".month.pdf.f0lder00", ".month.pdf.f1f00000",
                                ".month.pdf.l1nk0000"};
  for (const auto& p : planted) {
    Put(dir / p.name, "left");
    if (!p.leftover) kept.insert(p.name);
  }
  // A folder, a FIFO and a link named as temporaries are no writer's.
  fs::create_directory(dir / ".month.pdf.f0lder00");
  ASSERT_EQ(::mkfifo((dir / ".month.pdf.f1f00000").c_str(), 0600), 0);
  Put(dir / "target", "someone's");
  fs::create_symlink(dir / "target", dir / ".month.pdf.l1nk0000");
  // A live writer holds its temporary's lock for as long as it writes.
  const fs::path live = dir / ".month.pdf.wr1t1ng0";
  Put(live, "half a month");
  kept.insert(live.filename().string());
  const int writer = ::open(live.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::flock(writer, LOCK_EX | LOCK_NB), 0);

  EXPECT_EQ(RemoveLeftoverTemporaries(file.string()), 2);
  EXPECT_EQ(Names(dir), kept);
  ::close(writer);  // the writer is gone: its temporary is a leftover now
  EXPECT_EQ(RemoveLeftoverTemporaries(file.string()), 1);
  EXPECT_FALSE(fs::exists(live));
  EXPECT_EQ(Slurp(file), "the month");
  EXPECT_EQ(Slurp(dir / "target"), "someone's");
  // A write of the file itself leaves nothing of its own to sweep.
  EXPECT_FALSE(WriteWholeFile(file.string(), "the next month"));
  EXPECT_EQ(RemoveLeftoverTemporaries(file.string()), 0);
  EXPECT_EQ(RemoveLeftoverTemporaries((dir / "no" / "such" / "x.pdf").string()), 0);
}

// Past the file size limit (ulimit -f) a write fails as a full disk does, and the file that
// was there stays; a program started afterwards has the signal's default again.
TEST_F(WholeFile, PastTheFileSizeLimitAWriteFailsAndTheFileStays) {
  const fs::path file = dir / "month.pdf";
  Put(file, "the month");
  auto inChild = [](const std::function<int()>& step) {
    const pid_t child = ::fork();
    if (child == 0) {
      luach::FailWritesPastTheSizeLimit();
      const rlimit limit{1024, RLIM_INFINITY};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      ::_exit(step());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
  };
  const int written = inChild([&] {
    const auto error = WriteWholeFile(file.string(), std::string(5000, 'x'));
    return error && error->code == EFBIG && error->reason == std::strerror(EFBIG) ? 0 : 1;
  });
  ASSERT_TRUE(WIFEXITED(written)) << "killed by signal " << WTERMSIG(written);
  EXPECT_EQ(WEXITSTATUS(written), 0);
  EXPECT_EQ(Slurp(file), "the month");
  EXPECT_EQ(Names(dir), std::set<std::string>{"month.pdf"});
  const std::string other = (dir / "other").string();
  const int started = inChild([&] {
    ::execl("/bin/sh", "sh", "-c", "exec head -c 5000 /dev/zero >\"$0\"", other.c_str(), nullptr);
    return 127;
  });
  EXPECT_TRUE(WIFSIGNALED(started) && WTERMSIG(started) == SIGXFSZ) << started;
}
#endif

}  // namespace
}  // namespace luach
