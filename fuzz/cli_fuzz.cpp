// SPDX-License-Identifier: GPL-3.0-or-later
// luach-cli's arguments, one per line of the input, through RunCli with a fixed clock.
// The exit code is 0, 1 or 2; a refusal is one line on the error stream and nothing on
// the output; JSON and iCalendar output parse back.
#include <libical/ical.h>

#include <cstdlib>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/cli.h"
#include "fuzz_check.h"

using luach::fuzz::Require;

namespace {

// One JSON document, or one on every line (one month a line).
bool ParsesAsJson(const std::string& out) {
  if (nlohmann::json::accept(out)) return true;
  std::istringstream lines(out);
  bool any = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) continue;
    if (!nlohmann::json::accept(line)) return false;
    any = true;
  }
  return any;
}

bool ParsesAsCalendar(const std::string& out) {
  icalcomponent* calendar = icalparser_parse_string(out.c_str());
  if (!calendar) return false;
  const bool ok = icalcomponent_isa(calendar) == ICAL_VCALENDAR_COMPONENT &&
                  icalcomponent_count_errors(calendar) == 0;
  icalcomponent_free(calendar);
  return ok;
}

}  // namespace

// The user's dates of whoever runs the fuzzer are neither read nor written: their folder
// does not exist, and cannot be made.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ::setenv("XDG_DATA_HOME", "/nonexistent/luach-fuzz", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto args = luach::fuzz::Split({reinterpret_cast<const char*>(data), size}, '\n');
  if (args.size() > 16) return 0;  // more arguments reach no new code
  using namespace std::chrono;
  static const luach::Clock clock = luach::FixedClock(sys_days(year(2006) / 11 / 30));
  std::ostringstream out, err;
  const int code = luach::RunCli(args, out, err, clock, {}, LUACH_ICS_MODULE);
  const std::string o = out.str(), e = err.str();
  Require(code == 0 || code == 1 || code == 2, "the exit code is 0, 1 or 2");
  if (code == 2) {
    Require(o.empty(), "a refusal prints nothing on the output");
    Require(!e.empty() && e.find('\n') == e.size() - 1, "a refusal is one line");
    Require(e.rfind("luach-cli: ", 0) == 0, "a refusal names the program");
  }
  // Only the yahrzeits' export of no dates and an import (which reports on the error
  // stream) may be done without output.
  bool quietArgument = false;
  for (const std::string& a : args) {
    // As getopt_long reads it: up to a NUL byte, the name before '=', or a unique prefix.
    std::string_view name(a.c_str());
    name = name.substr(0, name.find('='));
    for (std::string_view quiet : {"--export-yahrzeits", "--import-yahrzeits"})
      quietArgument = quietArgument || (name.size() > 2 && quiet.starts_with(name));
  }
  if (code == 0 && !quietArgument) Require(!o.empty(), "a done request prints something");
  if (code == 0 && (o.front() == '{' || o.front() == '['))
    Require(ParsesAsJson(o), "JSON output parses back");
  if (o.rfind("BEGIN:VCALENDAR", 0) == 0) Require(ParsesAsCalendar(o), "iCalendar parses back");
  return 0;
}
