// SPDX-License-Identifier: GPL-3.0-or-later
#include "anniversaries/dates_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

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

DatesStore::DatesStore(std::string path) : path_(std::move(path)) {}

void DatesStore::KeepAside(const std::string& reason) {
  const std::string base = path_ + ".unreadable-" + Stamp();
  std::string aside = base;
  for (int n = 2; n < 1000; ++n) {
    // Never over another kept file: a hard link fails when the name is taken.
    if (::link(path_.c_str(), aside.c_str()) == 0) {
      ::unlink(path_.c_str());
      notice_ = KeptAsideNotice(path_, reason, aside);
      return;
    }
    if (errno != EEXIST) break;
    aside = base + "-" + std::to_string(n);
  }
  // Without hard links (or for a folder) the file stays where it is, and nothing is
  // written over it: the store turns read-only.
  readOnly_ = true;
  notice_ = path_ + " could not be read (" + reason + ") nor moved aside; dates will not be saved";
}

DatesStore::Reread DatesStore::ReadCurrent(std::vector<UserDate>& into) {
  const ReadResult f = ReadSmallFile(path_, kMaxDatesFileBytes);
  if (f.kind == ReadResult::kMissing) {
    into.clear();
    return Reread::kOk;
  }
  std::string reason = f.error.reason;
  if (f.kind == ReadResult::kRead) {
    DatesRead r = ReadDatesFile(f.bytes);
    if (r.status == DatesRead::Status::kRead) {
      into = std::move(r.dates);
      return Reread::kOk;
    }
    if (r.status == DatesRead::Status::kNewer) {
      readOnly_ = true;
      notice_ = path_ + ": " + r.reason + "; it is left as it is, and changes are not saved";
      return Reread::kNewer;
    }
    reason = r.reason;
  }
  KeepAside(reason);
  return Reread::kFailed;
}

bool DatesStore::Load() {
  notice_.clear();
  readOnly_ = false;
  std::vector<UserDate> read;
  // Under the lock when there is a file, so that moving a broken file aside cannot race
  // with another program's change; with no file there is nothing to lock.
  std::optional<FileLock> lock;
  if (::access(path_.c_str(), F_OK) == 0) lock.emplace(path_ + ".lock");
  Reread r = ReadCurrent(read);
  dates_ = r == Reread::kOk ? std::move(read) : std::vector<UserDate>{};
  return r == Reread::kOk;
}

template <class Change>
std::optional<std::string> DatesStore::Modify(Change&& change) {
  notice_.clear();
  if (readOnly_) return "the dates file " + path_ + " is read-only here";
  if (auto why = MakeFolders(path_)) return why;
  FileLock lock(path_ + ".lock");
  if (!lock.held()) return "cannot lock " + path_ + ".lock: " + lock.reason();
  RemoveLeftovers(path_);
  std::vector<UserDate> current;
  switch (ReadCurrent(current)) {
    case Reread::kOk:
      break;
    case Reread::kNewer:
      return notice_;
    case Reread::kFailed:
      if (readOnly_) return notice_;
      // The broken file is kept aside; the list as this program last knew it goes on.
      current = dates_;
      break;
  }
  if (auto refused = change(current)) return refused;
  // The user's own data: readable by the user alone, the last version kept beside it.
  if (auto why = WriteWholeFile(path_, WriteDatesFile(current), {path_ + ".bak", 0600}))
    return "cannot write " + path_ + ": " + why->reason;
  dates_ = std::move(current);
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
