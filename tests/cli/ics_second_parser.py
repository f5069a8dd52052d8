#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A second, independent reader of luach-cli --ics: python3-icalendar.

Reads the calendar from stdin and checks what every calendar program relies on: one
VCALENDAR with its name, all-day events of one day each, unique UIDs, a summary, a
description and categories. Exits 1 with a line per fault."""
import datetime
import sys

import icalendar

faults = []
cal = icalendar.Calendar.from_ical(sys.stdin.buffer.read())
if cal.name != "VCALENDAR":
    faults.append(f"top component is {cal.name}")
if str(cal.get("X-WR-CALNAME", "")) == "" or str(cal.get("NAME", "")) == "":
    faults.append("the calendar has no name")
if str(cal.get("VERSION")) != "2.0" or not cal.get("PRODID"):
    faults.append("VERSION or PRODID missing")
uids = set()
events = cal.walk("VEVENT")
for e in events:
    start, end = e.decoded("DTSTART"), e.decoded("DTEND")
    if isinstance(start, datetime.datetime) or not isinstance(start, datetime.date):
        faults.append(f"{e.get('UID')}: DTSTART is not a date")
    elif end - start != datetime.timedelta(days=1):
        faults.append(f"{e.get('UID')}: lasts {end - start}")
    for key in ("SUMMARY", "DESCRIPTION", "CATEGORIES", "DTSTAMP"):
        if e.get(key) is None:
            faults.append(f"{e.get('UID')}: no {key}")
    summary = str(e.get("SUMMARY", ""))
    if summary != summary.strip() or not summary:
        faults.append(f"{e.get('UID')}: summary {summary!r} is not trimmed")
    uid = str(e.get("UID"))
    if uid in uids:
        faults.append(f"UID {uid} twice")
    uids.add(uid)
if len(events) < int(sys.argv[1]):
    faults.append(f"only {len(events)} events")
for f in faults[:20]:
    print(f, file=sys.stderr)
sys.exit(1 if faults else 0)
