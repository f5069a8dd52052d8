// SPDX-License-Identifier: GPL-3.0-or-later
#include "anniversaries/dates_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>

#include "anniversaries/dates_file.h"
#include "core/file_lock.h"
#include "core/whole_file.h"

namespace luach {
namespace {

bool IsAbsolute(const char* p) { return p && p[0] == '/'; }

// Makes every missing folder of `path`'s folder, private to the user.
std::optional<std::string> MakeFolders(const std::string& path) {
  for (std::size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1)) {
    const std::string folder = path.substr(0, at);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
      return "cannot make " + folder + ": " + std::strerror(errno);
  }
  return std::nullopt;
}

std::string Stamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  ::localtime_r(&now, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &tm);
  return text;
}

// A writer killed between naming its temporary and renaming it leaves that name behind:
// ".dates.json." and eight letters or digits (where the file system has no unnamed files, or
// in the moment before a rename). Called under the lock, when no one else is writing, so
// every such file is a leftover.
void RemoveLeftovers(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "./" : path.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* e = ::readdir(dir)) {
    const std::string_view name = e->d_name;
    const std::string stem = "." + base + ".";
    if (name.size() != stem.size() + 8 || name.substr(0, stem.size()) != stem) continue;
    if (name.substr(stem.size()).find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789") ==
        std::string_view::npos)
      ::unlink((folder + std::string(name)).c_str());
  }
  ::closedir(dir);
}

std::string KeptAsideNotice(const std::string& path, const std::string& reason,
                            const std::string& aside) {
  return path + " could not be read (" + reason + "); it was kept as " + aside;
}

// The same bytes in the same file: a writer that rewrites it in place changes its size or
// its time of change, one that replaces it by a rename changes its inode. (A new name for
// the file, as moving it aside gives, changes its status time only.)
bool SameContents(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}
// ... and nothing else done to it, not even a chmod.
bool SameFile(const struct stat& a, const struct stat& b) {
  return SameContents(a, b) && a.st_ctim.tv_sec == b.st_ctim.tv_sec &&
         a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

}  // namespace

std::optional<std::string> DefaultDatesPath() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (IsAbsolute(data)) return std::string(data) + "/luach/dates.json";
  const char* home = std::getenv("HOME");
  if (IsAbsolute(home)) return std::string(home) + "/.local/share/luach/dates.json";
  return std::nullopt;
}

DatesRead PeekDates(const std::string& path) {
  const ReadResult f = ReadSmallFile(path, kMaxDatesFileBytes);
  if (f.kind == ReadResult::kMissing) return {DatesRead::Status::kRead, {}, {}};
  if (f.kind == ReadResult::kUnreadable) return {DatesRead::Status::kBroken, {}, f.error.reason};
  return ReadDatesFile(f.bytes);
}

void DatesFiles::PauseBeforeSecondRead() { std::this_thread::sleep_for(std::chrono::seconds(1)); }

DatesStore::DatesStore(std::string path, DatesFiles files)
    : path_(std::move(path)), files_(std::move(files)) {}

// One read of the file, and what it says about the file.
struct DatesStore::Attempt {
  enum Kind {
    kMissing,
    kRead,    // `dates`
    kNewer,   // a version this program does not know
    kFolder,  // a folder in the file's place
    kNotNow,  // not read, which says nothing about the file
    kBroken,  // read, and not a dates file: `bytes` as read, `file` as it was then
  } kind = kNotNow;
  std::vector<UserDate> dates;
  std::string bytes;
  std::string reason;
  struct stat file {};
};

DatesStore::Attempt DatesStore::ReadOnce() const {
  Attempt a;
  // The file's size and times around the read tell a read of the whole file, as it was,
  // from a short one or one that another program's writing ran through.
  struct stat before {};
  const bool seen = ::stat(path_.c_str(), &before) == 0;
  ReadResult f = files_.read(path_, kMaxDatesFileBytes);
  const bool after = ::stat(path_.c_str(), &a.file) == 0;
  if (f.kind == ReadResult::kMissing) {
    a.kind = Attempt::kMissing;
    return a;
  }
  a.reason = f.error.reason;
  if (f.kind == ReadResult::kUnreadable) {
    if (after && S_ISDIR(a.file.st_mode))
      a.kind = Attempt::kFolder;
    else if (f.error.code == EINVAL || f.error.code == EFBIG)
      // A FIFO, a device, a file longer than any dates file: the file itself, not the read.
      a.kind = after ? Attempt::kBroken : Attempt::kNotNow;
    // No permission, an I/O error, no memory, too many files open: try again later.
    return a;
  }
  if (!seen || !after || !SameFile(before, a.file)) {
    a.reason = "it changed while it was read";
    return a;
  }
  if (static_cast<unsigned long long>(a.file.st_size) != f.bytes.size()) {
    a.reason = "only " + std::to_string(f.bytes.size()) + " of its " +
               std::to_string(a.file.st_size) + " bytes could be read";
    return a;
  }
  DatesRead r = ReadDatesFile(f.bytes);
  a.reason = std::move(r.reason);
  switch (r.status) {
    case DatesRead::Status::kRead:
      a.kind = Attempt::kRead;
      a.dates = std::move(r.dates);
      break;
    case DatesRead::Status::kNewer:
      a.kind = Attempt::kNewer;
      break;
    case DatesRead::Status::kBroken:
      a.kind = Attempt::kBroken;
      a.bytes = std::move(f.bytes);
      break;
  }
  return a;
}

