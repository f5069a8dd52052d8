#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""luach-cli --ics --with=candles read back by two calendar programs, khal and calcurse.

  ics_times_readers_test.py LUACH_CLI YEAR [OPTION]...

Each program imports the year's calendar into a home of its own and lists it on UTC's clock,
so that an event read as floating local time, or on the wrong side of a summer-time change,
comes back an hour or more off. Every candle lighting and havdalah must come back at the
minute `luach-cli --times --json` gives for the same place, turned to UTC by that day's
offset; OPTIONs (--city, --place, --havdalah) go to both runs. Exits 1 with a line per fault.

khal reads zones through pytz, which knows no change after 2037 (the last one tzdata's files
list; it does not read their closing rule), so after 2037 calcurse alone is asked.
"""
import datetime
import json
import sys

import calendar_readers
from calendar_readers import run

cli, year, options = sys.argv[1], sys.argv[2], sys.argv[3:]
TITLES = {"candles": "הדלקת נרות", "havdalah": "הבדלה"}


def utc(date, clock, offset):
    """'2024-07-05', '19:08', '+03:00' -> '2024-07-05 16:08'."""
    sign = -1 if offset[0] == "-" else 1
    shift = datetime.timedelta(hours=int(offset[1:3]), minutes=int(offset[4:6])) * sign
    local = datetime.datetime.fromisoformat(f"{date} {clock}")
    return (local - shift).strftime("%Y-%m-%d %H:%M")


expected, offsets = set(), set()
for line in run([cli, "--times", "--json", year, *options]).splitlines():
    for day in json.loads(line)["days"]:
        for key, title in TITLES.items():
            if day[key] is not None:
                expected.add((utc(day["date"], day[key], day["utcOffset"]), title))
                offsets.add(day["utcOffset"])
faults = []
if len(offsets) < 2:
    faults.append(f"the year's times have one offset only ({offsets}): no summer and winter to tell apart")

with calendar_readers.imported(run([cli, "--ics", "--with=candles", "--today=1/1/2000", year,
                                    *options])) as readers:
    listed = readers.khal("{start}|{title}", f"{year}-01-01", f"{int(year) + 1}-01-01")
    khal = {tuple(line.split("|", 1)) for line in listed if "|" in line}
    khal = {(start, title) for start, title in khal if title in TITLES.values()}

    # calcurse: timed events are its appointments.
    if readers.calcurse_skipped:
        faults.append(readers.calcurse_skipped)
    listed = readers.calcurse("--filter-type", "apt", "--from", f"01/01/{year}", "--days", "366",
                              "--format-apt", "%(start:%Y-%m-%d %H:%M)|%m\\n")
    calcurse = {tuple(line.strip().split("|", 1)) for line in listed if "|" in line}

readers = [("calcurse", calcurse)]
if int(year) <= 2037:
    readers.append(("khal", khal))
for reader, got in readers:
    for missing in sorted(expected - got)[:5]:
        faults.append(f"{reader}: no {missing[1]} at {missing[0]} UTC")
    for extra in sorted(got - expected)[:5]:
        faults.append(f"{reader}: {extra[1]} at {extra[0]} UTC, which the times do not have")

for fault in faults:
    print(fault)
print(f"{len(expected)} events compared with {' and '.join(r for r, _ in readers)}; {len(faults)} faults")
sys.exit(1 if faults or not expected else 0)
