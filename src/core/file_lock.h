// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An exclusive lock between processes that change one file. POSIX only.
#include <string>

namespace luach {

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
