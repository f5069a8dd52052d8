// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/usage.h"

#include <fmt/format.h>

#include <string_view>

#include "core/span.h"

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
    "                     and may follow --day as the remaining words; the days of the\n"
    "                     months, 1 September {0} to 31 August {1}; with --json one\n"
    "                     JSON object\n"
    "      --diaspora     the days as kept outside Israel (the grid's notes and the day's\n"
    "                     items of --day, the months, --json and --ics): the second\n"
    "                     festival days, Chol HaMoed and Isru Chag after them, the portions\n"
    "      --israel       the days as kept in Israel; with neither, a place (--city or\n"
    "                     --place with --day or --with=candles) decides: on the clock of\n"
    "                     Asia/Jerusalem, as every city, Israel's days, elsewhere the\n"
    "                     diaspora's; without a place, Israel's\n"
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

}  // namespace

// Builds the whole help text on demand by filling the calendar span's first and last years into
// one constant template. The placeholders are positional, so a year may appear as often as the
// text needs it while only two arguments are passed, and swapping those arguments would turn every
// range around. Because fmt::runtime takes the template out of fmt's compile-time check, a bad
// placeholder surfaces only when the help is asked for, as a thrown fmt::format_error. A literal
// brace added to the text must therefore be doubled, and a new {2} needs a third argument here.
std::string Usage() { return fmt::format(fmt::runtime(kUsage), kFirstSpanYear, kLastSpanYear); }

}  // namespace luach
