// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/atomic_file.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "support/temp_folder.h"

namespace luach {
namespace {

using AtomicFile = TempFolder;

// The backup holds the content just before the last write and no older one: after "one", "two" and
// "three" it is "two". The first write has nothing to save and so makes none.
TEST_F(AtomicFile, WritesReplacesAndKeepsTheOldOneAsBackup) {
  const std::string p = Path("f"), bak = Path("f.bak");
  EXPECT_EQ(WriteFileAtomically(p, "one", bak), std::nullopt);
  EXPECT_EQ(Contents(p), "one");
  EXPECT_EQ(Names(), (std::vector<std::string>{"f"}));  // no backup of nothing
  EXPECT_EQ(WriteFileAtomically(p, "two", bak), std::nullopt);
  EXPECT_EQ(WriteFileAtomically(p, "three", bak), std::nullopt);
  EXPECT_EQ(Contents(p), "three");
  EXPECT_EQ(Contents(bak), "two");
  EXPECT_EQ(Names(), (std::vector<std::string>{"f", "f.bak"}));  // no temporary left
  struct stat st {};
  ASSERT_EQ(::stat(p.c_str(), &st), 0);
  // The mask leaves the permission bits alone: the owner may read and write, nobody else anything.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(AtomicFile, ASymlinkIsReplacedNotFollowed) {
  const std::string target = Path("target"), p = Path("link");
  std::ofstream(target) << "precious";
  ASSERT_EQ(::symlink(target.c_str(), p.c_str()), 0);
  EXPECT_EQ(WriteFileAtomically(p, "new"), std::nullopt);
  EXPECT_EQ(Contents(target), "precious");
  struct stat st {};
  // lstat looks at the name itself. stat would follow a link and report a regular file even if the
  // link were still there.
  ASSERT_EQ(::lstat(p.c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(Contents(p), "new");
}

// A write that fails half way (here the file-size limit, as a full disk would) leaves the
// old file as it was, byte for byte, and no temporary.
TEST_F(AtomicFile, AFailedWriteLeavesTheOldFile) {
  const std::string p = Path("f");
  const std::string good(10000, 'g');
  ASSERT_EQ(WriteFileAtomically(p, good), std::nullopt);
  // The limit and the ignored signal belong to the whole process, so they are set in a child and
  // end with it.
  const std::string reason = InChild([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    // 4096 bytes lie well below the 20000 to be written. With SIGXFSZ ignored, the write returns
    // an error instead of ending the process.
    rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    return WriteFileAtomically(p, std::string(20000, 'b'), Path("f.bak")).value_or("ok");
  });
  EXPECT_EQ(reason, "File too large");
  EXPECT_EQ(Contents(p), good);
  // A backup was asked for, but the failed write leaves none behind.
  EXPECT_EQ(Names(), (std::vector<std::string>{"f"}));
}

// Missing folders are reported and not created.
TEST_F(AtomicFile, FoldersThatCannotHoldIt) {
  std::ofstream(Path("plain")) << "x";
  EXPECT_EQ(WriteFileAtomically(Path("none/f"), "x").value_or("ok"), "No such file or directory");
  EXPECT_EQ(WriteFileAtomically(Path("plain/f"), "x").value_or("ok"), "Not a directory");
  EXPECT_EQ(Names(), (std::vector<std::string>{"plain"}));
}

// The bound is inclusive: five bytes pass a limit of 5 and fail one of 4. A missing file has a
// status of its own, so a caller can treat it differently from one that cannot be read.
TEST_F(AtomicFile, ReadsOnlyRegularFilesOfBoundedSize) {
  std::ofstream(Path("f")) << "hello";
  FileRead r = ReadFileBounded(Path("f"), 5);
  EXPECT_EQ(r.status, FileRead::Status::kRead);
  EXPECT_EQ(r.bytes, "hello");
  r = ReadFileBounded(Path("f"), 4);
  EXPECT_EQ(r.status, FileRead::Status::kFailed);
  EXPECT_EQ(r.reason, "larger than 4 bytes");
  EXPECT_EQ(ReadFileBounded(Path("missing"), 5).status, FileRead::Status::kMissing);
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
  r = ReadFileBounded(Path("fifo"), 5);  // returns at once: no writer is waited for
  EXPECT_EQ(r.status, FileRead::Status::kFailed);
  EXPECT_EQ(r.reason, "not a regular file");
  ::mkdir(Path("dir").c_str(), 0700);
  EXPECT_EQ(ReadFileBounded(Path("dir"), 5).reason, "not a regular file");
}

}  // namespace
}  // namespace luach
