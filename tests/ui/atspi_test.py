#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The window as a screen reader sees it, through AT-SPI: every control that takes the focus
# has a role and a non-empty Hebrew name, the window's title names the month on show, and
# each of the three links offers a press action that opens its address.
# Run on an X display inside a D-Bus session (dbus-run-session):
#   atspi_test.py PATH/TO/luach
import os
import subprocess
import sys
import tempfile
import time

import pyatspi


def hebrew(text):
    return any("\u05d0" <= ch <= "\u05ea" for ch in text)


def find_app(name, timeout=20.0):
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.2)
    return None


def walk(node, depth=0):
    yield node
    if depth > 40:
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def _lines(path):
    try:
        with open(path) as f:
            return len(f.read().splitlines())
    except FileNotFoundError:
        return 0


def main():
    program = sys.argv[1]
    home = tempfile.mkdtemp(prefix="luach-atspi-")
    # The desktop's opener, replaced by one that notes what it was asked to open.
    bin_dir = os.path.join(home, "bin")
    opened = os.path.join(home, "opened")
    os.mkdir(bin_dir)
    for opener in ("xdg-open", "gio", "kde-open", "gnome-open"):
        path = os.path.join(bin_dir, opener)
        with open(path, "w") as f:
            f.write(f'#!/bin/sh\necho "$@" >> "{opened}"\n')
        os.chmod(path, 0o755)
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               PATH=bin_dir + os.pathsep + os.environ.get("PATH", ""), BROWSER="xdg-open",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    window = subprocess.Popen([program], env=env)
    failures = []
    try:
        app = find_app("luach")
        if app is None:
            print("atspi_test: the window never appeared on the accessibility bus", file=sys.stderr)
            return 1
        # Qt builds its accessible tree as it is asked; give the window a moment to show.
        time.sleep(1.0)
        # The top-level window: the application's own children.
        titles = [app.getChildAtIndex(i).name for i in range(app.childCount)]
        if not any(t.startswith("לוח – ") for t in titles):
            failures.append(f"window title {titles!r} does not name the month")
        focusable = 0
        for node in walk(app):
            states = node.getState()
            if not (states.contains(pyatspi.STATE_FOCUSABLE) and states.contains(pyatspi.STATE_SHOWING)):
                continue
            focusable += 1
            role = node.getRoleName()
            if node.getRole() in (pyatspi.ROLE_UNKNOWN, pyatspi.ROLE_INVALID):
                failures.append(f"{node.name!r}: no role")
            if not node.name or not hebrew(node.name):
                failures.append(f"a {role} without a Hebrew name ({node.name!r})")
        links = [n for n in walk(app) if n.getRole() == pyatspi.ROLE_LINK]
        if len(links) != 3:
            failures.append(f"{len(links)} links seen, not 3")
        for n, link in enumerate(links):
            try:
                action = link.queryAction()
            except NotImplementedError:
                failures.append(f"link {link.name!r}: no action")
                continue
            names = [action.getName(i).lower() for i in range(action.nActions)]
            if "press" not in names:
                failures.append(f"link {link.name!r}: actions {names!r}, no press")
                continue
            action.doAction(names.index("press"))
            end = time.time() + 10
            while time.time() < end and _lines(opened) < n + 1:
                time.sleep(0.1)
            if _lines(opened) < n + 1:
                failures.append(f"link {link.name!r}: press opened nothing")
        if focusable < 20:
            failures.append(f"only {focusable} focusable controls seen")
        print(f"atspi_test: {focusable} focusable controls, {_lines(opened)} of {len(links)} links "
              f"opened by their press action, title {titles[:1]!r}")
    finally:
        window.terminate()
        try:
            window.wait(10)
        except subprocess.TimeoutExpired:
            window.kill()
    for f in failures:
        print("atspi_test:", f, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
