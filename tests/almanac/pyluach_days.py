#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Every festival and fast day that python3-pyluach knows from FIRST to LAST (ISO dates):
# one line "yyyy-mm-dd|festival in Israel|festival in the diaspora|fast".
import datetime
import sys

from pyluach import dates

first = datetime.date.fromisoformat(sys.argv[1])
last = datetime.date.fromisoformat(sys.argv[2])
day = dates.GregorianDate(first.year, first.month, first.day)
end = dates.GregorianDate(last.year, last.month, last.day)
out = []
while day <= end:
    h = day.to_heb()
    israel = h.festival(israel=True) or ""
    diaspora = h.festival(israel=False) or ""
    fast = h.fast_day() or ""
    if israel or diaspora or fast:
        out.append(f"{day.year:04d}-{day.month:02d}-{day.day:02d}|{israel}|{diaspora}|{fast}")
    day = day + 1
sys.stdout.write("\n".join(out) + "\n")
