#!/usr/bin/env bash
# The convergence chart on a virtual X server with a window manager: after a
# run of root 2 chosen from the menu by keyboard, the list's context menu
# opens the window "גרף התכנסות" with the run's series drawn bold; closing it
# leaves the program running, and closing the main window ends it with 0.
# Usage: xvfb_chart_test.sh PROGRAM SCREENSHOT
set -euo pipefail
source "$(dirname "$0")/../../scripts/x-session.sh"

program=$1
screenshot=$2
enter_x_session "xwininfo convert" "$0" "$@"
start_window_manager

QT_QPA_PLATFORM=xcb "$program" &
program_pid=$!
find_window 30
xdotool windowactivate --sync "$window"
import -window root "$work/before.png"

# F10, Left to "מצע איברים", Return on its first item (root 2); wait until
# the list has filled.
xdotool key --window "$window" --delay 200 F10 Left Return
for _ in $(seq 100); do
  import -window root "$work/after.png"
  changed=$(changed_pixels "$work/before.png" "$work/after.png")
  [ "${changed%%.*}" -gt 20000 ] 2>/dev/null && break
  sleep 0.1
done
[ "${changed%%.*}" -gt 20000 ] 2>/dev/null || fail "the list did not fill (changed pixels: $changed)"

# Right-click the list and take the menu's item; again until the chart shows
# (keys that reach the list before its menu is up do no harm).
left=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left X: *//p')
top=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left Y: *//p')
chart=
for _ in $(seq 10); do
  xdotool mousemove $((left + 600)) $((top + 300)) click 3 sleep 0.5 key Down Return
  chart=$(timeout 3 xdotool search --sync --onlyvisible --name '^גרף התכנסות$' | head -n 1) && break
done
[ -n "$chart" ] || fail "no window titled גרף התכנסות"
echo "chart window $chart"

# The bold series is painted in root 2's colour.
bold=0
for _ in $(seq 50); do
  import -window "$chart" "$screenshot"
  bold=$(convert "$screenshot" -fill black +opaque "#0072B2" -fill white -opaque "#0072B2" \
    -format "%[fx:round(mean*w*h)]" info:)
  [ "$bold" -gt 200 ] && break
  sleep 0.1
done
echo "pixels of the bold series: $bold"
[ "$bold" -gt 200 ] || fail "the run's series is not drawn"

wmctrl -i -c "$chart"
for _ in $(seq 50); do
  xdotool search --onlyvisible --name '^גרף התכנסות$' >/dev/null 2>&1 || break
  sleep 0.1
done
! xdotool search --onlyvisible --name '^גרף התכנסות$' >/dev/null 2>&1 || fail "the chart did not close"
kill -0 "$program_pid" 2>/dev/null || fail "closing the chart ended the program"

close_window 20
[ "$close_status" -eq 0 ] || fail "exit status $close_status"
echo "closed with exit status 0"
