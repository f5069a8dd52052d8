#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tests/ui/xvfb's displays: two servers started at once get a display each, one that
# another server holds is refused (the tests would otherwise talk to that server), and
# LUACH_XVFB_DISPLAY=:N gives display N when it is free.
#   tests/ui/xvfb_display_test.sh XVFB
set -euo pipefail
xvfb=${1:?tests/ui/xvfb}
unset LUACH_XVFB_DISPLAY
a=$(mktemp -d) b=$(mktemp -d) c=$(mktemp -d)
trap 'for d in "$a" "$b" "$c"; do "$xvfb" stop "$d"; rm -rf "$d"; done' EXIT
fail() { echo "xvfb_display: $*" >&2; exit 1; }
# The display a test meets, and its screen as a client sees it.
seen() { "$xvfb" run "$1" sh -c 'echo "$DISPLAY $(xdotool getdisplaygeometry)"'; }

"$xvfb" start "$a" >/dev/null
"$xvfb" start "$b" >/dev/null
na=$(cat "$a/display") nb=$(cat "$b/display")
[[ $na != "$nb" ]] || fail "two servers on one display :$na"
[[ $(seen "$a") == ":$na 1920 1080" ]] || fail "a test on :$na sees '$(seen "$a")'"
[[ $(seen "$b") == ":$nb 1920 1080" ]] || fail "a test on :$nb sees '$(seen "$b")'"

# A chosen display that is taken: no server state, a message, and the other server untouched.
if LUACH_XVFB_DISPLAY=:$na "$xvfb" start "$c" >/dev/null 2>"$c/err"; then
  fail "LUACH_XVFB_DISPLAY=:$na started although :$na is taken"
fi
[[ ! -e $c/display && ! -e $c/pid ]] || fail "a refused start left $(ls "$c")"
grep -q "did not start on :$na" "$c/err" || fail "the refusal says: $(cat "$c/err")"
"$xvfb" run "$c" true 2>/dev/null && fail "run works after a refused start"
[[ $(seen "$a") == ":$na 1920 1080" ]] || fail "the server on :$na is gone"

# A chosen display that is free: one far above those Xvfb picks for itself (the lowest
# free), so that no server the other tests start meanwhile takes it first.
"$xvfb" stop "$b"
nb=200
while [[ -e /tmp/.X11-unix/X$nb || -e /tmp/.X$nb-lock ]]; do nb=$((nb + 1)); done
LUACH_XVFB_DISPLAY=:$nb "$xvfb" start "$c" >/dev/null
[[ $(seen "$c") == ":$nb 1920 1080" ]] || fail "LUACH_XVFB_DISPLAY=:$nb gave '$(seen "$c")'"
# 'N' as well as ':N'; anything else is refused before a server starts.
"$xvfb" stop "$c"
LUACH_XVFB_DISPLAY=$nb "$xvfb" start "$c" >/dev/null
[[ $(seen "$c") == ":$nb 1920 1080" ]] || fail "LUACH_XVFB_DISPLAY=$nb gave '$(seen "$c")'"
"$xvfb" stop "$c"
set +e
LUACH_XVFB_DISPLAY=:x "$xvfb" start "$c" >/dev/null 2>&1
code=$?
set -e
[[ $code -eq 2 ]] || fail "LUACH_XVFB_DISPLAY=:x ended with $code, not 2"
echo "xvfb_display: ok (:$na, :$nb)"
