#!/usr/bin/env bash
# Starts the program on the X server of scripts/x-session, finds its window
# by title, runs a sequence through the menu by keyboard, keeps a screenshot
# and closes the window: the program must exit with status 0.
# Usage: scripts/x-session DIR -- xvfb_window_test.sh PROGRAM SCREENSHOT
set -euo pipefail
source "$(dirname "$0")/../../scripts/x-session.sh"

program=$1
screenshot=$2

"$program" &
program_pid=$!
find_window 300

# Opened maximized by the window manager.
maximized() {
  state=$(xprop -id "$window" _NET_WM_STATE)
  [[ $state == *MAXIMIZED_VERT* && $state == *MAXIMIZED_HORZ* ]]
}
poll 300 maximized || fail "not maximized: $state"

focus_window 300
wait_until_painted 300 "$work/before.png"

# F10 opens the first menu ("פעולות", rightmost); Left moves to the next one
# to its left ("מצע איברים"), whose first item (root 2) Return runs. Each
# key waits for the screen to show the last one's effect.
xdotool key --window "$window" F10
wait_for_change 300 "$work/before.png" "$work/menu.png" 100
xdotool key --window "$window" Left
wait_for_change 300 "$work/menu.png" "$work/next-menu.png" 100
xdotool key --window "$window" Return
wait_for_change 300 "$work/before.png" "$screenshot" 20000
wait_until_settled 300 "$screenshot"
echo "screenshot $screenshot"
echo "pixels changed by the run: $(changed_pixels "$work/before.png" "$screenshot")"

close_window 300
[ "$close_status" -eq 0 ] || fail "exit status $close_status"
echo "closed with exit status 0"
