#!/usr/bin/env bash
# The convergence chart on the X server of scripts/x-session (1280 x 800),
# at Qt's scale factor SCALE (1 when not given): after a run of root 2
# chosen from the menu by keyboard, the list's context menu opens the window
# "גרף התכנסות" with the run's series drawn bold, inside the screen, frame
# included. It is a window of the main window's (transient for it): when the
# main window is clicked or activated it stays above it, and Ctrl+G in the
# main window activates it again, minimized or not. In the chart, Ctrl+S
# saves the picture as PNG through the save dialog, at the chart's own size
# whatever the window's, and Ctrl+P opens the print dialog, which Escape
# cancels. Closing it leaves the program running; in the main window, with
# the focus in a start field (its Ctrl+A and Ctrl+Insert its own), Ctrl+S
# opens the CSV save dialog. Closing the main window ends the program with 0.
# Usage: scripts/x-session DIR -- xvfb_chart_test.sh PROGRAM SCREENSHOT [SCALE]
set -euo pipefail
# shellcheck source=scripts/x-session.sh
source "$(dirname "$0")/../../scripts/x-session.sh"

program=$1
screenshot=$2
scale=${3:-1}
chart_title='גרף התכנסות'
# The dialogs open in Documents, empty: nothing for the file dialog's
# completer to offer while a name is typed.
saved=$HOME/Documents
mkdir -p "$saved"

start_window env QT_SCALE_FACTOR="$scale" "$program"

run_root2_from_menu "$work/run.png"

# Shift+F10 opens the list's context menu (the list has the focus after a
# run chosen from the menu); once it is drawn (keys sent the moment the menu
# maps can still reach the main window), Up twice comes from its last item,
# the help, past the line above it to the chart, which Return takes.
press_keys shift+F10
find_popup 300
wait_until_settled 300 "$work/context.png"
note_windows
press_keys Up Up Return
poll 300 opened_window || fail "no chart window opened"
chart=$opened
echo "chart window $chart"
[ "$(xdotool getwindowname "$chart")" = "$chart_title" ] || fail "the chart is not titled $chart_title"

# The bold series is painted in root 2's colour.
bold_in() { # IMAGE
  bold=$(convert "$1" -fill black +opaque "#0072B2" -fill white -opaque "#0072B2" \
    -format "%[fx:round(mean*w*h)]" info:)
  [ "$bold" -gt 200 ]
}
bold_pixels() {
  import -window "$chart" "$screenshot" 2>/dev/null || return 1
  bold_in "$screenshot"
}
bold=0
poll 300 bold_pixels || fail "the run's series is not drawn (pixels of its colour: $bold)"
echo "pixels of the bold series: $bold"

