// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli.h"

#include <getopt.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <optional>
#include <ostream>
#include <string_view>
#include <variant>
#include <vector>

#include "almanac/hebrew_date.h"
#include "cli/day_output.h"
#include "cli/terminal_style.h"
#ifdef LUACH_HAVE_TIMES
#include "cli/times_output.h"
#endif
#include "core/hebrew_year.h"
#include "core/month_argument.h"
#include "core/span.h"
#include "core/version.h"
#ifdef LUACH_HAVE_LIBICAL
#include "cli/ics_loader.h"
#endif
#ifdef LUACH_HAVE_DATES
#include "anniversaries/hebcal_yahrzeit.h"
#include "cli/user_dates.h"
#endif
#include "export/json_writer.h"
#include "export/text_writer.h"
#include "model/month_browser.h"

namespace luach {

namespace {

// The help; {0} and {1} are the span's first and last years.
constexpr std::string_view kUsage =
    "Usage: luach-cli [OPTION]... [[MONTH] YEAR]\n"
    "Print months of the Hebrew-Gregorian calendar as the Luach window shows them.\n"
    "\n"
    "  MONTH YEAR         that month (1 to 12; September {0} to August {1})\n"
    "  YEAR               the months of that year ({0} to {1}) that the calendar covers\n"
    "                     (without numbers: the current month)\n"
    "\n"
    "  -j, --json         one line of JSON per month\n"
    "  -i, --ics          the notes as an iCalendar (RFC 5545) file\n"
    "  -y, --years=N      N years from YEAR on\n"
    "      --in-force=Y   the Hebrew year that begins in the autumn of Y (one month only)\n"
    "      --today=D/M/YYYY  take that day as today (the marked cell, DTSTAMP)\n"
    "      --color=WHEN   colour the cells: auto (on a terminal, unless NO_COLOR is set\n"
    "                     or TERM is dumb),\n"
    "                     always or never\n"
    "      --visual       Hebrew in visual order, for terminals without BiDi\n"
    "      --dates=FILE   the user's dates from FILE, not from\n"
    "                     $XDG_DATA_HOME/luach/dates.json (~/.local/share/luach/dates.json)\n"
    "      --import-yahrzeits=FILE  add the yahrzeits of hebcal's -Y file FILE to the dates\n"
    "      --export-yahrzeits  print the yahrzeits of the dates as hebcal's -Y file\n"
    "      --day[=DATE]   one day in full instead: its Hebrew date, the grid's note, the\n"
    "                     day's items, the coming Shabbat's portion and the day's times\n"
    "                     (at --city or --place, as --times gives them); DATE is D/M/YYYY,\n"
    "                     YYYY-MM-DD or a Hebrew date (ט״ו בשבט תשפ״ז), today by default,\n"
    "                     and may follow --day as the remaining words; with --json one\n"
    "                     JSON object\n"
    "      --diaspora     the day's items (--day, the month text, --json) as kept outside\n"
    "                     Israel: its festivals, second festival days and portions\n"
    "      --no-modern    the day's items without Israel's days set by law\n"
    "      --with=LIST    with --ics, a comma list of what to add: candles (candle\n"
    "                     lighting and havdalah as timed events, at --city or --place),\n"
    "                     portion (the weekly portion, the special Shabbatot), omer\n"
    "                     (the day of the count), molad (Shabbat Mevarchim, the molad),\n"
    "                     dates (the anniversaries of the dates; without YEAR, the\n"
    "                     months from this one on for --years, default 10)\n"
    "      --times        the times of the day instead: a table of the month's days\n"
    "                     (or of YEAR's), with --json one line of JSON per month\n"
    "      --city=NAME    the times (--times, --day, --with=candles) for an Israeli city\n"
    "                     (default Jerusalem)\n"
    "      --place=LAT,LON[,ZONE]  ... or for a point (degrees, north and east positive)\n"
    "                     on the clock of ZONE (a tz name; default the system's)\n"
    "      --havdalah=N   havdalah N minutes after sunset (default at nightfall)\n"
    "  -h, --help         show this help and exit\n"
    "  -V, --version      show the version and exit\n"
    "\n"
    "Exit status: 0 done, 1 the output could not be written, 2 the request was refused.\n";

enum class Format { Text, Json, Ics };
enum class Color { Auto, Always, Never };

// What --with=LIST may add to the iCalendar file.
struct WithItems {
  bool candles = false;
  bool portion = false, omer = false, molad = false;
  bool dates = false;
};

// One row a name that --with takes.
struct WithName {
  std::string_view name;
  bool WithItems::*item;
};
constexpr WithName kWithNames[] = {
    {"candles", &WithItems::candles},  // candle lighting and havdalah at the place, timed
    {"portion", &WithItems::portion},  // the weekly portion and the special Shabbatot
    {"omer", &WithItems::omer},        // the day of the Omer count
    {"molad", &WithItems::molad},      // Shabbat Mevarchim and the month's molad
    {"dates", &WithItems::dates},      // the anniversaries of the user's dates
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
  bool diaspora = false, noModern = false;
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
constexpr bool kUsageError = true;

enum LongOnly {
  kInForce = 256, kToday, kColor, kVisual, kTimes, kCity, kPlace, kHavdalah, kDay, kDiaspora,
  kNoModern, kDates, kImport, kExport, kWith
};

constexpr option kOptions[] = {
    {"json", no_argument, nullptr, 'j'},
    {"ics", no_argument, nullptr, 'i'},
    {"years", required_argument, nullptr, 'y'},
    {"in-force", required_argument, nullptr, kInForce},
    {"today", required_argument, nullptr, kToday},
    {"color", required_argument, nullptr, kColor},
    {"visual", no_argument, nullptr, kVisual},
    {"dates", required_argument, nullptr, kDates},
    {"import-yahrzeits", required_argument, nullptr, kImport},
    {"export-yahrzeits", no_argument, nullptr, kExport},
    {"with", required_argument, nullptr, kWith},
    {"times", no_argument, nullptr, kTimes},
    {"city", required_argument, nullptr, kCity},
    {"place", required_argument, nullptr, kPlace},
    {"havdalah", required_argument, nullptr, kHavdalah},
    {"day", optional_argument, nullptr, kDay},
    {"diaspora", no_argument, nullptr, kDiaspora},
    {"no-modern", no_argument, nullptr, kNoModern},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
};

// The name of the option getopt_long has just read from argv[optind - 1].
std::string OptionName(int code) {
  for (const option& o : kOptions)
    if (o.name && o.val == code) return std::string("--") + o.name;
  return "?";
}

// Decimal digits with an optional minus sign, of any length.
bool IsNumeral(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Reads --with's comma list into `with`; a name it does not take is refused by name.
std::optional<Refusal> ReadWithList(std::string_view list, WithItems& with) {
  for (size_t at = 0; at <= list.size();) {
    const size_t end = std::min(list.find(',', at), list.size());
    const std::string_view name = list.substr(at, end - at);
    const auto row = std::find_if(std::begin(kWithNames), std::end(kWithNames),
                                  [&](const WithName& w) { return w.name == name; });
    if (row == std::end(kWithNames)) {
      std::string names;
      for (const WithName& w : kWithNames) names += (names.empty() ? "" : ", ") + std::string(w.name);
      return Refusal{"--with takes " + names + ", not '" + Echo(name) + "'"};
    }
    with.*row->item = true;
    at = end + 1;
  }
  return std::nullopt;
}

// Options may stand anywhere among the numbers; "--" ends them.
std::variant<Request, Refusal> Parse(std::span<const std::string> args) {
  Request r;
  std::vector<std::string> storage;
  storage.reserve(args.size() + 1);
  storage.emplace_back("luach-cli");
  storage.insert(storage.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : storage) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(storage.size());

  optind = 0;  // a fresh scan (GNU): RunCli may run many times in one process
  opterr = 0;
  bool formatGiven = false;
  for (;;) {
    const int c = getopt_long(argc, argv.data(), ":jiy:hV", kOptions, nullptr);
    if (c == -1) break;
    const std::string_view value = optarg ? optarg : "";
    switch (c) {
#ifndef LUACH_HAVE_LIBICAL
      case 'i':
        return Refusal{"--ics is not available in this build (no libical)"};
#endif
      case 'j':
#ifdef LUACH_HAVE_LIBICAL
      case 'i':
#endif
        if (formatGiven && r.format != (c == 'j' ? Format::Json : Format::Ics))
          return Refusal{"--json and --ics exclude each other", kUsageError};
        formatGiven = true;
        r.format = c == 'j' ? Format::Json : Format::Ics;
        break;
      case 'y':
      case kInForce:
      case kHavdalah: {
        const auto n = WholeNumber(value);
        if (!n && IsNumeral(value)) {
          // Digits beyond int: out of range, not unreadable.
          if (c == 'y')
            return Refusal{fmt::format("--years runs from 1 to {}, not '{}'",
                                       kLastSpanYear - kFirstSpanYear + 1, Echo(value))};
          if (c == kInForce)
            return Refusal{fmt::format("--in-force years run from {} to {}, not '{}'", kFirstYear,
                                       kLastYear, Echo(value))};
          return Refusal{"--havdalah needs minutes from 0 to 180, not '" + Echo(value) + "'"};
        }
        if (!n) return Refusal{OptionName(c) + " needs a whole number, not '" + Echo(value) + "'"};
        (c == 'y' ? r.years : c == kInForce ? r.inForce : r.havdalah) = *n;
        break;
      }
      case kTimes:
#ifndef LUACH_HAVE_TIMES
        return Refusal{"--times is not available in this build (no libnova)"};
#endif
        r.times = true;
        break;
      case kCity:
        r.city = std::string(value);
        break;
      case kDay:
        r.day = true;
        if (optarg) r.dayText = std::string(value);
        break;
      case kDiaspora:
        r.diaspora = true;
        break;
      case kNoModern:
        r.noModern = true;
        break;
      case kPlace:
        r.place = std::string(value);
        break;
      case kWith:
        if (auto refusal = ReadWithList(value, r.with)) return *std::move(refusal);
#ifndef LUACH_HAVE_DATES
        if (r.with.dates) return Refusal{"--with=dates is not available in this build (no user's dates)"};
#endif
        r.withGiven = true;
        break;
      case kToday:
        r.today = ReadDate(value);
        if (!r.today) return Refusal{"--today needs a date D/M/YYYY, not '" + Echo(value) + "'"};
        break;
      case kColor:
        if (value == "auto")
          r.color = Color::Auto;
        else if (value == "always")
          r.color = Color::Always;
        else if (value == "never")
          r.color = Color::Never;
        else
          return Refusal{"--color needs auto, always or never, not '" + Echo(value) + "'"};
        break;
      case kVisual:
#ifndef LUACH_HAVE_FRIBIDI
        return Refusal{"--visual is not available in this build (no fribidi)"};
#endif
        r.bidi = Bidi::Visual;
        break;
#ifndef LUACH_HAVE_DATES
      case kDates:
      case kImport:
      case kExport:
        return Refusal{OptionName(c) + " is not available in this build (no user's dates)"};
#else
      case kDates:
      case kImport:
        if (value.empty()) return Refusal{OptionName(c) + " needs a file name"};
        (c == kDates ? r.datesFile : r.importFrom) = std::string(value);
        break;
      case kExport:
        r.exportYahrzeits = true;
        break;
#endif
      case 'h':
        r.help = true;
        break;
      case 'V':
        r.version = true;
        break;
      case ':':
        // Some getopt_long (BSD's, on Windows) report a value given to an option that
        // takes none here as well.
        for (const option& o : kOptions)
          if (o.name && o.val == optopt && o.has_arg == no_argument)
            return Refusal{OptionName(optopt) + " takes no value", kUsageError};
        return Refusal{OptionName(optopt) + " needs a value", kUsageError};
      default:
        // getopt_long names a long option it does not know by optopt 0 (and has moved
        // past it), one given a value it does not take by its code, and an unknown
        // letter by the letter.
        if (optopt == 0) {
          const std::string_view given = argv[optind - 1];
          const std::string_view name = given.substr(2, given.find('=') - 2);
          int matches = 0;
          for (const option& o : kOptions)
            matches += o.name && std::string_view(o.name).starts_with(name);
          return Refusal{std::string(matches > 1 ? "ambiguous" : "unknown") + " option '" +
                         Echo(given) + "'", kUsageError};
        }
        if (const std::string name = OptionName(optopt); name != "?")
          return Refusal{name + " takes no value", kUsageError};
        return Refusal{"unknown option '-" + Echo(std::string(1, static_cast<char>(optopt))) + "'", kUsageError};
    }
  }
  if (r.day && optind < argc) {
    // A Hebrew date is several words: the words after --day are its DATE.
    if (r.dayText) return Refusal{"--day takes one DATE, not '" + Echo(argv[optind]) + "' as well", kUsageError};
    std::string text;
    for (int i = optind; i < argc; ++i) text += (text.empty() ? "" : " ") + std::string(argv[i]);
    r.dayText = text;
    optind = argc;
  }
  for (int i = optind; i < argc; ++i) {
    const auto n = WholeNumber(argv[i]);
    if (!n) return Refusal{"unknown argument '" + Echo(argv[i]) + "'", kUsageError};
    r.numbers.push_back(*n);
  }
  if ((r.importFrom || r.exportYahrzeits) &&
      (!r.numbers.empty() || formatGiven || r.years || r.inForce || r.times || r.day ||
       (r.importFrom && r.exportYahrzeits)))
    return Refusal{std::string(r.importFrom ? "--import-yahrzeits" : "--export-yahrzeits") +
                   " goes with --dates alone", kUsageError};
  if (r.day) {
    if (r.format == Format::Ics) return Refusal{"--day and --ics exclude each other", kUsageError};
    if (r.times) return Refusal{"--day and --times exclude each other", kUsageError};
    if (r.years || r.inForce)
      return Refusal{std::string(r.years ? "--years" : "--in-force") + " goes with months, not --day", kUsageError};
  } else if ((r.diaspora || r.noModern) && r.times) {
    return Refusal{std::string(r.diaspora ? "--diaspora" : "--no-modern") +
                   " goes with --day, the months or --ics, not --times", kUsageError};
  }
  if (r.city && r.place) return Refusal{"--city and --place exclude each other", kUsageError};
  if (r.withGiven && r.format != Format::Ics) return Refusal{"--with goes with --ics", kUsageError};
  const bool placeGiven = r.city || r.place || r.havdalah;
  const std::string placeOption = r.city ? "--city" : r.place ? "--place" : "--havdalah";
  if (!r.times && !r.day && !r.with.candles && placeGiven)
    return Refusal{placeOption + " goes with --times, --day or --with=candles", kUsageError};
#ifndef LUACH_HAVE_TIMES
  // The day is shown without times here, but not for a place the user named.
  if (r.day && placeGiven) return Refusal{placeOption + " is not available in this build (no libnova)"};
#endif
#if !defined(LUACH_HAVE_TIMES) || !defined(LUACH_HAVE_LIBICAL)
  if (r.with.candles) return Refusal{"--with=candles is not available in this build (no libnova)"};
#endif
  if (r.times && r.format == Format::Ics) return Refusal{"--times and --ics exclude each other", kUsageError};
  if (r.times && r.inForce) return Refusal{"--in-force goes with the month grid, not --times", kUsageError};
  if (r.times && r.years) return Refusal{"--years goes with the month grid, not --times", kUsageError};
  return r;
}

struct Month {
  int month, year;
};

// `note` gets a line for stderr when today's month, asked for by no number, lies outside
// the span and the nearest month of the span is shown instead.
std::variant<std::vector<Month>, Refusal> MonthsOf(const Request& r, const Date& today,
                                                  std::string& note) {
  std::vector<Month> months;
  if (r.numbers.size() > 2) return Refusal{"too many numbers: give MONTH YEAR or YEAR", kUsageError};
  if (r.with.dates && r.numbers.empty()) {
    // The next N years of the user's dates, for a phone's calendar: from this month on,
    // as far as the calendar goes.
    const int count = r.years.value_or(10);
    if (count < 1) return Refusal{"--years needs at least 1"};
    if (r.inForce) return Refusal{"--in-force goes with a single month", kUsageError};
    const DayMonthYear t = Split(today);
    if (auto why = MonthRefusal(t.month, t.year)) return Refusal{*std::move(why)};
    for (long k = 0; k < 12L * count; ++k) {
      const int month = static_cast<int>((t.month - 1 + k) % 12) + 1;
      const int year = static_cast<int>(t.year + (t.month - 1 + k) / 12);
      if (!InSpan(month, year)) break;
      months.push_back({month, year});
    }
    return months;
  }
  if (r.years && r.numbers.size() != 1) return Refusal{"--years goes with a single YEAR", kUsageError};
  if (r.inForce && r.numbers.size() == 1) return Refusal{"--in-force goes with a single month", kUsageError};
  if (r.numbers.size() == 1) {
    const int first = r.numbers[0];
    const int count = r.years.value_or(1);
    if (count < 1) return Refusal{"--years needs at least 1"};
    if (first < kFirstSpanYear || first > kLastSpanYear)
      return Refusal{fmt::format("years run from {} to {}", kFirstSpanYear, kLastSpanYear)};
    if (first > kLastSpanYear - (count - 1))
      return Refusal{fmt::format("--years={} from {} goes past {}: years run from {} to {}", count,
                                 first, kLastSpanYear, kFirstSpanYear, kLastSpanYear)};
    ForEachMonthOfYears(first, first + count - 1,
                        [&](int month, int year) { months.push_back({month, year}); });
    return months;
  }
  Month one{};
  if (r.numbers.empty()) {
    const DayMonthYear t = Split(today);
    one = {t.month, t.year};
    if (!InSpan(one.month, one.year)) {
      const SpanMonth near = NearestSpanMonth(one.month, one.year);
      // A day given by --today is named by the option that gave it.
      const std::string day = r.today ? "--today=" + DateText(*r.today)
                                      : fmt::format("today ({}/{})", one.month, one.year);
      note = fmt::format("{} lies outside September 1601 to August 2231; showing {}/{}, the nearest "
                         "month",
                         day, near.month, near.year);
      one = {near.month, near.year};
    }
  } else {
    one = {r.numbers[0], r.numbers[1]};
  }
  if (auto why = MonthRefusal(one.month, one.year)) return Refusal{*std::move(why)};
  if (r.inForce && (*r.inForce < kFirstYear || *r.inForce > kLastYear))
    return Refusal{fmt::format("--in-force years run from {} to {}", kFirstYear, kLastYear)};
  if (r.inForce) {
    const MonthRange shown = MonthBrowser(today).MonthsInForce(*r.inForce);
    if (!shown.Holds(one.month, one.year))
      return Refusal{fmt::format("--in-force={} does not cover {}/{}: the window shows {}/{} to {}/{} "
                                 "against its Hebrew year",
                                 *r.inForce, one.month, one.year, shown.firstMonth,
                                 shown.firstYear, shown.lastMonth, shown.lastYear)};
  }
  months.push_back(one);
  return months;
}

// Writes and reports whether the stream still takes output.
bool Put(std::ostream& out, std::string_view text) {
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  return !out.bad();
}

int WriteFailed(std::ostream& err, int error) {
  if (error == EPIPE) return kWriteFailed;  // the reader has gone: nothing to tell
  err << "luach-cli: could not write the output";
  if (error != 0) err << ": " << std::strerror(error);
  err << '\n';
  return kWriteFailed;
}

}  // namespace

Terminal TerminalOf(bool isTty, const char* noColor, const char* term, const char* colorTerm) {
  return {isTty, (noColor && *noColor) || (term && std::string_view(term) == "dumb"),
          ColorDepthOf(term, colorTerm)};
}

std::string Echo(std::string_view arg) {
  constexpr size_t kMax = 40;  // characters shown
  std::string shown;
  size_t chars = 0;
  for (size_t i = 0; i < arg.size();) {
    if (chars >= kMax) return shown + "…";
    const auto byte = static_cast<unsigned char>(arg[i]);
    // Length of a well-formed UTF-8 sequence at i, 0 when there is none: the second byte's
    // range rules out overlong forms (E0 80..9F, F0 80..8F), encoded surrogates
    // (ED A0..BF) and code points beyond U+10FFFF (F4 90..BF); C0, C1 and F5..FF never lead.
    size_t len = byte < 0x80                    ? 1
                 : byte >= 0xC2 && byte <= 0xDF ? 2
                 : byte >= 0xE0 && byte <= 0xEF ? 3
                 : byte >= 0xF0 && byte <= 0xF4 ? 4
                                                : 0;
    if (len > 1) {
      if (i + len > arg.size()) len = 0;
      for (size_t k = 1; k < len; ++k)
        if ((static_cast<unsigned char>(arg[i + k]) & 0xC0) != 0x80) len = 0;
    }
    if (len > 1) {
      const auto second = static_cast<unsigned char>(arg[i + 1]);
      const unsigned char low = byte == 0xE0 ? 0xA0 : byte == 0xF0 ? 0x90 : 0x80;
      const unsigned char high = byte == 0xED ? 0x9F : byte == 0xF4 ? 0x8F : 0xBF;
      if (second < low || second > high) len = 0;
    }
    if (len == 0) {
      shown += fmt::format("\\x{:02x}", byte);
      ++i;
      ++chars;
      continue;
    }
    char32_t cp = len == 1 ? byte : byte & (0xFF >> (len + 1));
    for (size_t k = 1; k < len; ++k) cp = cp << 6 | (static_cast<unsigned char>(arg[i + k]) & 0x3F);
    const bool c0 = cp < 0x20 || cp == 0x7F;
    const bool c1 = cp >= 0x80 && cp < 0xA0;
    // Marks and embeddings that would reorder the message in a BiDi terminal.
    const bool bidi = cp == 0x200E || cp == 0x200F || (cp >= 0x202A && cp <= 0x202E) ||
                      (cp >= 0x2066 && cp <= 0x2069) || cp == 0x061C;
    // The line and paragraph separators, which some terminals and logs take as line ends.
    const bool separator = cp == 0x2028 || cp == 0x2029;
    if (c0) {
      switch (cp) {
        case '\n':
          shown += "\\n";
          break;
        case '\t':
          shown += "\\t";
          break;
        case '\r':
          shown += "\\r";
          break;
        default:
          shown += fmt::format("\\x{:02x}", static_cast<unsigned>(cp));
      }
    } else if (c1 || bidi || separator) {
      shown += fmt::format("\\u{:04x}", static_cast<unsigned>(cp));
    } else {
      shown.append(arg.substr(i, len));
    }
    i += len;
    ++chars;
  }
  return shown;
}

int RunCli(std::span<const std::string> args, std::ostream& out, std::ostream& err,
           const Clock& clock, Terminal terminal, [[maybe_unused]] const std::string& icsModule) {
  auto refuse = [&](const Refusal& r) {
    err << "luach-cli: " << r.message << '\n';
    if (r.usage) err << "Try 'luach-cli --help'.\n";
    return kRefused;
  };
  const auto parsed = Parse(args);
  if (const auto* r = std::get_if<Refusal>(&parsed)) return refuse(*r);
  const Request& request = std::get<Request>(parsed);

  errno = 0;
  auto finish = [&]() {
    out.flush();
    return out.bad() ? WriteFailed(err, errno) : kDone;
  };
  if (request.help) {
    Put(out, fmt::format(fmt::runtime(kUsage), kFirstSpanYear, kLastSpanYear));
    return finish();
  }
  if (request.version) {
    Put(out, fmt::format("luach-cli {}\n", kVersion));
    return finish();
  }

#ifdef LUACH_HAVE_DATES
  if (request.importFrom) {
    std::string done;
    if (auto why = ImportYahrzeits(*request.importFrom, request.datesFile, done)) {
      err << "luach-cli: " << *why << '\n';
      return kWriteFailed;
    }
    for (size_t at = 0; at < done.size();) {
      const size_t end = done.find('\n', at);
      err << "luach-cli: " << done.substr(at, end - at) << '\n';
      at = end == std::string::npos ? done.size() : end + 1;
    }
    return kDone;
  }
  AnniversaryCalendar dates;
  // The text and the JSON, of months or of a day, show the user's dates; the iCalendar
  // when asked.
  if ((request.format != Format::Ics && !request.times) || request.exportYahrzeits ||
      request.with.dates) {
    std::string notice;
    auto read = ReadUserDates(request.datesFile, notice);
    if (const auto* r = std::get_if<DatesRefusal>(&read)) return refuse(Refusal{r->message});
    if (!notice.empty()) err << "luach-cli: " << notice << '\n';
    dates = std::get<AnniversaryCalendar>(std::move(read));
  }
  if (request.exportYahrzeits) {
    const HebcalExport e = WriteHebcalYahrzeits(dates.dates());
    if (e.skipped)
      err << "luach-cli: " << e.skipped
          << " birthdays and other anniversaries left out: hebcal's file holds yahrzeits only\n";
    Put(out, e.text);
    return finish();
  }
#endif

  const LocalDateTime now = clock();
  const Date today = request.today.value_or(now.date);
  if (request.day) {
    Date day = today;
    if (request.dayText) {
      const auto read = ReadDayArgument(*request.dayText);
      if (const auto* why = std::get_if<std::string>(&read))
        return refuse({"--day: '" + Echo(*request.dayText) + "': " + *why});
      day = std::get<Date>(read);
    } else if (day < FirstDayOfSpan() || day > LastDayOfSpan()) {
      return refuse({"--day: today lies outside the calendar's days"});
    }
    DayInputs inputs;
    inputs.customs = {request.diaspora, !request.noModern};
#ifdef LUACH_HAVE_DATES
    inputs.own = [&dates](Date d) { return UserItemsOn(dates, d); };
#endif
    const bool json = request.format == Format::Json;
#ifdef LUACH_HAVE_TIMES
    auto source = DayTimesSourceFor({request.city, request.place, request.havdalah, json});
    if (const auto* r = std::get_if<TimesRefusal>(&source)) return refuse({r->message});
    inputs.times = std::get<DayTimesSource>(std::move(source));
#endif
    const Day built = BuildDay(day, inputs);
    std::string times;
#ifdef LUACH_HAVE_TIMES
    times = DayTimesOutput(built, json);
#endif
    std::string text = json ? DayJson(built, today, times) : DayText(built, times);
    if (request.format != Format::Json && request.bidi == Bidi::Visual) text = VisualOrderByLine(text);
    if (!Put(out, text)) return WriteFailed(err, errno);
    return finish();
  }
  std::string note;
  const auto months = MonthsOf(request, today, note);
  if (const auto* r = std::get_if<Refusal>(&months)) return refuse(*r);
  // Said once nothing can refuse any more: a refusal stays one line.
  auto tellNote = [&] {
    if (!note.empty()) err << "luach-cli: " << note << '\n';
  };

#ifdef LUACH_HAVE_TIMES
  if (request.times) {
    std::vector<std::pair<int, int>> wanted;
    for (const Month& m : std::get<std::vector<Month>>(months)) wanted.emplace_back(m.month, m.year);
    const auto output = TimesOutput({request.city, request.place, request.havdalah,
                                     request.format == Format::Json},
                                    wanted);
    if (const auto* r = std::get_if<TimesRefusal>(&output)) return refuse({r->message});
    tellNote();
    if (!Put(out, std::get<std::string>(output))) return WriteFailed(err, errno);
    return finish();
  }
#endif
#ifdef LUACH_HAVE_LIBICAL
  std::unique_ptr<CalendarWriter> ics;
#ifdef LUACH_HAVE_TIMES
  std::optional<TimesOfDay> candles;  // the place of the timed events
#endif
  if (request.format == Format::Ics) {
#ifdef LUACH_HAVE_TIMES
    if (request.with.candles) {
      auto times = TimesFor({request.city, request.place, request.havdalah, false});
      if (const auto* r = std::get_if<TimesRefusal>(&times)) return refuse({r->message});
      candles.emplace(std::get<TimesOfDay>(std::move(times)));
    }
#endif
    // DTSTAMP: the day given as today at midnight, or the clock's moment, in UTC.
    const LocalDateTime stamp = request.today ? LocalDateTime{*request.today} : now;
    auto loaded =
        LoadIcsWriter(icsModule.empty() ? IcsModuleBesideProgram() : icsModule, UtcSeconds(stamp));
    if (auto* why = std::get_if<std::string>(&loaded)) return refuse({*why});
    tellNote();
    ics = std::move(std::get<std::unique_ptr<CalendarWriter>>(loaded));
    ics->WithItems({{request.diaspora, !request.noModern},
                    request.with.portion,
                    request.with.omer,
                    request.with.molad});
#ifdef LUACH_HAVE_TIMES
    if (candles) {
      // The zone's rules from a day before the first month: its first local midnight
      // may come before UTC's.
      const Month& first = std::get<std::vector<Month>>(months).front();
      const Date from = MakeDate(first.year, first.month, 1) - std::chrono::days(1);
      const Place& place = candles->place();
      const auto why = ics->SetPlace(candles->zone().Name(),
                                     place.hebrewName.empty() ? place.name : place.hebrewName,
                                     std::chrono::sys_seconds{from}.time_since_epoch().count());
      if (why) return refuse({*why});
    }
#endif
    if (!Put(out, ics->Head())) return WriteFailed(err, errno);
  }
#endif
  if (request.format != Format::Ics) tellNote();
  const bool color = request.color == Color::Always ||
                     (request.color == Color::Auto && terminal.isTty && !terminal.noColor);
  const TerminalStyle style(request.bidi, color, terminal.depth);
  TextWriter writer(style);
  writer.WithItems({request.diaspora, !request.noModern});
  const DayMonthYear todayParts = Split(today);
  JsonWriter json;
  json.WithDays({request.diaspora, !request.noModern}, today);
#ifdef LUACH_HAVE_DATES
  if (!dates.dates().empty())
    json.WithUserItems([&dates](Date d) { return UserItemsOn(dates, d); });
#endif
  TextBuffer text;
  MonthBrowser browser(today);
  for (const Month& m : std::get<std::vector<Month>>(months)) {
    const int inForce = request.inForce.value_or(InForceYear(m.month, m.year));
    const WindowModel& model = browser.Show(m.month, m.year, inForce);
    bool ok = true;
    switch (request.format) {
      case Format::Text:
        writer.Write(model, todayParts, text);
#ifdef LUACH_HAVE_DATES
        if (!dates.dates().empty()) {
          // The month's own days, before the blank line that ends the month.
          text.resize(text.size() - 1);
          const Date first = MakeDate(m.year, m.month, 1);
          WriteDateLines(style, dates, first, AddDays(-1, MakeDate(m.year, m.month + 1, 1)), text);
          text.push_back('\n');
        }
#endif
        // Whole months in blocks of about 64 KiB: few writes, one buffer.
        if (text.size() >= 65536) {
          ok = Put(out, {text.data(), text.size()});
          text.clear();
        }
        break;
      case Format::Json:
        json.AddLine(model, inForce);
        // Whole lines in blocks of at least 64 KiB: they go out as they are.
        if (json.Lines().size() >= 65536) {
          ok = Put(out, json.Lines());
          json.Clear();
        }
        break;
      case Format::Ics:
#ifdef LUACH_HAVE_LIBICAL
        ok = Put(out, ics->Write(model));
#ifdef LUACH_HAVE_TIMES
        if (ok && candles) ok = Put(out, ics->WriteTimed(CandleEvents(*candles, m.month, m.year)));
#endif
#endif
        break;
    }
    if (!ok) return WriteFailed(err, errno);
  }
  if (!Put(out, {text.data(), text.size()}) || !Put(out, json.Lines()))
    return WriteFailed(err, errno);
#ifdef LUACH_HAVE_LIBICAL
#ifdef LUACH_HAVE_DATES
  if (ics && request.with.dates) {
    // The anniversaries of the days of the months written, after the notes' events.
    const auto& written = std::get<std::vector<Month>>(months);
    const Date first = MakeDate(written.front().year, written.front().month, 1);
    const Date last = AddDays(-1, MakeDate(written.back().year, written.back().month + 1, 1));
    const DateEvents events(dates, first, last);
    if (!Put(out, ics->WriteEvents(events.events()))) return WriteFailed(err, errno);
  }
#endif
  if (ics && !Put(out, ics->Tail())) return WriteFailed(err, errno);
#endif
  return finish();
}

}  // namespace luach
