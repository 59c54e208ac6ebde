#!/usr/bin/env bash
# Starts the program on a virtual X server with a window manager, finds its
# window by title, runs a sequence through the menu by keyboard, keeps a
# screenshot and closes the window: the program must exit with status 0.
# Usage: xvfb_window_test.sh PROGRAM SCREENSHOT
set -euo pipefail
source "$(dirname "$0")/../../scripts/x-session.sh"

program=$1
screenshot=$2
enter_x_session xprop "$0" "$@"
start_window_manager

QT_QPA_PLATFORM=xcb "$program" &
program_pid=$!
find_window 30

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

changed=$(changed_pixels "$work/before.png" "$screenshot")
echo "pixels changed by the run: $changed"
[ "${changed%%.*}" -gt 20000 ] 2>/dev/null || fail "the list did not fill (changed pixels: $changed)"

close_window 20
[ "$close_status" -eq 0 ] || fail "exit status $close_status"
echo "closed with exit status 0"
