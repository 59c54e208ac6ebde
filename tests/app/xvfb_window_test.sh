#!/usr/bin/env bash
# Starts the program on a virtual X server with a window manager, finds its
# window by title, runs a sequence through the menu by keyboard, keeps a
# screenshot and closes the window: the program must exit with status 0.
# Usage: xvfb_window_test.sh PROGRAM SCREENSHOT
set -euo pipefail

program=$1
screenshot=$2
title='חישוב יחסי גדילה דינאמיים'

if [ "${MORVANE_INSIDE_XVFB:-}" != 1 ]; then
  for tool in xvfb-run xauth openbox xdotool wmctrl xprop import compare; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIPPED: $tool is not installed (scripts/bootstrap installs it)"
      exit 77
    fi
  done
  export MORVANE_INSIDE_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi

work=$(mktemp -d)
openbox_pid=
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAILED: $*"; exit 1; }

openbox --sm-disable >"$work/openbox.log" 2>&1 &
openbox_pid=$!
for _ in $(seq 50); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
wmctrl -m >/dev/null 2>&1 || fail "openbox did not start"

QT_QPA_PLATFORM=xcb "$program" &
program_pid=$!

window=$(timeout 30 xdotool search --sync --onlyvisible --name "^${title}\$" | head -n 1) ||
  fail "no window titled $title"
echo "window $window"

# Opened maximized by the window manager.
for _ in $(seq 50); do
  state=$(xprop -id "$window" _NET_WM_STATE)
  [[ $state == *MAXIMIZED_VERT* && $state == *MAXIMIZED_HORZ* ]] && break
  sleep 0.1
done
[[ $state == *MAXIMIZED_VERT* && $state == *MAXIMIZED_HORZ* ]] || fail "not maximized: $state"

xdotool windowactivate --sync "$window"
sleep 1
import -window root "$work/before.png"

# F10 opens the first menu ("פעולות", rightmost); Left moves to the next one
# to its left ("מצע איברים"), whose first item (root 2) Return runs.
xdotool key --window "$window" F10
sleep 0.5
xdotool key --window "$window" Left
sleep 0.5
xdotool key --window "$window" Return
sleep 1
import -window root "$screenshot"
echo "screenshot $screenshot"

changed=$(compare -metric AE "$work/before.png" "$screenshot" null: 2>&1 || true)
echo "pixels changed by the run: $changed"
[ "${changed%%.*}" -gt 20000 ] 2>/dev/null || fail "the list did not fill (changed pixels: $changed)"

wmctrl -i -c "$window"
status=0
timeout 20 tail --pid="$program_pid" -f /dev/null || fail "the program did not end after the close request"
wait "$program_pid" || status=$?
program_pid=
[ "$status" -eq 0 ] || fail "exit status $status"
echo "closed with exit status 0"
