#!/usr/bin/env bash
# The help on the X server of scripts/x-session: F1 in the main window opens
# the window "עזרה", which fits the screen's work area with its frame, carries
# the program's icon and leaves the main window working (Ctrl+G still opens the
# chart); F1 in the chart raises and activates the same one window, and so
# does F1 in the main window again. Escape closes it, and so does Ctrl+W,
# which closes the chart too; closing the main window ends the program with
# 0, and so does Ctrl+Q in any of the three windows, the other two open.
# Usage: scripts/x-session DIR -- xvfb_help_test.sh PROGRAM SCREENSHOT
set -euo pipefail
# shellcheck source=scripts/x-session.sh
source "$(dirname "$0")/../../scripts/x-session.sh"

program=$1
screenshot=$2
help_title='עזרה'

start_window "$program"

# The help: the program's one dialog-kind window besides the chart.
chart=
help_windows() { program_windows DIALOG | grep -v -x -e "${chart:-none}" || true; }
one_help_active() {
  local windows
  windows=$(help_windows)
  [ "$(echo "$windows" | grep -c .)" -eq 1 ] && [ "$(xdotool getactivewindow 2>/dev/null)" = "$windows" ]
}
# The help's frame inside the work area of the first desktop.
fits_the_screen() {
  local left right top bottom area
  read -r left right top bottom < <(xprop -id "$help" _NET_FRAME_EXTENTS | tr -dc '0-9 \n' | xargs)
  read -r -a area < <(xprop -root _NET_WORKAREA | cut -d= -f2 | tr ',' ' ')
  local info hx hy hw hh
  info=$(xwininfo -id "$help")
  field() { echo "$info" | awk -F: -v name="$1" '$1 ~ name { print $2 + 0 }'; }
  hx=$(field 'Absolute upper-left X') hy=$(field 'Absolute upper-left Y')
  hw=$(field 'Width') hh=$(field 'Height')
  geometry="${hw}x${hh}+${hx}+${hy}, frame $left $right $top $bottom, work area ${area[*]:0:4}"
  [ $((hx - left)) -ge "${area[0]}" ] && [ $((hy - top)) -ge "${area[1]}" ] &&
    [ $((hx + hw + right)) -le $((area[0] + area[2])) ] &&
    [ $((hy + hh + bottom)) -le $((area[1] + area[3])) ]
}
# The help's place among the program's windows, from the bottom.
stacked_last() {
  local order
  order=$(xprop -root _NET_CLIENT_LIST_STACKING | cut -d'#' -f2 | tr ',' '\n' | xargs -n1 printf '%d\n')
  [ "$(echo "$order" | grep -E -x "$window|$chart|$help" | tail -n 1)" = "$help" ]
}

# Keys go to the window with the focus, as a keyboard's do (press_keys, xdotool without
# --window): a modifier sent to one window alone stays held for the next key.
# F1 with the focus in the list.
press_keys F1
poll 300 one_help_active || fail "F1 opened no active help window (windows: $(help_windows | xargs))"
help=$(help_windows)
echo "help window $help"
[ "$(xdotool getwindowname "$help")" = "$help_title" ] || fail "the help is not titled $help_title"
geometry=
poll 300 fits_the_screen || fail "the help window does not fit the screen: $geometry"
echo "help window $geometry"
# Qt may set the icon after the window is mapped (a loaded Debian 13 once
# showed the window before it): wait for it.
help_has_icon() { xprop -id "$help" _NET_WM_ICON 2>/dev/null | grep -q '='; }
poll 300 help_has_icon || fail "the help window has no icon"
wait_until_settled 300 "$screenshot"
echo "screenshot $screenshot"

# Non-modal: the main window still takes its keys.
focus_window 300
note_windows
xdotool key ctrl+g
poll 300 opened_window || fail "Ctrl+G in the main window opened no chart beside the help"
chart=$opened
echo "chart window $chart"

# F1 in the chart: the same help, raised above the chart and active.
chart_active() {
  timeout 10 xdotool windowactivate --sync "$chart" >/dev/null 2>&1
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$chart" ]
}
poll 300 chart_active || fail "the chart did not get the focus"
press_keys F1
poll 300 one_help_active || fail "F1 in the chart did not activate the one help window"
[ "$(help_windows)" = "$help" ] || fail "F1 in the chart opened another help window"
poll 300 stacked_last || fail "the help is not above the chart and the main window"

# F1 in the main window again.
focus_window 300
press_keys F1
poll 300 one_help_active || fail "F1 again did not activate the one help window"
[ "$(help_windows)" = "$help" ] || fail "F1 again opened another help window"

# Escape closes the help; the program goes on.
xdotool key Escape
help_gone() { [ -z "$(help_windows)" ]; }
poll 300 help_gone || fail "Escape did not close the help"
kill -0 "$program_pid" 2>/dev/null || fail "closing the help ended the program"

# Ctrl+W closes the help, then the chart; the main window goes on.
focus_window 300
press_keys F1
poll 300 one_help_active || fail "F1 did not activate the help again"
help=$(help_windows)
xdotool key ctrl+w
poll 300 help_gone || fail "Ctrl+W did not close the help"
poll 300 chart_active || fail "the chart did not get the focus"
xdotool key ctrl+w
chart_gone() { ! xwininfo -id "$chart" 2>/dev/null | grep -q IsViewable; }
poll 300 chart_gone || fail "Ctrl+W did not close the chart"
kill -0 "$program_pid" 2>/dev/null || fail "Ctrl+W ended the program"
xwininfo -id "$window" | grep -q IsViewable || fail "Ctrl+W closed the main window"
echo "Ctrl+W closed the help, then the chart; the main window stays"

close_window 300
[ "$close_status" -eq 0 ] || fail "exit status $close_status"
echo "closed with exit status 0"

# Ctrl+Q from each of the three windows, the other two open, ends the
# program with 0.
for where in main chart help; do
  start_window "$program"
  note_windows
  xdotool key ctrl+g
  poll 300 opened_window || fail "Ctrl+G opened no chart"
  chart=$opened
  focus_window 300
  press_keys F1
  poll 300 one_help_active || fail "F1 opened no active help window"
  help=$(help_windows)
  case $where in
  main) focus_window 300 ;;
  chart) poll 300 chart_active || fail "the chart did not get the focus" ;;
  help) ;;
  esac
  xdotool key ctrl+q
  program_ends 300 "Ctrl+Q in the $where window"
  [ "$close_status" -eq 0 ] || fail "Ctrl+Q in the $where window: exit status $close_status"
  echo "Ctrl+Q in the $where window, the other two open: the program ended with status 0"
done
