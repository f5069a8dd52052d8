// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// luach-cli's command line read into a request, and the months it asks for.
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "cli/terminal_style.h"
#include "core/date.h"

namespace luach {

enum class Format { Text, Json, Ics };
enum class Color { Auto, Always, Never };

// What --with=LIST may add to the iCalendar file.
struct WithItems {
  bool candles = false;
  bool portion = false, omer = false, molad = false;
  bool dates = false;
};

struct Request {
  std::vector<int> numbers;
  Format format = Format::Text;
  std::optional<int> years;
  std::optional<int> inForce;
  std::optional<Date> today;
  Color color = Color::Auto;
  Bidi bidi = Bidi::Logical;
  bool help = false, version = false;
  // The user's dates: another file than the user's own, hebcal's file in and out.
  std::optional<std::string> datesFile, importFrom;
  bool exportYahrzeits = false;
  bool times = false;
  std::optional<std::string> city, place;
  std::optional<int> havdalah;
  bool day = false;
  std::optional<std::string> dayText;  // the DATE of --day, if given
  // --diaspora and --israel; neither: the place decides (KeptInTheDiaspora).
  bool diaspora = false, israel = false, noModern = false;
  WithItems with;
  bool withGiven = false;
};

// Why a request is refused. A usage error (an option or argument the command line cannot
// have, or options that do not go together) is followed by a pointer to --help, as
// util-linux's tools do; a value out of its range or unreadable is not.
struct Refusal {
  std::string message;
  bool usage = false;
};
inline constexpr bool kUsageError = true;

// The command line without the program name. Options may stand anywhere among the
// numbers; "--" ends them. An option that needs a library this build goes without is
// refused (cli/features.h).
std::variant<Request, Refusal> Parse(std::span<const std::string> args);

struct Month {
  int month, year;
};

// The months the request's numbers name, or those of --years from today's month for
// --with=dates without numbers. `note` gets a line for stderr when today's month, asked
// for by no number, lies outside the span and the nearest month of the span is shown instead.
std::variant<std::vector<Month>, Refusal> MonthsOf(const Request& r, const Date& today,
                                                   std::string& note);

}  // namespace luach
