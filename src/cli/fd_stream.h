// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An output stream buffer straight onto a file descriptor. A failed or short write sets
// the stream's badbit and leaves errno as write(2) left it, so the caller can tell a
// full disk from a reader that has gone.
#include <array>
#include <streambuf>

namespace luach {

class FdBuf : public std::streambuf {
 public:
  explicit FdBuf(int fd);
  ~FdBuf() override;

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  bool WriteAll(const char* s, size_t n);
  bool Drain();

  int fd_;
  bool failed_ = false;
  std::array<char, 1 << 16> buffer_;
};

}  // namespace luach