bool DatesStore::KeepAside(const Attempt& broken) {
  const std::string base = path_ + ".unreadable-" + Stamp();
  std::string aside = base;
  for (int n = 2; n < 1000; ++n) {
    // Never over another kept file: a hard link fails when the name is taken.
    if (::link(path_.c_str(), aside.c_str()) == 0) {
      // Only the file that was read twice goes aside: another program's file that took the
      // name meanwhile stays where it is, and the name taken for it is given back.
      struct stat kept {};
      if (::lstat(aside.c_str(), &kept) != 0 || !SameContents(kept, broken.file)) {
        ::unlink(aside.c_str());
        return false;
      }
      struct stat still {};
      if (::lstat(path_.c_str(), &still) == 0 && still.st_ino == kept.st_ino)
        ::unlink(path_.c_str());
      notice_ = KeptAsideNotice(path_, broken.reason, aside);
      return true;
    }
    if (errno != EEXIST) break;
    aside = base + "-" + std::to_string(n);
  }
  // Without hard links the file stays where it is, and nothing is written over it: the
  // store turns read-only.
  readOnly_ = true;
  notice_ =
      path_ + " could not be read (" + broken.reason + ") nor moved aside; dates will not be saved";
  readOnlyWhy_ = notice_;
  return false;
}

DatesStore::Reread DatesStore::ReadCurrent(std::vector<UserDate>& into, Judge judge,
                                           const char* meanwhile) {
  Attempt a = ReadOnce();
  if (a.kind == Attempt::kBroken && judge == Judge::kMayKeepAside) {
    // Broken at one read may be a file that another program is writing in place: it is
    // judged by a second read, a moment later, which must find the very same bytes.
    files_.pause();
    Attempt again = ReadOnce();
    if (again.kind == Attempt::kBroken && again.bytes == a.bytes && SameFile(again.file, a.file)) {
      if (KeepAside(again)) return Reread::kKeptAside;
      if (readOnly_) return Reread::kReadOnly;
      again.reason = "it changed while it was moved aside";
      again.kind = Attempt::kNotNow;
    } else if (again.kind == Attempt::kBroken) {
      again.reason += ", and it changed within a second";
      again.kind = Attempt::kNotNow;
    }
    a = std::move(again);
  }
  switch (a.kind) {
    case Attempt::kMissing:
      into.clear();
      return Reread::kOk;
    case Attempt::kRead:
      into = std::move(a.dates);
      return Reread::kOk;
    case Attempt::kNewer:
      readOnly_ = true;
      readOnlyWhy_ = "the dates file " + path_ + " is read-only here";
      notice_ = path_ + ": " + a.reason + "; it is left as it is, and changes are not saved";
      return Reread::kNewer;
    case Attempt::kFolder:
      readOnly_ = true;
      readOnlyWhy_ = path_ + " is a folder, not a dates file: no dates can be saved there";
      notice_ =
          path_ + " could not be read (" + a.reason + ") nor moved aside; dates will not be saved";
      return Reread::kReadOnly;
    case Attempt::kNotNow:
    case Attempt::kBroken:  // and not to be judged here
      break;
  }
  notice_ = path_ + " cannot be read now (" + a.reason + "); " + meanwhile;
  return Reread::kNotNow;
}

bool DatesStore::Load() {
  notice_.clear();
  readOnly_ = false;
  readOnlyWhy_.clear();
  std::vector<UserDate> read;
  // Under the lock when there is a file, so that moving a broken file aside cannot race
  // with another program's change; with no file there is nothing to lock.
  std::optional<FileLock> lock;
  if (::access(path_.c_str(), F_OK) == 0) lock.emplace(path_ + ".lock");
  const Reread r = ReadCurrent(read, Judge::kMayKeepAside, "it is left as it is");
  if (r == Reread::kOk) dates_ = std::move(read);
  return r == Reread::kOk;
}

