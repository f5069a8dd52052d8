// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A private folder for a test's dates file, the dates to put in it, and faults to put in
// the store's way.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "anniversaries/dates_file.h"
#include "anniversaries/dates_store.h"
#include "anniversaries/user_date.h"
#include "support/temp_folder.h"
#include "support/user_dates.h"
#include "support/ymd.h"

namespace luach {

using StoreFolder = TempFolder;

// A read that fails as the system's does, with `code` (EACCES, EIO …).
inline ReadResult FailedRead(int code) {
  ReadResult r;
  r.kind = ReadResult::kUnreadable;
  r.error = {code, std::strerror(code)};
  return r;
}

// The file's first `keep` bytes as a read that stopped early gives them.
inline ReadResult ShortRead(const std::string& path, std::size_t limit, std::size_t keep) {
  ReadResult r = ReadSmallFile(path, limit);
  if (r.kind == ReadResult::kRead && r.bytes.size() > keep) r.bytes.resize(keep);
  return r;
}

// Rewrites the file in place, as cp or an editor does: emptied, then its first half
// written; Finish writes the rest. Not under the store's lock, as those programs are not.
class InPlaceWriter {
 public:
  explicit InPlaceWriter(std::string path) : path_(std::move(path)) {}
  ~InPlaceWriter() { Finish(); }
  void Start() {
    bytes_ = ReadSmallFile(path_, kMaxDatesFileBytes).bytes;
    fd_ = ::open(path_.c_str(), O_WRONLY | O_TRUNC);
    (void)!::write(fd_, bytes_.data(), bytes_.size() / 2);
  }
  void Finish() {
    if (fd_ < 0) return;
    (void)!::write(fd_, bytes_.data() + bytes_.size() / 2, bytes_.size() - bytes_.size() / 2);
    ::close(fd_);
    fd_ = -1;
  }
  bool midway() const { return fd_ >= 0; }

 private:
  std::string path_;
  std::string bytes_;
  int fd_ = -1;
};

// A list of dates whose file is `bytes` long, made of dates with long names (at least
// three of them: `bytes` is more than a thousand).
inline std::vector<UserDate> DatesOfSize(std::size_t bytes) {
  auto named = [](std::size_t n) { return Yahrzeit(std::string(n, 'n')).On(Ymd(1990, 12, 15)); };
  const UserDate full = named(kMaxNameBytes);
  const std::size_t first = WriteDatesFile({full}).size();
  const std::size_t each = WriteDatesFile({full, full}).size() - first;
  // Full names as far as they go with room for two more, which are then cut to fit.
  const std::size_t n = (bytes - first) / each;
  std::vector<UserDate> list(n, full);
  const std::size_t cut = first + (n + 1) * each - bytes;  // letters too many, 1 to `each`
  list.push_back(named(kMaxNameBytes - cut / 2));
  list.push_back(named(kMaxNameBytes - (cut - cut / 2)));
  for (UserDate& u : list) u.id = NewDateId();
  return list;
}

}  // namespace luach
