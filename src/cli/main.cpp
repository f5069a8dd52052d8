#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/fd_stream.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::ios::sync_with_stdio(false);
  luach::FdBuf stdoutBuf(STDOUT_FILENO);
  std::ostream out(&stdoutBuf);
  const char* noColor = std::getenv("NO_COLOR");
  const luach::Terminal terminal{isatty(STDOUT_FILENO) == 1, noColor && *noColor};
  return luach::RunCli(args, out, std::cerr, luach::SystemNow, terminal);
}
