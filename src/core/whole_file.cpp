// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/whole_file.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <random>
#include <thread>

#ifdef _WIN32
#include <windows.h>

#include <algorithm>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace luach {

namespace {

// Tests stretch a write with LUACH_WRITE_DELAY_MS, to kill it or race a second writer
// while the first has half its bytes out.
void DelayForTests() {
  const char* ms = std::getenv("LUACH_WRITE_DELAY_MS");
  if (!ms || !*ms) return;
  const long n = std::strtol(ms, nullptr, 10);
  if (n > 0 && n <= 60000) std::this_thread::sleep_for(std::chrono::milliseconds(n));
}

// A temporary's name ends in this many of these.
constexpr std::size_t kSuffixLength = 8;
constexpr std::string_view kSuffixLetters = "abcdefghijklmnopqrstuvwxyz0123456789";

std::string RandomSuffix() {
  static std::mt19937_64 random{std::random_device{}()};
  std::string s(kSuffixLength, 'x');
  for (char& c : s) c = kSuffixLetters[random() % kSuffixLetters.size()];
  return s;
}

}  // namespace

#ifndef _WIN32

namespace {

FileError ErrorFrom(int code) { return {code, std::strerror(code)}; }

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Closes the descriptor and removes the named temporary, if any, on every way out.
struct Temporary {
  int fd = -1;
  std::string name;  // empty while the file has no name
  ~Temporary() {
    if (fd >= 0) ::close(fd);
    if (!name.empty()) ::unlink(name.c_str());
  }
};

}  // namespace

std::optional<FileError> WriteWholeFile(const std::string& path, std::string_view bytes,
                                        const WholeFileOptions& options) {
  if (path.empty() || path.back() == '/') return ErrorFrom(EISDIR);
  // A device, a FIFO or a socket, named or behind a link (/dev/stdout, /dev/full, a
  // pipe), takes the bytes as they come: it is not a file to replace.
  if (struct stat st{};
      ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return ErrorFrom(errno);
    const bool written = WriteAll(fd, bytes);
    const int code = errno;
    if (::close(fd) != 0 && written) return ErrorFrom(errno);
    if (!written) return ErrorFrom(code);
    return std::nullopt;
  }
  const std::string folder = FolderOf(path);
  const std::string hidden = folder + "/." + NameOf(path) + ".";
  Temporary t;
  const auto mode = static_cast<mode_t>(options.newFileMode);
  // The temporary is locked for as long as this writer lives, before it has a name, so that
  // RemoveLeftoverTemporaries() tells it from one a killed writer left.
  t.fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
  if (t.fd >= 0) ::flock(t.fd, LOCK_EX | LOCK_NB);
  if (t.fd < 0) {
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return ErrorFrom(errno);
    // No unnamed files here: a hidden name beside the file, removed on failure.
    for (int attempt = 0; attempt < 100 && t.fd < 0; ++attempt) {
      std::string name = hidden + RandomSuffix();
      t.fd = ::open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode);
      if (t.fd < 0) {
        if (errno != EEXIST) return ErrorFrom(errno);
        continue;
      }
      // Named a moment before it was locked: a sweep in that moment may have taken it for
      // a leftover (it holds the lock, or it has removed the name). Another name, then.
      struct stat st {};
      if ((::flock(t.fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) ||
          (::fstat(t.fd, &st) == 0 && st.st_nlink == 0)) {
        ::close(t.fd);
        t.fd = -1;
        continue;
      }
      t.name = std::move(name);
    }
    if (t.fd < 0) return ErrorFrom(EEXIST);
  }
  // A file that is replaced keeps its permissions; a link's target is not looked at.
  struct stat old {};
  if (::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(t.fd, old.st_mode & 07777);

  const size_t half = bytes.size() / 2;
  if (!WriteAll(t.fd, bytes.substr(0, half))) return ErrorFrom(errno);
  DelayForTests();
  if (!WriteAll(t.fd, bytes.substr(half))) return ErrorFrom(errno);
  if (::fsync(t.fd) != 0) return ErrorFrom(errno);

  if (t.name.empty()) {
    // The unnamed file gets a hidden name, which the rename then moves onto the file's.
    const std::string self = "/proc/self/fd/" + std::to_string(t.fd);
    for (int attempt = 0; attempt < 100 && t.name.empty(); ++attempt) {
      std::string name = hidden + RandomSuffix();
      if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
        t.name = std::move(name);
      else if (errno != EEXIST)
        return ErrorFrom(errno);
    }
    if (t.name.empty()) return ErrorFrom(EEXIST);
  }
  if (!options.backup.empty() && S_ISREG(old.st_mode)) {
    // The old file's own bytes under the backup's name: a second name for it, which a
    // rename then moves over the last backup, so that the backup too is always whole.
    const std::string second = hidden + RandomSuffix();
    if (::link(path.c_str(), second.c_str()) == 0 &&
        ::rename(second.c_str(), options.backup.c_str()) != 0)
      ::unlink(second.c_str());
  }
  if (::rename(t.name.c_str(), path.c_str()) != 0) return ErrorFrom(errno);
  t.name.clear();
  const int fd = t.fd;
  t.fd = -1;
  if (::close(fd) != 0) return ErrorFrom(errno);
  // The new name itself reaches the disk with the folder.
  if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return std::nullopt;
}

int RemoveLeftoverTemporaries(const std::string& path) {
  const std::string folder = FolderOf(path), stem = "." + NameOf(path) + ".";
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return 0;
  const auto now = std::chrono::system_clock::now();
  int removed = 0;
  while (const dirent* e = ::readdir(dir)) {
    const std::string_view name = e->d_name;
    if (name.size() != stem.size() + kSuffixLength || !name.starts_with(stem) ||
        name.find_first_not_of(kSuffixLetters, stem.size()) != std::string_view::npos)
      continue;
    const std::string file = folder + "/" + std::string(name);
    // Opened without following a link and without waiting on a FIFO; a writer's own
    // temporary is a plain file.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    bool leftover = false;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
      if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        leftover = true;  // no writer holds it: its writer is gone
      } else if (errno != EWOULDBLOCK) {
        // No locks on this file system: only a temporary long untouched is taken for a
        // leftover, since no write takes anything like this long.
        const auto changed = std::chrono::system_clock::time_point(
            std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec));
        leftover = now - changed > kLeftoverAge;
      }
    }
    // Still the file that was looked at, not one that took its name meanwhile.
    struct stat named {};
    if (leftover && ::lstat(file.c_str(), &named) == 0 && named.st_dev == st.st_dev &&
        named.st_ino == st.st_ino && ::unlink(file.c_str()) == 0)
      ++removed;
    ::close(fd);
  }
  ::closedir(dir);
  return removed;
}

