// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace luach {
namespace {

std::string Folder(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string Reason(int err) { return std::strerror(err); }

// Writes all of `bytes`, going on after short writes and interruptions.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view bytes,
                                               const std::string& backup) {
  std::string temp = path + ".tmp-XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return Reason(errno);
  auto fail = [&](int err) {
    ::close(fd);
    ::unlink(temp.c_str());
    return std::optional<std::string>(Reason(err));
  };
  // mkstemp makes the file 0600, which is what the user's own data should be.
  if (!WriteAll(fd, bytes)) return fail(errno);
  if (::fsync(fd) != 0) return fail(errno);
  if (::close(fd) != 0) {
    int err = errno;
    ::unlink(temp.c_str());
    return Reason(err);
  }
  if (!backup.empty()) {
    // The old file's inode under the backup name: link it to a temporary name first, then
    // rename that over the old backup, so that the backup too is always whole.
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
      std::string link = backup + ".tmp-XXXXXX";
      int lfd = ::mkstemp(link.data());
      if (lfd >= 0) {
        ::close(lfd);
        ::unlink(link.c_str());
        if (::link(path.c_str(), link.c_str()) == 0 && ::rename(link.c_str(), backup.c_str()) != 0)
          ::unlink(link.c_str());
      }
    }
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    int err = errno;
    ::unlink(temp.c_str());
    return Reason(err);
  }
  // The rename itself is made durable by syncing the folder that holds both names.
  int dir = ::open(Folder(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    int rc = ::fsync(dir);
    int err = errno;
    ::close(dir);
    // Some file systems cannot sync a folder (EINVAL); the data itself is already synced.
    if (rc != 0 && err != EINVAL && err != EROFS) return Reason(err);
  }
  return std::nullopt;
}

FileRead ReadFileBounded(const std::string& path, std::size_t limit) {
  FileRead r;
  // O_NONBLOCK: opening a FIFO must not wait for a writer; the type is checked right after.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    if (errno == ENOENT) return r;
    r.status = FileRead::Status::kFailed;
    r.reason = Reason(errno);
    return r;
  }
  r.status = FileRead::Status::kFailed;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    r.reason = Reason(errno);
  } else if (!S_ISREG(st.st_mode)) {
    r.reason = "not a regular file";
  } else if (static_cast<unsigned long long>(st.st_size) > limit) {
    r.reason = "larger than " + std::to_string(limit) + " bytes";
  } else {
    r.bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    // One byte more than the size said, to see a file that grew while being read.
    std::string more(1, '\0');
    for (;;) {
      char* at = got < r.bytes.size() ? r.bytes.data() + got : more.data();
      std::size_t want = got < r.bytes.size() ? r.bytes.size() - got : 1;
      ssize_t n = ::read(fd, at, want);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        r.reason = Reason(errno);
        break;
      }
      if (n == 0) {
        r.bytes.resize(got);
        r.status = FileRead::Status::kRead;
        break;
      }
      if (got >= r.bytes.size()) {
        r.reason = "it changed while being read";
        break;
      }
      got += static_cast<std::size_t>(n);
    }
  }
  ::close(fd);
  if (r.status != FileRead::Status::kRead) r.bytes.clear();
  return r;
}

FileLock::FileLock(const std::string& path) {
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd_ < 0) {
    reason_ = Reason(errno);
    return;
  }
  while (::flock(fd_, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    reason_ = Reason(errno);
    ::close(fd_);
    fd_ = -1;
    return;
  }
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace luach
