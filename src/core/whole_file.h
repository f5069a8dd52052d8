// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files written whole or not at all, and small files read only when they are plain files.
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace luach {

// Why a file could not be written or read: the system's error number and its text.
struct FileError {
  int code = 0;
  std::string reason;
};

// Writes `bytes` to `path` so that a reader sees either the old file or the whole new one,
// never a part: the bytes go to an unnamed file in the same folder, are flushed to the disk
// and only then take the name. A symbolic link at `path` is replaced, not followed, unless
// it leads to a device or a FIFO: those (/dev/stdout, a pipe) take the bytes as they come. On
// failure the old file is left as it was and nothing else remains in the folder (a process
// killed midway leaves nothing either, where the file system has unnamed files).
struct WholeFileOptions {
  // When set, the file that was there is kept under this name, itself replaced whole: a
  // previous version to go back to.
  std::string backup;
  // The permissions of a file made new (a replaced file keeps its own), before the umask.
  unsigned newFileMode = 0666;
};
std::optional<FileError> WriteWholeFile(const std::string& path, std::string_view bytes,
                                        const WholeFileOptions& options = {});

// Removes the temporaries that writers of `path` left when they were killed after naming
// them and before the rename (".NAME." and eight letters or digits, beside it): those that
// no live writer holds, or, on a file system without locks, those untouched for
// kLeftoverAge. Not for a file written with a backup: its writers sweep under a lock of
// their own. Returns how many were removed.
inline constexpr std::chrono::hours kLeftoverAge{1};
int RemoveLeftoverTemporaries(const std::string& path);

// Reads `path` when it is a plain file of at most `limit` bytes. A FIFO, a device or a
// folder is not opened for reading (a FIFO would wait for a writer forever), and a longer
// file is not read at all.
struct ReadResult {
  enum Kind { kRead, kMissing, kUnreadable } kind = kMissing;
  std::string bytes;  // kRead
  FileError error;    // kUnreadable
};
ReadResult ReadSmallFile(const std::string& path, std::size_t limit);

}  // namespace luach