ReadResult ReadSmallFile(const std::string& path, std::size_t limit) {
  ReadResult r;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return r;
    r.kind = ReadResult::kUnreadable;
    r.error = ErrorFrom(errno);
    return r;
  }
  auto refuse = [&](int code, std::string reason) {
    r.kind = ReadResult::kUnreadable;
    r.error = {code, std::move(reason)};
    return r;
  };
  if (!S_ISREG(st.st_mode)) return refuse(EINVAL, "not a plain file");
  // Non-blocking: should a FIFO take the file's place after the look above, the open
  // still returns at once, and the second look turns it away.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return refuse(errno, std::strerror(errno));
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return refuse(EINVAL, "not a plain file");
  }
  const std::string tooLong = "longer than " + std::to_string(limit) + " bytes";
  if (static_cast<unsigned long long>(st.st_size) > limit) {
    ::close(fd);
    return refuse(EFBIG, tooLong);
  }
  std::string bytes(limit + 1, '\0');
  size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int code = errno;
      ::close(fd);
      return refuse(code, std::strerror(code));
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  if (got > limit) return refuse(EFBIG, tooLong);  // grew while it was read
  bytes.resize(got);
  r.kind = ReadResult::kRead;
  r.bytes = std::move(bytes);
  return r;
}

#else  // _WIN32

namespace {

std::wstring Wide(const std::string& utf8) {
  const int n =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring w(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), w.data(), n);
  return w;
}

FileError LastError() {
  const DWORD code = GetLastError();
  char text[256] = {};
  FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text,
                 sizeof text, nullptr);
  std::string reason = text;
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r')) reason.pop_back();
  return {static_cast<int>(code), reason};
}

}  // namespace

std::optional<FileError> WriteWholeFile(const std::string& path, std::string_view bytes,
                                        const WholeFileOptions& options) {
  const std::wstring target = Wide(path), temporary = Wide(path + "." + RandomSuffix() + ".tmp");
  HANDLE h = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return LastError();
  const size_t half = bytes.size() / 2;
  bool ok = true;
  const std::string_view parts[] = {bytes.substr(0, half), bytes.substr(half)};
  for (int k = 0; k < 2; ++k) {
    if (k == 1) DelayForTests();
    std::string_view part = parts[k];
    while (ok && !part.empty()) {
      DWORD n = 0;
      ok = WriteFile(h, part.data(), static_cast<DWORD>(std::min<size_t>(part.size(), 1 << 20)), &n,
                     nullptr) != 0;
      part.remove_prefix(n);
    }
  }
  ok = ok && FlushFileBuffers(h);
  std::optional<FileError> error;
  if (!ok) error = LastError();
  CloseHandle(h);
  // The old file kept as the backup: copied beside it, then moved over the last backup.
  if (!error && !options.backup.empty()) {
    const std::wstring copy = Wide(options.backup + "." + RandomSuffix() + ".tmp");
    if (CopyFileW(target.c_str(), copy.c_str(), TRUE) &&
        !MoveFileExW(copy.c_str(), Wide(options.backup).c_str(), MOVEFILE_REPLACE_EXISTING))
      DeleteFileW(copy.c_str());
  }
  if (!error && !MoveFileExW(temporary.c_str(), target.c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    error = LastError();
  if (error) DeleteFileW(temporary.c_str());
  return error;
}

// A writer here names its temporary as it opens it and removes it on failure; nothing is
// swept.
int RemoveLeftoverTemporaries(const std::string&) { return 0; }

ReadResult ReadSmallFile(const std::string& path, std::size_t limit) {
  ReadResult r;
  HANDLE h = CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    const DWORD code = GetLastError();
    if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) return r;
    r.kind = ReadResult::kUnreadable;
    r.error = LastError();
    return r;
  }
  LARGE_INTEGER size{};
  if (GetFileType(h) != FILE_TYPE_DISK || !GetFileSizeEx(h, &size) ||
      static_cast<unsigned long long>(size.QuadPart) > limit) {
    CloseHandle(h);
    r.kind = ReadResult::kUnreadable;
    r.error = {EFBIG, "not a plain file of at most " + std::to_string(limit) + " bytes"};
    return r;
  }
  std::string bytes(static_cast<size_t>(size.QuadPart), '\0');
  DWORD n = 0;
  const bool ok =
      bytes.empty() || ReadFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr);
  CloseHandle(h);
  if (!ok) {
    r.kind = ReadResult::kUnreadable;
    r.error = LastError();
    return r;
  }
  bytes.resize(n);
  r.kind = ReadResult::kRead;
  r.bytes = std::move(bytes);
  return r;
}

#endif

}  // namespace luach
