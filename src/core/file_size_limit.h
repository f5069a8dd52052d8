// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a write past the file size limit does to the process.

namespace luach {

// A write past the file size limit (`ulimit -f`, RLIMIT_FSIZE) would end the process by
// SIGXFSZ without a word, and a file written whole would be left as it was but unexplained.
// After this call such a write fails with EFBIG instead, as a full disk fails with ENOSPC,
// so that every writer tells it as its own failed write. Call once, at the start of main().
void FailWritesPastTheSizeLimit();

}  // namespace luach
