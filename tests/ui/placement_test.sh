#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's place under a window manager with title bars (openbox), on the display
# tests/ui/xvfb gives: opened, moved, closed and opened again five times, it does not move
# by a pixel; a place saved mostly off the screen opens wholly on it.
#   tests/ui/placement_test.sh LUACH
set -euo pipefail
luach=${1:?the luach program}
home=$(mktemp -d)
trap 'kill "$wm" 2>/dev/null || true; rm -rf "$home"' EXIT
ini=$home/.config/luach/luach.ini
mkdir -p "$(dirname "$ini")"
export HOME=$home
unset XDG_CONFIG_HOME
openbox --sm-disable --config-file /dev/null >/dev/null 2>&1 &
wm=$!
for _ in $(seq 50); do xdotool search --class openbox >/dev/null 2>&1 && break; sleep 0.1; done
sleep 0.5

fail() { echo "placement: $*" >&2; exit 1; }

# Starts the window, waits for it to be shown, and sets `at` to its geometry as xdotool
# sees it.
window=""
pid=""
at=""
open() {
  "$luach" </dev/null >"$home/out" 2>&1 &
  pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" | head -1)
  [[ -n $window ]] || fail "no window appeared: $(cat "$home/out")"
  sleep 0.5  # the window manager's last configure
  geometry
}
geometry() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$window")"
  at="$X $Y $WIDTH $HEIGHT"
}
# Closes it as a user does (Alt+F4 through the window manager), so that it keeps its place.
close() {
  # Every wait is bounded: a busy machine fails the test with a reason, never hangs it.
  # A key pressed while the window manager is still handing over the focus goes nowhere on
  # a loaded machine: a user presses it again, and so does this, three times at most.
  for _ in 1 2 3; do
    if ! timeout 20 xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4; then
      kill -0 "$pid" 2>/dev/null || break  # closed meanwhile, from the press before
      fail "the window could not be activated and closed"
    fi
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$pid" 2>/dev/null || break
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    fail "the window did not close on Alt+F4: $(cat "$home/out")"
  fi
  wait "$pid" || fail "the window ended with exit code $?: $(cat "$home/out")"
}

printf '[window]\nposition=@Point(200 150)\nsize=@Size(900 650)\nmaximised=false\n' >"$ini"
open
first=$at
timeout 20 xdotool windowmove --sync "$window" 333 222 || fail "the window could not be moved"
sleep 0.5
geometry
moved=$at
[[ $moved != "$first" ]] || fail "the window did not move"
close
saved=$(cat "$ini")
for round in 1 2 3 4 5; do
  open
  [[ $at == "$moved" ]] || fail "round $round: the window is at '$at', it was left at '$moved'"
  close
  [[ $(cat "$ini") == "$saved" ]] || fail "round $round: luach.ini changed: $(cat "$ini")"
done
echo "placement: five starts at '$moved', luach.ini unchanged"

# Saved mostly off the screen: only a corner showed, or it came from a larger screen.
for place in "@Point(1900 1050) @Size(1000 700)" "@Point(-700 -500) @Size(1000 700)" \
             "@Point(512 370) @Size(1800 1000)"; do
  read -r position size <<<"$place"
  printf '[window]\nposition=%s\nsize=%s\nmaximised=false\n' "$position" "$size" >"$ini"
  open
  read -r x y w h <<<"$at"
  (( x >= 0 && y >= 0 && x + w <= 1920 && y + h <= 1080 )) ||
    fail "saved at $place, the window opened at $x $y ${w}x$h, not wholly on the 1920x1080 screen"
  close
done
echo "placement: places off the screen open on it"
