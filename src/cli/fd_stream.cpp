// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/fd_stream.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace luach {

// Collects output in a 64 KiB buffer and passes it to the descriptor when it is full, flushed or
// destroyed. Writes go through WriteAll, which after one failure tries no more, so a later
// write(2) cannot replace the errno of the first.
FdBuf::FdBuf(int fd) : fd_(fd) { setp(buffer_.data(), buffer_.data() + buffer_.size()); }

FdBuf::~FdBuf() { Drain(); }

bool FdBuf::WriteAll(const char* s, size_t n) {
  while (n > 0 && !failed_) {
    const ssize_t w = ::write(fd_, s, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      // A write that takes nothing sets no errno, so one is given for the message.
      if (w == 0) errno = EIO;
      failed_ = true;
      break;
    }
    s += w;
    n -= static_cast<size_t>(w);
  }
  return !failed_;
}

bool FdBuf::Drain() {
  const size_t n = static_cast<size_t>(pptr() - pbase());
  // Emptied before the write: bytes that fail are dropped, not sent again.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return n == 0 || WriteAll(buffer_.data(), n);
}

FdBuf::int_type FdBuf::overflow(int_type c) {
  if (!Drain()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize FdBuf::xsputn(const char* s, std::streamsize n) {
  const auto size = static_cast<size_t>(n);
  if (size <= static_cast<size_t>(epptr() - pptr())) {
    std::memcpy(pptr(), s, size);
    pbump(static_cast<int>(size));
    return n;
  }
  // A large block goes out as it is, after what is waiting.
  if (!Drain() || !WriteAll(s, size)) return 0;
  return n;
}

int FdBuf::sync() { return Drain() ? 0 : -1; }

}  // namespace luach
