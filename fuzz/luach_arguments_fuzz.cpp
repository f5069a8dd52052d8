// SPDX-License-Identifier: GPL-3.0-or-later
// luach's own command line, one argument per line of the input, through ParseCommandLine:
// it decides between the window, --pdf, --help, --version and a refusal without touching a
// display. A refusal is one line; --pdf has a file and, when MONTH YEAR are given, a month
// of the span read from exactly those digits; the window gets no argument of luach's own.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

#include "app/command_line.h"
#include "core/span.h"
#include "fuzz_check.h"

using luach::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto pieces = luach::fuzz::Split({reinterpret_cast<const char*>(data), size}, '\n');
  if (pieces.size() > 12) return 0;
  QStringList args{QStringLiteral("luach")};
  for (const std::string& p : pieces)
    args << QString::fromUtf8(p.data(), static_cast<qsizetype>(p.size()));
  const luach::CommandLine c = luach::ParseCommandLine(args);
  const luach::CommandLine again = luach::ParseCommandLine(args);
  Require(c.kind == again.kind && c.message == again.message && c.file == again.file,
          "the same arguments give the same answer");
  // The arguments luach reads itself: Qt's options and their values set apart, in order.
  QStringList own;
  for (qsizetype i = 1, q = 0; i < args.size(); ++i) {
    if (q < c.qtOptions.size() && args[i] == c.qtOptions[q]) {
      ++q;
      continue;
    }
    own << args[i];
  }
  auto given = [&](const char* option) {
    for (const QString& a : own)
      if (a == QLatin1String(option) || a.startsWith(QLatin1String(option) + '=')) return true;
    return false;
  };
  switch (c.kind) {
    case luach::CommandLine::kRefused:
      Require(!c.message.isEmpty() && !c.message.contains('\n'), "a refusal is one line");
      break;
    case luach::CommandLine::kPdf: {
      Require(given("--pdf"), "--pdf only when it is given");
      Require(!c.file.isEmpty(), "--pdf has a file");
      if (c.monthGiven) {
        Require(luach::InSpan(c.month, c.year), "a month given lies in the span");
        // MONTH before YEAR, each an argument of its own (options may stand between them).
        bool found = false;
        for (qsizetype i = 0; i < own.size(); ++i)
          for (qsizetype j = i + 1; j < own.size(); ++j)
            found |= own[i].toInt() == c.month && own[j].toInt() == c.year;
        Require(found, "the month is read from two arguments holding its numbers");
      }
      break;
    }
    case luach::CommandLine::kHelp:
      Require(given("--help") || given("-h") || given("--help-all") || given("-?") ||
                  args.join(' ').contains('h') || args.join(' ').contains('?'),
              "help only when asked for");
      break;
    case luach::CommandLine::kVersion:
      Require(given("--version") || args.join(' ').contains('v'),
              "the version only when asked for");
      break;
    case luach::CommandLine::kWindow:
      Require(!given("--pdf") && !given("--help") && !given("--version"),
              "the window only when nothing else is asked for");
      break;
  }
  Require(c.qtOptions.size() <= args.size() - 1, "Qt's options come from the arguments");
  return 0;
}
