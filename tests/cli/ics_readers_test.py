#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""luach-cli --ics read back by two calendar programs, khal and calcurse, as a user imports it.

  ics_readers_test.py LUACH_CLI YEAR [OPTION]...

Each program imports the year's calendar into a home of its own and lists its all-day
events. Every item of every day that `luach-cli --json` gives for the same options must come
back on its own day under its own name, and nothing else; khal must also show the item's
kind as its category. OPTIONs (--diaspora, --no-modern, --with=portion,omer,molad) go to both
runs. Exits 1 with a line per fault.
"""
import collections
import json
import re
import sys

import calendar_readers
from calendar_readers import run

cli, year, options = sys.argv[1], sys.argv[2], sys.argv[3:]
json_options = [o for o in options if not o.startswith("--with")]
asked = set()
for o in options:
    if o.startswith("--with="):
        asked.update(o[len("--with="):].split(","))
# The kinds that come by default, and those each --with name adds.
kinds = {"festival", "fast", "rosh-chodesh", "minor", "modern"}
kinds |= {kind for name, kind in (("portion", "portion"), ("omer", "omer"), ("molad", "mevarchim"))
          if name in asked}
CATEGORIES = {"festival": "חג ומועד", "fast": "צום", "rosh-chodesh": "ראש חודש",
              "minor": "יום מיוחד", "modern": "יום לאומי", "omer": "ספירת העומר",
              "mevarchim": "שבת מברכים", "portion": "פרשת השבוע"}


expected = collections.Counter()
for line in run([cli, "--json", year, *json_options]).splitlines():
    for cell in json.loads(line)["cells"]:
        for item in cell.get("items", []):
            if item["kind"] in kinds:
                expected[(cell["date"], item["name"], CATEGORIES[item["kind"]])] += 1
faults = []

with calendar_readers.imported(run([cli, "--ics", "--today=1/1/2000", year, *options])) as readers:
    listed = readers.khal("{start}|{title}|{categories}", f"{year}-01-01", f"{year}-12-31")
    khal = collections.Counter(tuple(line.split("|", 2)) for line in listed if "|" in line)

    # calcurse: all-day events are its events, listed under a line for each day.
    if readers.calcurse_skipped:
        faults.append(readers.calcurse_skipped)
    listed = readers.calcurse("--filter-type", "event", "--from", f"01/01/{year}", "--days", "366",
                              "--output-datefmt", "%Y-%m-%d", "--format-event", "|%m\\n")
    calcurse, day = collections.Counter(), None
    for line in listed:
        if re.fullmatch(r"\d{4}-\d\d-\d\d:", line):
            day = line[:-1]
        elif line.startswith("|") and day and day.startswith(year):
            calcurse[(day, line[1:])] += 1

names = collections.Counter()
for (date, name, _), n in expected.items():
    names[(date, name)] += n
for reader, got, want in (("khal", khal, expected), ("calcurse", calcurse, names)):
    for missing in sorted((want - got).elements())[:5]:
        faults.append(f"{reader}: no {' '.join(missing[1:])} on {missing[0]}")
    for extra in sorted((got - want).elements())[:5]:
        faults.append(f"{reader}: {' '.join(extra[1:])} on {extra[0]}, which the items do not have")

for fault in faults:
    print(fault)
print(f"{sum(expected.values())} events compared with khal and calcurse; {len(faults)} faults")
sys.exit(1 if faults or not expected else 0)
