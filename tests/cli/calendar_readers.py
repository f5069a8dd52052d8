# SPDX-License-Identifier: GPL-3.0-or-later
"""Two calendar programs, khal and calcurse, that import a luach-cli iCalendar file as a user
would, each into a home of its own on UTC's clock, for the tests that read it back."""
import contextlib
import os
import re
import subprocess
import tempfile


def run(cmd, **kw):
    return subprocess.run(cmd, check=True, capture_output=True, text=True, **kw).stdout


class Readers:
    def __init__(self, home, env, calcurse_import):
        self.home, self.env = home, env
        self.data = os.path.join(home, "calcurse")
        # "Import process report: ... 0 skipped": anything skipped is an event lost.
        self.calcurse_skipped = (None if re.search(r"\b0 skipped", calcurse_import)
                                 else f"calcurse skipped events: {calcurse_import.strip()}")

    def khal(self, fmt, start, end):
        """khal's lines for [start, end] in fmt (its {start}, {title}, {categories} ...)."""
        return run(["khal", "list", "--day-format", "", "--format", fmt, start, end],
                   env=self.env).splitlines()

    def calcurse(self, *query):
        """calcurse's -Q lines for the query's options."""
        return run(["calcurse", "-D", self.data, "-Q", *query], env=self.env).splitlines()


@contextlib.contextmanager
def imported(ics_text):
    with tempfile.TemporaryDirectory() as home:
        ics = os.path.join(home, "luach.ics")
        with open(ics, "w", encoding="utf-8", newline="") as f:
            f.write(ics_text)
        env = dict(os.environ, HOME=home, TZ="UTC", XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_DATA_HOME=os.path.join(home, ".local/share"), LANG="C.UTF-8")

        # khal: a calendar folder and a configuration that names it, its clock UTC.
        os.makedirs(os.path.join(home, ".config/khal"))
        os.makedirs(os.path.join(home, "khal"))
        with open(os.path.join(home, ".config/khal/config"), "w", encoding="utf-8") as f:
            f.write(f"[calendars]\n[[luach]]\npath = {home}/khal\n"
                    "[locale]\nlocal_timezone = UTC\ndefault_timezone = UTC\n"
                    "timeformat = %H:%M\ndateformat = %Y-%m-%d\nlongdateformat = %Y-%m-%d\n"
                    "datetimeformat = %Y-%m-%d %H:%M\nlongdatetimeformat = %Y-%m-%d %H:%M\n")
        run(["khal", "import", "--batch", "-a", "luach", ics], env=env)

        # calcurse: its data in a folder of its own.
        os.makedirs(os.path.join(home, "calcurse"))
        report = subprocess.run(["calcurse", "-D", os.path.join(home, "calcurse"), "-i", ics],
                                env=env, capture_output=True, text=True).stdout
        yield Readers(home, env, report)
