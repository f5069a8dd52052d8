// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/request.h"

#include <fmt/format.h>
#include <getopt.h>

#include <algorithm>
#include <string_view>

#include "cli/echo.h"
#include "cli/features.h"
#include "core/hebrew_year.h"
#include "core/month_argument.h"
#include "core/span.h"
#include "model/month_browser.h"

namespace luach {

namespace {

// One row a name that --with takes.
struct WithName {
  std::string_view name;
  // A pointer to member, so that ReadWithList can set the right flag from the row it found without
  // a branch for each name.
  bool WithItems::*item;
};
// The rows' order is also the order in which a refusal lists the names.
constexpr WithName kWithNames[] = {
    {"candles", &WithItems::candles},  // candle lighting and havdalah at the place, timed
    {"portion", &WithItems::portion},  // the weekly portion and the special Shabbatot
    {"omer", &WithItems::omer},        // the day of the Omer count
    {"molad", &WithItems::molad},      // Shabbat Mevarchim and the month's molad
    {"dates", &WithItems::dates},      // the anniversaries of the user's dates
};

// Starts at 256, above every character code, so an option without a letter cannot be mistaken for
// one with a letter or for getopt_long's own ':' and '?'.
enum LongOnly {
  kInForce = 256,
  kToday,
  kColor,
  kVisual,
  kTimes,
  kCity,
  kPlace,
  kHavdalah,
  kDay,
  kDiaspora,
  kIsrael,
  kNoModern,
  kDates,
  kImport,
  kExport,
  kWith
};

// Serves the messages as well as the scan: OptionName and the search for ambiguous names read it
// too. The last row, with no name, ends the table for getopt_long, and the loops here skip it by
// testing o.name. An optional argument, as for "day", is taken only in the form --day=DATE.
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
    {"israel", no_argument, nullptr, kIsrael},
    {"no-modern", no_argument, nullptr, kNoModern},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
};

// The name of the option getopt_long has just read from argv[optind - 1].
std::string OptionName(int code) {
  for (const option& o : kOptions)
    if (o.name && o.val == code) return std::string("--") + o.name;
  // No option is called this, so Parse can tell by it that a code has no row.
  return "?";
}

// Decimal digits with an optional minus sign, of any length.
bool IsNumeral(std::string_view text) {
  // One sign at most is dropped, so "-" alone and "--5" are no numerals.
  if (text.starts_with('-')) text.remove_prefix(1);
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Reads --with's comma list into `with`; a name it does not take is refused by name.
std::optional<Refusal> ReadWithList(std::string_view list, WithItems& with) {
  // With "omer,dates" the names start at 0 and 5, and the next start, 11, is past the end. The
  // test takes in the end itself, so an empty list or a trailing comma gives an empty name, which
  // is refused.
  for (size_t at = 0; at <= list.size();) {
    const size_t end = std::min(list.find(',', at), list.size());
    const std::string_view name = list.substr(at, end - at);
    const auto row = std::find_if(std::begin(kWithNames), std::end(kWithNames),
                                  [&](const WithName& w) { return w.name == name; });
    if (row == std::end(kWithNames)) {
      std::string names;
      for (const WithName& w : kWithNames)
        names += (names.empty() ? "" : ", ") + std::string(w.name);
      return Refusal{"--with takes " + names + ", not '" + Echo(name) + "'"};
    }
    // Flags are only ever set, so a repeated name does no harm and several --with options add up.
    with.*row->item = true;
    at = end + 1;
  }
  return std::nullopt;
}

}  // namespace

// Works in two stages. The scan with getopt_long fills the Request and refuses values that cannot
// be read or parts the build lacks; the checks after it compare options with each other, so their
// outcome does not depend on the order typed. The first refusal found is returned. The scan uses
// getopt's global state, so two calls must not run at the same time.
std::variant<Request, Refusal> Parse(std::span<const std::string> args) {
  Request r;
  std::vector<std::string> storage;
  // getopt_long wants writable strings, a program name first and a null pointer last. The pointers
  // are taken once storage is complete; adding to it later could move the strings and leave them
  // dangling.
  storage.reserve(args.size() + 1);
  storage.emplace_back("luach-cli");
  storage.insert(storage.end(), args.begin(), args.end());
  std::vector<char*> argv;
  argv.reserve(storage.size() + 1);
  for (std::string& a : storage) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(storage.size());

  optind = 0;  // a fresh scan (GNU): RunCli may run many times in one process
  // Keeps getopt_long from printing messages of its own, as the refusals below word them.
  opterr = 0;
  bool formatGiven = false;
  for (;;) {
    // The leading colon makes a missing value come back as ':' and not as '?', so the two get
    // different messages.
    const int c = getopt_long(argc, argv.data(), ":jiy:hV", kOptions, nullptr);
    if (c == -1) break;
    // Empty both for no value and for "--city="; where the difference matters, as for --day,
    // optarg itself is tested.
    const std::string_view value = optarg ? optarg : "";
    switch (c) {
      case 'i':
        if (auto why = IcsMissing()) return Refusal{*why};
        [[fallthrough]];
      case 'j':
        // The same format twice is accepted; only the other one is refused, in either order.
        if (formatGiven && r.format != (c == 'j' ? Format::Json : Format::Ics))
          return Refusal{"--json and --ics exclude each other", kUsageError};
        formatGiven = true;
        r.format = c == 'j' ? Format::Json : Format::Ics;
        break;
      case 'y':
      case kInForce:
      case kHavdalah: {
        const auto n = WholeNumber(value);
        // "99999999999" is a numeral that fits no int and is told the range, while "12x" is told
        // that a whole number is needed.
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
        if (auto why = TimesMissing("--times")) return Refusal{*why};
        r.times = true;
        break;
      case kCity:
        r.city = std::string(value);
        break;
      case kDay:
        r.day = true;
        // Left unset for a bare --day, which means today unless words follow it.
        if (optarg) r.dayText = std::string(value);
        break;
      case kDiaspora:
        r.diaspora = true;
        break;
      case kIsrael:
        r.israel = true;
        break;
      case kNoModern:
        r.noModern = true;
        break;
      case kPlace:
        r.place = std::string(value);
        break;
      case kWith:
        if (auto refusal = ReadWithList(value, r.with)) return *std::move(refusal);
        // Tested as soon as the list is read, so a build without the dates names this option as
        // the cause.
        if (r.with.dates)
          if (auto why = DatesMissing("--with=dates")) return Refusal{*why};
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
        if (auto why = VisualOrderMissing()) return Refusal{*why};
        r.bidi = Bidi::Visual;
        break;
      case kDates:
      case kImport:
        if (auto why = DatesMissing(OptionName(c))) return Refusal{*why};
        if (value.empty()) return Refusal{OptionName(c) + " needs a file name"};
        (c == kDates ? r.datesFile : r.importFrom) = std::string(value);
        break;
      case kExport:
        if (auto why = DatesMissing(OptionName(c))) return Refusal{*why};
        r.exportYahrzeits = true;
        break;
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
          // The name without its dashes and value: in "--foo=3" the '=' is at 5, which leaves
          // three characters. With no '=' the count is still far larger than the text, and substr
          // stops at the end.
          const std::string_view name = given.substr(2, given.find('=') - 2);
          int matches = 0;
          // Counts the options that begin with the name: "--da" fits both "dates" and "day" and is
          // ambiguous, while a name that fits none is unknown.
          for (const option& o : kOptions)
            matches += o.name && std::string_view(o.name).starts_with(name);
          return Refusal{
              std::string(matches > 1 ? "ambiguous" : "unknown") + " option '" + Echo(given) + "'",
              kUsageError};
        }
        // "--json=1" arrives here with the code of --json, which has a name; an unknown letter has
        // none and goes on to the next line.
        if (const std::string name = OptionName(optopt); name != "?")
          return Refusal{name + " takes no value", kUsageError};
        return Refusal{"unknown option '-" + Echo(std::string(1, static_cast<char>(optopt))) + "'",
                       kUsageError};
    }
  }
  if (r.day && optind < argc) {
    // A Hebrew date is several words: the words after --day are its DATE.
    if (r.dayText)
      return Refusal{"--day takes one DATE, not '" + Echo(argv[optind]) + "' as well", kUsageError};
    std::string text;
    // Joins the words with single spaces, so a Hebrew date typed without quotes reaches
    // ReadDayArgument as one text.
    for (int i = optind; i < argc; ++i) text += (text.empty() ? "" : " ") + std::string(argv[i]);
    r.dayText = text;
    // Marks the words as used, or the loop below would try them as numbers and refuse them.
    optind = argc;
  }
  for (int i = optind; i < argc; ++i) {
    const auto n = WholeNumber(argv[i]);
    if (!n) return Refusal{"unknown argument '" + Echo(argv[i]) + "'", kUsageError};
    // Only collected here; MonthsOf decides by how many there are what they mean.
    r.numbers.push_back(*n);
  }
  // Import and export are runs of their own and show no months, day or times. They refuse each
  // other here too, and the message then names --import-yahrzeits.
  if ((r.importFrom || r.exportYahrzeits) &&
      (!r.numbers.empty() || formatGiven || r.years || r.inForce || r.times || r.day ||
       (r.importFrom && r.exportYahrzeits)))
    return Refusal{std::string(r.importFrom ? "--import-yahrzeits" : "--export-yahrzeits") +
                       " goes with --dates alone",
                   kUsageError};
  if (r.diaspora && r.israel)
    return Refusal{"--israel and --diaspora exclude each other", kUsageError};
  // What --day excludes is checked first; the other branch can then take it that --times stands
  // without --day.
  if (r.day) {
    if (r.format == Format::Ics) return Refusal{"--day and --ics exclude each other", kUsageError};
    if (r.times) return Refusal{"--day and --times exclude each other", kUsageError};
    if (r.years || r.inForce)
      return Refusal{
          std::string(r.years ? "--years" : "--in-force") + " goes with months, not --day",
          kUsageError};
  } else if ((r.diaspora || r.israel || r.noModern) && r.times) {
    return Refusal{std::string(r.diaspora ? "--diaspora"
                               : r.israel ? "--israel"
                                          : "--no-modern") +
                       " goes with --day, the months or --ics, not --times",
                   kUsageError};
  }
  if (r.city && r.place) return Refusal{"--city and --place exclude each other", kUsageError};
  // Reads withGiven rather than the single flags, so that one test covers all the names.
  if (r.withGiven && r.format != Format::Ics) return Refusal{"--with goes with --ics", kUsageError};
  const bool placeGiven = r.city || r.place || r.havdalah;
  // Falls back to --havdalah even when no place was given, so it may be used only where placeGiven
  // holds.
  const std::string placeOption = r.city ? "--city" : r.place ? "--place" : "--havdalah";
  if (!r.times && !r.day && !r.with.candles && placeGiven)
    return Refusal{placeOption + " goes with --times, --day or --with=candles", kUsageError};
  // A build without the times shows the day without them, but not for a place the user named.
  if (r.day && placeGiven)
    if (auto why = TimesMissing(placeOption)) return Refusal{*why};
  // --with has gone with --ics, so libical is there; the candles need the times as well.
  if (r.with.candles)
    if (auto why = TimesMissing("--with=candles")) return Refusal{*why};
  if (r.times && r.format == Format::Ics)
    return Refusal{"--times and --ics exclude each other", kUsageError};
  if (r.times && r.inForce)
    return Refusal{"--in-force goes with the month grid, not --times", kUsageError};
  if (r.times && r.years)
    return Refusal{"--years goes with the month grid, not --times", kUsageError};
  return r;
}

// Chooses by the count of numbers: two are MONTH YEAR, one is a whole YEAR or several with
// --years, none is the month of `today`, or a run of months when the user's dates are asked for. A
// list that is returned is in order of time. `note` is written only when today's month had to be
// replaced, and is otherwise left as it came.
std::variant<std::vector<Month>, Refusal> MonthsOf(const Request& r, const Date& today,
                                                   std::string& note) {
  std::vector<Month> months;
  if (r.numbers.size() > 2)
    return Refusal{"too many numbers: give MONTH YEAR or YEAR", kUsageError};
  if (r.with.dates && r.numbers.empty()) {
    // The next N years of the user's dates, for a phone's calendar: from this month on,
    // as far as the calendar goes.
    const int count = r.years.value_or(10);
    if (count < 1) return Refusal{"--years needs at least 1"};
    if (r.inForce) return Refusal{"--in-force goes with a single month", kUsageError};
    const DayMonthYear t = Split(today);
    // Refuses a start outside the calendar, where the loop would otherwise stop before its first
    // month.
    if (auto why = MonthRefusal(t.month, t.year)) return Refusal{*std::move(why)};
    for (long k = 0; k < 12L * count; ++k) {
      // Months are counted from 0 for the division: from November 2026, k = 2 gives 12, so the
      // month is 1 and the year 2027.
      const int month = static_cast<int>((t.month - 1 + k) % 12) + 1;
      const int year = static_cast<int>(t.year + (t.month - 1 + k) / 12);
      // Asking for more years than are left just ends the list early, unlike the single YEAR
      // below, where it is refused.
      if (!InSpan(month, year)) break;
      months.push_back({month, year});
    }
    return months;
  }
  // From here on --years can only stand beside one number.
  if (r.years && r.numbers.size() != 1)
    return Refusal{"--years goes with a single YEAR", kUsageError};
  if (r.inForce && r.numbers.size() == 1)
    return Refusal{"--in-force goes with a single month", kUsageError};
  if (r.numbers.size() == 1) {
    const int first = r.numbers[0];
    const int count = r.years.value_or(1);
    if (count < 1) return Refusal{"--years needs at least 1"};
    if (first < kFirstSpanYear || first > kLastSpanYear)
      return Refusal{fmt::format("years run from {} to {}", kFirstSpanYear, kLastSpanYear)};
    // Taking count - 1 from the last year, instead of adding it to the first, keeps a huge --years
    // from overflowing int. With a count of 3 the first year may be at most two before the last.
    if (first > kLastSpanYear - (count - 1))
      return Refusal{fmt::format("--years={} from {} goes past {}: years run from {} to {}", count,
                                 first, kLastSpanYear, kFirstSpanYear, kLastSpanYear)};
    ForEachMonthOfYears(first, first + count - 1, [&](int month, int year) {
      months.push_back({month, year});
    });
    return months;
  }
  Month one{};
  if (r.numbers.empty()) {
    const DayMonthYear t = Split(today);
    one = {t.month, t.year};
    // Only a month taken from today is moved to the nearest one shown; a month typed outside the
    // calendar is refused further down.
    if (!InSpan(one.month, one.year)) {
      const SpanMonth near = NearestSpanMonth(one.month, one.year);
      // A day given by --today is named by the option that gave it.
      const std::string day = r.today ? "--today=" + DateText(*r.today)
                                      : fmt::format("today ({}/{})", one.month, one.year);
      note = fmt::format(
          "{} lies outside September 1601 to August 2231; showing {}/{}, the nearest "
          "month",
          day, near.month, near.year);
      one = {near.month, near.year};
    }
  } else {
    one = {r.numbers[0], r.numbers[1]};
  }
  if (auto why = MonthRefusal(one.month, one.year)) return Refusal{*std::move(why)};
  // The bounds come first, so MonthsInForce is asked only about a year within them.
  if (r.inForce && (*r.inForce < kFirstYear || *r.inForce > kLastYear))
    return Refusal{fmt::format("--in-force years run from {} to {}", kFirstYear, kLastYear)};
  if (r.inForce) {
    // A year in force must be one the window could show beside this month, so the grid is not set
    // against an unrelated Hebrew year.
    const MonthRange shown = MonthBrowser(today).MonthsInForce(*r.inForce);
    if (!shown.Holds(one.month, one.year))
      return Refusal{
          fmt::format("--in-force={} does not cover {}/{}: the window shows {}/{} to {}/{} "
                      "against its Hebrew year",
                      *r.inForce, one.month, one.year, shown.firstMonth, shown.firstYear,
                      shown.lastMonth, shown.lastYear)};
  }
  months.push_back(one);
  return months;
}

}  // namespace luach
