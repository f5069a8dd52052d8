// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#endif

#include "cli/cli.h"
#include "cli/fd_stream.h"
#include "core/file_size_limit.h"

#ifdef _WIN32
namespace {

// The program writes UTF-8 byte for byte, as on other systems: no CRLF translation, and a
// console that shows it shows UTF-8 until the program ends.
class Utf8Output {
 public:
  Utf8Output() {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    if (GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) == FILE_TYPE_CHAR) {
      saved_ = GetConsoleOutputCP();
      if (saved_ != 0) SetConsoleOutputCP(CP_UTF8);
    }
  }
  ~Utf8Output() {
    std::cout.flush();
    std::cerr.flush();
    if (saved_ != 0) SetConsoleOutputCP(saved_);
  }
  Utf8Output(const Utf8Output&) = delete;
  Utf8Output& operator=(const Utf8Output&) = delete;

 private:
  UINT saved_ = 0;
};

}  // namespace
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
  const Utf8Output utf8;
#endif
  // Output to a file or the user's dates past `ulimit -f`: a failed write, told as such.
  luach::FailWritesPastTheSizeLimit();
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::ios::sync_with_stdio(false);
  luach::FdBuf stdoutBuf(STDOUT_FILENO);
  std::ostream out(&stdoutBuf);
  const luach::Terminal terminal =
      luach::TerminalOf(isatty(STDOUT_FILENO) == 1, std::getenv("NO_COLOR"), std::getenv("TERM"),
                        std::getenv("COLORTERM"));
  return luach::RunCli(args, out, std::cerr, luach::SystemNow, terminal);
}
