# SPDX-License-Identifier: GPL-3.0-or-later
# Every Saturday of the Hebrew years 5362 to 5991 with python3-pyluach's portions, one
# line each: ISO date, Israel, diaspora; a portion as its number (0 = Bereshit), two
# read together as "21,22", a festival's Shabbat as "-".
import sys

from pyluach import parshios


def text(portions):
    return ",".join(map(str, portions)) if portions else "-"


lines = []
for year in range(5362, 5992):
    israel = parshios.parshatable(year, israel=True)
    diaspora = parshios.parshatable(year, israel=False)
    for day, portions in israel.items():
        lines.append("%s %s %s" % (day.to_pydate().isoformat(), text(portions),
                                   text(diaspora[day])))
sys.stdout.write("\n".join(lines) + "\n")
