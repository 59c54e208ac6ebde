#!/usr/bin/env bash
# Everyday use of the real program on the X server of scripts/x-session: a
# run chosen from the menu by keyboard, Ctrl+A and Ctrl+C put on the
# clipboard exactly what morvane-table prints for the same run, in several
# locales; the drop-down menu's items stand against its right edge; after
# un-maximizing, the window's frame is at 1, 1.
# Usage: scripts/x-session DIR -- xvfb_desktop_test.sh PROGRAM TABLE_TOOL SCREENSHOT_FOLDER
set -euo pipefail
# shellcheck source=scripts/x-session.sh
source "$(dirname "$0")/../../scripts/x-session.sh"

program=$1
table_tool=$2
shots=$3
mkdir -p "$shots"

# Starts the program in a locale and waits until it is maximized, active
# and painted.
start_program() {
  LC_ALL=$1 "$program" &
  program_pid=$!
  # By class: in some locales Qt writes the legacy WM_NAME that xdotool
  # matches as "?????" (the Hebrew _NET_WM_NAME is right).
  window=$(timeout 300 xdotool search --sync --onlyvisible --class '^Morvane$' | head -n 1) ||
    fail "$1: no window of class Morvane"
  poll 300 maximized || fail "$1: not maximized: $state"
  focus_window 300
  wait_until_painted 300 "$work/before.png"
}

clipboard_is() {
  xclip -o -selection clipboard >"$work/clipboard" 2>/dev/null || return 1
  cmp -s "$work/clipboard" "$1"
}

for locale in C.UTF-8 de_DE.UTF-8 ar_EG.UTF-8 es_PE.UTF-8 xx_YY.UTF-8; do
  start_program "$locale"
  run_root2_from_menu "$work/run.png"
  LC_ALL=$locale "$table_tool" root2 0 1 >"$work/expected"
  xdotool key --window "$window" ctrl+a ctrl+c
  poll 300 clipboard_is "$work/expected" ||
    fail "$locale: the clipboard is not morvane-table's output: $(head -c 200 "$work/clipboard" | od -c | head -3)"
  echo "$locale: clipboard equals morvane-table root2 0 1 ($(wc -l <"$work/expected") rows)"
  close_window 300
  [ "$close_status" -eq 0 ] || fail "$locale: exit status $close_status"
done

start_program C.UTF-8

# The drop-down menu "מצע איברים": the second item ("שורש 3", the shortest)
# stands against the menu's right edge.
open_sequence_menu
find_popup 300
wait_until_settled 300 "$shots/drop-down-menu.png"
# A strip through the middle of the second of six rows, inside the border.
middle=$((Y + 4 + (HEIGHT - 8) * 3 / 12))
# shellcheck disable=SC2153 # WIDTH comes from find_popup, as X, Y and HEIGHT
read -r content_width content_x < <(convert "$shots/drop-down-menu.png" \
  -crop "$((WIDTH - 8))x12+$((X + 4))+$((middle - 6))" +repage \
  -fuzz 25% -trim -format '%w %X\n' info: | sed 's/+//')
left_gap=$content_x
right_gap=$((WIDTH - 8 - content_x - content_width))
echo "menu ${WIDTH}x${HEIGHT} at $X,$Y: item text from $left_gap px left to $right_gap px right"
[ "$right_gap" -lt "$left_gap" ] || fail "the menu item stands against the left edge"
xdotool key --window "$window" Escape Escape

# Un-maximized, the frame (not the client area) stands at 1, 1, and the
# window keeps its on-show width.
restored_at_one_one() {
  read -r left _ top _ < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  x=$(xwininfo -id "$window" | sed -n 's/ *Absolute upper-left X: *//p')
  y=$(xwininfo -id "$window" | sed -n 's/ *Absolute upper-left Y: *//p')
  width=$(xwininfo -id "$window" | sed -n 's/ *Width: *//p')
  [ $((x - left)) -eq 1 ] && [ $((y - top)) -eq 1 ] && [ "$width" -eq 1265 ]
}
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
poll 300 restored_at_one_one ||
  fail "restored: frame at $((x - left)),$((y - top)), width $width (want 1,1 and 1265)"
echo "restored: client at $x,$y, frame extents left $left top $top, width $width"
wait_until_settled 300 "$shots/restored.png"

close_window 300
[ "$close_status" -eq 0 ] || fail "exit status $close_status"
echo "closed with exit status 0"