bool DatesStore::ReadAgain() {
  notice_.clear();
  readOnly_ = false;
  readOnlyWhy_.clear();
  std::vector<UserDate> read;
  // No lock: nothing is moved here, and our writers replace the file whole by a rename.
  const Reread r = ReadCurrent(read, Judge::kNeverMove, "the dates last read are shown");
  if (r == Reread::kOk) dates_ = std::move(read);
  return r == Reread::kOk;
}

template <class Change>
std::optional<std::string> DatesStore::Modify(Change&& change) {
  notice_.clear();
  if (readOnly_) return readOnlyWhy_;
  if (auto why = MakeFolders(path_)) return why;
  FileLock lock(path_ + ".lock");
  if (!lock.held()) return "cannot lock " + path_ + ".lock: " + lock.reason();
  RemoveLeftovers(path_);
  std::vector<UserDate> current;
  switch (ReadCurrent(current, Judge::kMayKeepAside, "nothing was changed")) {
    case Reread::kOk:
      break;
    case Reread::kNotNow:  // never a new file in the place of one that could not be read
    case Reread::kNewer:
      return notice_;
    case Reread::kReadOnly:
      return readOnlyWhy_;
    case Reread::kKeptAside:
      // The broken file is kept aside; the list as this program last knew it goes on.
      current = dates_;
      break;
  }
  if (auto refused = change(current)) return refused;
  // What is written must be read back: a file past the reader's limit would be moved aside
  // by the next program to start.
  const std::string text = WriteDatesFile(current);
  if (text.size() > kMaxDatesFileBytes)
    return "the dates file would take " + std::to_string(text.size()) + " bytes, more than the " +
           std::to_string(kMaxDatesFileBytes) + " it may hold; nothing was changed";
  // The user's own data: readable by the user alone, the last version kept beside it.
  const std::string backup = path_ + ".bak";
  const bool hadFile = ::access(path_.c_str(), F_OK) == 0;
  if (auto why = files_.write(path_, text, {backup, 0600}))
    return "cannot write " + path_ + ": " + why->reason;
  dates_ = std::move(current);
  // The previous version goes to the backup's name only where a plain file may take it; the
  // user is told when another thing there (a folder) kept it from being kept.
  struct stat b {};
  if (hadFile && ::lstat(backup.c_str(), &b) == 0 && !S_ISREG(b.st_mode))
    notice_ = "the previous version was not kept: " + backup + " is " +
              (S_ISDIR(b.st_mode) ? "a folder" : "not a plain file");
  return std::nullopt;
}

std::optional<std::string> DatesStore::Add(const UserDate& u) {
  if (auto why = CheckUserDate(u)) return why;
  return Modify([&](std::vector<UserDate>& list) -> std::optional<std::string> {
    for (const UserDate& x : list)
      if (x.id == u.id) return "a date with the id " + u.id + " is there already";
    list.push_back(u);
    return std::nullopt;
  });
}

std::optional<std::string> DatesStore::AddAll(const std::vector<UserDate>& dates) {
  for (const UserDate& u : dates)
    if (auto why = CheckUserDate(u)) return u.name + ": " + *why;
  return Modify([&](std::vector<UserDate>& list) -> std::optional<std::string> {
    for (const UserDate& u : dates)
      if (std::none_of(list.begin(), list.end(), [&](const UserDate& x) { return x.id == u.id; }))
        list.push_back(u);
    return std::nullopt;
  });
}

std::optional<std::string> DatesStore::Replace(const UserDate& u) {
  if (auto why = CheckUserDate(u)) return why;
  return Modify([&](std::vector<UserDate>& list) -> std::optional<std::string> {
    for (UserDate& x : list)
      if (x.id == u.id) {
        x = u;
        return std::nullopt;
      }
    return "the date " + u.name + " was removed meanwhile";
  });
}

std::optional<std::string> DatesStore::Remove(const std::string& id) {
  return Modify([&](std::vector<UserDate>& list) -> std::optional<std::string> {
    auto it = std::find_if(list.begin(), list.end(), [&](const UserDate& x) { return x.id == id; });
    // Removed by another program already: the wish is fulfilled.
    if (it != list.end()) list.erase(it);
    return std::nullopt;
  });
}

}  // namespace luach