# Inside the screen, frame included.
screen_width=$(xwininfo -root | sed -n 's/ *Width: *//p')
screen_height=$(xwininfo -root | sed -n 's/ *Height: *//p')
read -r frame_left frame_right frame_top frame_bottom < <(xprop -id "$chart" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
x=$(xwininfo -id "$chart" | sed -n 's/ *Absolute upper-left X: *//p')
y=$(xwininfo -id "$chart" | sed -n 's/ *Absolute upper-left Y: *//p')
chart_width=$(xwininfo -id "$chart" | sed -n 's/ *Width: *//p')
chart_height=$(xwininfo -id "$chart" | sed -n 's/ *Height: *//p')
outer="frame from $((x - frame_left)),$((y - frame_top)) to $((x + chart_width + frame_right)),$((y + chart_height + frame_bottom))"
echo "chart at scale $scale: $outer on ${screen_width}x${screen_height}"
if [ $((x - frame_left)) -lt 0 ] || [ $((y - frame_top)) -lt 0 ] ||
  [ $((x + chart_width + frame_right)) -gt "$screen_width" ] ||
  [ $((y + chart_height + frame_bottom)) -gt "$screen_height" ]; then
  fail "the chart is not inside the screen: $outer"
fi

# A window of the main window's: transient for it, so the window manager
# keeps it above the main window however that is raised.
transient=$(xprop -id "$chart" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
[ "$((transient))" -eq "$window" ] || fail "the chart is not transient for the main window ($transient)"
stacked_above() {
  local order
  order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
  local main_at chart_at i=0 id
  for id in $order; do
    [ "$((id))" -eq "$window" ] && main_at=$i
    [ "$((id))" -eq "$chart" ] && chart_at=$i
    i=$((i + 1))
  done
  [ -n "${main_at:-}" ] && [ -n "${chart_at:-}" ] && [ "$chart_at" -gt "$main_at" ]
}
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
poll 300 active_is "$chart" || fail "the chart did not get the focus when it opened"
# Clicking the main window where the chart leaves it uncovered (the bottom
# bar, at 1x), or activating it as a task bar would, raises it: the chart
# stays above it all the same.
if [ $((y + chart_height + frame_bottom)) -lt $((screen_height - 10)) ]; then
  xdotool mousemove $((screen_width / 2)) $((screen_height - 5)) click 1
  poll 300 active_is "$window" || fail "clicking the main window did not activate it"
  stacked_above || fail "clicking the main window buried the chart: $(xprop -root _NET_CLIENT_LIST_STACKING)"
  echo "clicked the main window: the chart stays above it"
fi
focus_window 300
stacked_above || fail "activating the main window buried the chart: $(xprop -root _NET_CLIENT_LIST_STACKING)"
echo "activated the main window: the chart stays above it"
# Ctrl+G in the main window, with the chart already open, gives it the focus.
xdotool key --clearmodifiers ctrl+g
poll 300 active_is "$chart" || fail "Ctrl+G did not activate the open chart (active: $(xdotool getactivewindow))"
stacked_above || fail "after Ctrl+G the chart is not above the main window"
echo "Ctrl+G activated the open chart"
# Minimized, it comes back the same way.
iconic() { xprop -id "$chart" WM_STATE | grep -q 'window state: Iconic'; }
xdotool windowminimize "$chart"
poll 300 iconic || fail "the chart did not minimize"
focus_window 300
xdotool key --clearmodifiers ctrl+g
poll 300 active_is "$chart" || fail "Ctrl+G did not bring back the minimized chart"
iconic && fail "the chart is still minimized after Ctrl+G"
echo "Ctrl+G brought back the minimized chart"

# Ctrl+S in the chart: the PNG, named "chart" in the dialog, is the chart at
# its own size (ConvergenceChart::sizeHint in app/chart/convergence_chart.h)
# with the run's series in it, whatever the window's size.
key_opens ctrl+s 'שמירת הגרף כ־PNG'
type_name_and_return chart
png=$saved/chart.png
png_written() { [ -s "$png" ]; }
poll 300 png_written || fail "Ctrl+S in the chart saved no $png"
png_format=$(identify -format '%m %wx%h' "$png")
[ "$png_format" = "PNG 1000x620" ] || fail "the saved picture is $png_format, not a PNG of 1000x620"
bold_in "$png" || fail "the saved PNG lacks the run's series (pixels of its colour: $bold)"
echo "Ctrl+S in the chart saved $png_format with $bold pixels of the run's series"
# Ctrl+P in the chart: the print dialog; Escape cancels it and prints nothing.
poll 300 active_is "$chart" || fail "the chart did not get the focus back after the save"
key_opens ctrl+p 'הדפסה'
wait_until_settled 300 "$work/print-dialog.png"
xdotool key Escape
poll 300 dialog_gone || fail "Escape did not close the print dialog"
poll 300 active_is "$chart" || fail "the chart did not get the focus back after the print dialog"
[ "$(ls -A "$saved")" = chart.png ] || fail "the cancelled print left files: $(ls -A "$saved")"
echo "Ctrl+P in the chart opened the print dialog; Escape cancelled it"

chart_gone() { ! xwininfo -id "$chart" 2>/dev/null | grep -q IsViewable; }
wmctrl -i -c "$chart"
poll 300 chart_gone || fail "the chart did not close"
kill -0 "$program_pid" 2>/dev/null || fail "closing the chart ended the program"

# Ctrl+S in the main window from a start field (Tab from the list, where the
# focus was): the field's own Ctrl+A and Ctrl+Insert copy its start value
# (the list's would copy its rows), and Ctrl+S opens the CSV save dialog.
focus_window 300
xdotool key Tab ctrl+a ctrl+Insert
start_value_copied() { [[ "$(xclip -selection clipboard -o 2>/dev/null)" =~ ^[01]$ ]]; }
poll 300 start_value_copied ||
  fail "Tab from the list did not reach a start field (copied: $(xclip -selection clipboard -o 2>/dev/null | head -n 2))"
key_opens ctrl+s 'שמירת התוצאות כ־CSV'
xdotool key Escape
poll 300 dialog_gone || fail "Escape did not close the CSV save dialog"
echo "Ctrl+S in a start field opened the CSV save dialog"

close_window 300
[ "$close_status" -eq 0 ] || fail "exit status $close_status"
echo "closed with exit status 0"
