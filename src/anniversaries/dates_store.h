// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file that keeps the user's dates, $XDG_DATA_HOME/luach/dates.json: read at start,
// written whole on every change with the previous version kept as dates.json.bak.
//
// Two programs may change it at once. Every change is one entry added, replaced or
// removed, made under a lock on dates.json.lock to the file as it is on disk at that
// moment, re-read under the lock: a change of one never undoes the other's.
//
// A read that fails says nothing about the file. No permission, an I/O error, a short
// read or a file that changed while it was read (another program rewriting it in place)
// are "not now": the file is left alone, the dates last read stay, and a change is refused
// until the file can be read. Only a file that is broken in the same bytes at two reads a
// second apart is moved aside, to dates.json.unreadable-YYYYMMDD-HHMMSS (and a number when
// that is taken), by Load or a change, never by ReadAgain; notice() says so in one line. A
// file of a newer version, or a folder in the file's place, is left alone: the store is
// then read-only. A change whose file would be longer than the reader takes is refused.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "anniversaries/dates_file.h"
#include "anniversaries/user_date.h"
#include "core/whole_file.h"

namespace luach {

// The file by the XDG base directory rules: $XDG_DATA_HOME when it is an absolute path,
// else $HOME/.local/share when HOME is; nothing when neither is, and then no file is
// written at all.
std::optional<std::string> DefaultDatesPath();

// Reads the file and changes nothing, for programs that only show the dates: a missing
// file is an empty list, a file that cannot be read is refused with the reason.
DatesRead PeekDates(const std::string& path);

// What the store asks of the file system, gathered so that a test can put a fault in its
// way (a refused or failed read, a short one, a full disk, a file rewritten meanwhile).
struct DatesFiles {
  std::function<ReadResult(const std::string& path, std::size_t limit)> read = ReadSmallFile;
  std::function<std::optional<FileError>(const std::string& path, std::string_view bytes,
                                         const WholeFileOptions& options)>
      write = WriteWholeFile;
  // Between the two reads of a file that looks broken: a program that rewrites the file in
  // place and pauses midway (cp, an editor, a sync tool) has finished by then. A second.
  std::function<void()> pause = PauseBeforeSecondRead;
  static void PauseBeforeSecondRead();
};

class DatesStore {
 public:
  explicit DatesStore(std::string path, DatesFiles files = {});

  // Reads the file; a missing file is an empty list. False when it could not be read: the
  // list is then as it was (empty at the start), and notice() tells why, and where the file
  // went when it was broken at both reads.
  bool Load();
  // Reads the file again for a program that shows the dates while others change them (the
  // window, when its folder changes): moves nothing aside, whatever it finds. False when
  // the file cannot be read now; dates() is then the list last read and notice() says why.
  bool ReadAgain();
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
  enum class Reread {
    kOk,         // the file's dates, or none when there is no file
    kNotNow,     // not read, for now; the file is left as it is
    kKeptAside,  // broken at two reads, and moved aside
    kNewer,      // a newer version: left alone, and the store read-only
    kReadOnly,   // a folder, or a broken file that cannot be moved aside: the same
  };
  // Whether a file broken at two reads may be moved aside: never from ReadAgain.
  enum class Judge { kMayKeepAside, kNeverMove };
  struct Attempt;
  Attempt ReadOnce() const;
  // `meanwhile` ends the notice of a file that cannot be read now: what happens instead.
  Reread ReadCurrent(std::vector<UserDate>& into, Judge judge, const char* meanwhile);
  bool KeepAside(const Attempt& broken);
  template <class Change>
  std::optional<std::string> Modify(Change&& change);

  std::string path_;
  DatesFiles files_;
  std::vector<UserDate> dates_;
  bool readOnly_ = false;
  std::string readOnlyWhy_;  // what a change is told while readOnly_
  std::string notice_;
};

}  // namespace luach
