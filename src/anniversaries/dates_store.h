// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file that keeps the user's dates, $XDG_DATA_HOME/luach/dates.json: read at start,
// written whole on every change with the previous version kept as dates.json.bak.
//
// Two programs may change it at once. Every change is one entry added, replaced or
// removed, made under a lock on dates.json.lock to the file as it is on disk at that
// moment, re-read under the lock: a change of one never undoes the other's.
//
// A file that cannot be read is never written over: it is moved aside to
// dates.json.unreadable-YYYYMMDD-HHMMSS (and a number when that is taken), and notice()
// says so in one line. A file of a newer version is not read and left alone: the store is
// then read-only.
#include <optional>
#include <string>
#include <vector>

#include "anniversaries/dates_file.h"
#include "anniversaries/user_date.h"

namespace luach {

// The file by the XDG base directory rules: $XDG_DATA_HOME when it is an absolute path,
// else $HOME/.local/share when HOME is; nothing when neither is, and then no file is
// written at all.
std::optional<std::string> DefaultDatesPath();

// Reads the file and changes nothing, for programs that only show the dates: a missing
// file is an empty list, a file that cannot be read is refused with the reason.
DatesRead PeekDates(const std::string& path);

class DatesStore {
 public:
  explicit DatesStore(std::string path);

  // Reads the file; a missing file is an empty list. False when it could not be read
  // (the list is then empty and notice() tells why and where the file went).
  bool Load();
  const std::vector<UserDate>& dates() const { return dates_; }
  const std::string& path() const { return path_; }
  bool readOnly() const { return readOnly_; }
  // The one line to show the user after Load or a change, empty when there is nothing.
  const std::string& notice() const { return notice_; }

  // Each change re-reads the file under the lock, applies itself and writes the file
  // whole; dates() is then the file as written, with the changes of others. Nothing when
  // it was saved, else why not in one line (the file is then as it was).
  std::optional<std::string> Add(const UserDate& u);
  // Replaces the date with the same id; refused when another program removed it.
  std::optional<std::string> Replace(const UserDate& u);
  std::optional<std::string> Remove(const std::string& id);
  // Adds many dates in one write (an import); a date whose id is there already is skipped.
  std::optional<std::string> AddAll(const std::vector<UserDate>& dates);

 private:
  enum class Reread { kOk, kNewer, kFailed };
  Reread ReadCurrent(std::vector<UserDate>& into);
  void KeepAside(const std::string& reason);
  template <class Change>
  std::optional<std::string> Modify(Change&& change);

  std::string path_;
  std::vector<UserDate> dates_;
  bool readOnly_ = false;
  std::string notice_;
};

}  // namespace luach
