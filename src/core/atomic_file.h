// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files written whole or not at all, and read with a bound on their size. POSIX only.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace luach {

// Writes `bytes` to `path` so that a reader sees either the old file or the new one, never
// a part: a temporary beside it (`path`.tmp-XXXXXX), every write checked, fsync, rename over the old name,
// fsync of the folder. A symlink at `path` is replaced, not followed. When `backup` is
// given, the file that was there is kept under that name (the old inode, linked before the
// rename). Nothing if it worked, else the reason in a few words ("No space left on device").
std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view bytes,
                                               const std::string& backup = {});

struct FileRead {
  enum class Status { kRead, kMissing, kFailed } status = Status::kMissing;
  std::string bytes;   // the file, when read
  std::string reason;  // why it failed, when it did
};
// Reads a regular file of at most `limit` bytes; a folder, a FIFO, a device or a larger
// file is refused with a reason, and never waited on.
FileRead ReadFileBounded(const std::string& path, std::size_t limit);

// Holds an exclusive advisory lock (flock) on `path`, created if need be, for as long as it
// lives. Processes that change one file take its lock around read-change-write.
class FileLock {
 public:
  explicit FileLock(const std::string& path);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  // False when the lock file could not be opened or locked; reason() says why.
  bool held() const { return fd_ >= 0; }
  const std::string& reason() const { return reason_; }

 private:
  int fd_ = -1;
  std::string reason_;
};

}  // namespace luach
