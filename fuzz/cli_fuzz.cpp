// SPDX-License-Identifier: GPL-3.0-or-later
// luach-cli's arguments, one per line of the input after a 4-byte head: three bytes choose
// the clock's day from 1500 to 2300, the fourth a point at which the output stops taking
// bytes (0: never). The exit code is 0, 1 or 2; a refusal is one line on the error stream
// (a usage error's hint to --help a second)
// and nothing on the output; JSON and iCalendar output parse back; a clock outside the
// span still shows a month, with one line saying so; a failed write is exit code 1 and
// one line, and a run the failure does not reach is the run without it.
#include <libical/ical.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>

#include "cli/cli.h"
#include "core/span.h"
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

// An output that takes `room` bytes and fails on the next, as a full disk does.
class FullAfter : public std::streambuf {
 public:
  explicit FullAfter(std::size_t room) : room_(room) {}
  std::size_t taken() const { return taken_; }

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    if (taken_ == room_) return traits_type::eof();
    ++taken_;
    return c;
  }
  std::streamsize xsputn(const char*, std::streamsize n) override {
    const auto k = static_cast<std::streamsize>(std::min<std::size_t>(room_ - taken_, n));
    taken_ += static_cast<std::size_t>(k);
    return k;
  }

 private:
  std::size_t room_, taken_ = 0;
};

}  // namespace

// The user's dates of whoever runs the fuzzer are neither read nor written: their folder
// does not exist, and cannot be made.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ::setenv("XDG_DATA_HOME", "/nonexistent/luach-fuzz", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  using namespace std::chrono;
  static const sys_days kFirst = sys_days(year(1500) / 1 / 1),
                        kLast = sys_days(year(2300) / 12 / 31);
  const long offset = (data[0] | data[1] << 8 | data[2] << 16) % ((kLast - kFirst).count() + 1);
  const luach::Date today = kFirst + days(offset);
  const std::size_t room = data[3] == 0 ? 0 : std::size_t{data[3]} * 97;
  const auto args = luach::fuzz::Split({reinterpret_cast<const char*>(data) + 4, size - 4}, '\n');
  if (args.size() > 16) return 0;  // more arguments reach no new code
  const luach::Clock clock = luach::FixedClock(today);
  std::ostringstream out, err;
  const int code = luach::RunCli(args, out, err, clock, {}, LUACH_ICS_MODULE);
  const std::string o = out.str(), e = err.str();
  Require(code == 0 || code == 1 || code == 2, "the exit code is 0, 1 or 2");
  if (code == 2) {
    Require(o.empty(), "a refusal prints nothing on the output");
    // A usage error adds the hint to --help on a line of its own, as util-linux's tools do.
    constexpr std::string_view kHint = "Try 'luach-cli --help'.\n";
    const std::string_view message = e.ends_with(kHint)
                                         ? std::string_view(e).substr(0, e.size() - kHint.size())
                                         : std::string_view(e);
    Require(!message.empty() && message.find('\n') == message.size() - 1,
            "a refusal is one line, and the hint to --help another");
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
  // A clock (or a --today) outside the span: the nearest month of the span, and why.
  if (code == 0 && e.find("lies outside September 1601 to August 2231") != std::string::npos) {
    const luach::DayMonthYear t = luach::Split(today);
    Require(e.find("showing 9/1601,") != std::string::npos ||
                e.find("showing 8/2231,") != std::string::npos,
            "a day outside the span shows the span's nearest end");
    // The day is the clock's ("today (…)") or the one --today gave ("--today=…").
    Require(!luach::InSpan(t.month, t.year) || e.find("today (") != std::string::npos ||
                e.find("--today=") != std::string::npos,
            "the line names the day it moved from");
  }
  if (code == 0 && (o.front() == '{' || o.front() == '['))
    Require(ParsesAsJson(o), "JSON output parses back");
  if (o.rfind("BEGIN:VCALENDAR", 0) == 0) Require(ParsesAsCalendar(o), "iCalendar parses back");

  if (room == 0) return 0;
  FullAfter full(room);
  std::ostream failing(&full);
  std::ostringstream failedErr;
  const int failed = luach::RunCli(args, failing, failedErr, clock, {}, LUACH_ICS_MODULE);
  if (code == 2 || o.size() <= room) {
    Require(failed == code && failedErr.str() == e,
            "a failure the output never reaches changes nothing");
  } else {
    Require(failed == 1, "a write that fails is exit code 1");
    const std::string fe = failedErr.str();
    Require(fe.rfind(e, 0) == 0 &&
                fe.find("luach-cli: could not write the output", e.size()) == e.size() &&
                fe.find('\n', e.size()) == fe.size() - 1,
            "a failed write adds one line saying so");
    Require(full.taken() == room, "the output took what it had room for");
  }
  return 0;
}
