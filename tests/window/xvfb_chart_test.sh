#!/usr/bin/env bash
# The convergence chart on the X server of scripts/x-session: after a run of
# root 2 chosen from the menu by keyboard, the list's context menu opens the
# window "גרף התכנסות" with the run's series drawn bold; closing it leaves the
# program running, and closing the main window ends it with 0.
# Usage: scripts/x-session DIR -- xvfb_chart_test.sh PROGRAM SCREENSHOT
set -euo pipefail
# shellcheck source=scripts/x-session.sh
source "$(dirname "$0")/../../scripts/x-session.sh"

program=$1
screenshot=$2
chart_title='גרף התכנסות'

"$program" &
program_pid=$!
find_window 300
focus_window 300
wait_until_painted 300 "$work/before.png"

run_root2_from_menu "$work/run.png"

# Shift+F10 opens the list's context menu (the list has the focus after a
# run chosen from the menu); a click takes its last item, the chart. (Keys
# sent the moment the menu maps can still reach the main window.)
xdotool key --window "$window" shift+F10
find_popup 300
wait_until_settled 300 "$work/context.png"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 12)) click 1
chart=$(timeout 300 xdotool search --sync --onlyvisible --name "^${chart_title}\$" | head -n 1) ||
  fail "no window titled $chart_title"
echo "chart window $chart"

# The bold series is painted in root 2's colour.
bold_pixels() {
  import -window "$chart" "$screenshot" 2>/dev/null || return 1
  bold=$(convert "$screenshot" -fill black +opaque "#0072B2" -fill white -opaque "#0072B2" \
    -format "%[fx:round(mean*w*h)]" info:)
  [ "$bold" -gt 200 ]
}
bold=0
poll 300 bold_pixels || fail "the run's series is not drawn (pixels of its colour: $bold)"
echo "pixels of the bold series: $bold"

chart_gone() { ! xdotool search --onlyvisible --name "^${chart_title}\$" >/dev/null 2>&1; }
wmctrl -i -c "$chart"
poll 300 chart_gone || fail "the chart did not close"
kill -0 "$program_pid" 2>/dev/null || fail "closing the chart ended the program"

close_window 300
[ "$close_status" -eq 0 ] || fail "exit status $close_status"
echo "closed with exit status 0"
