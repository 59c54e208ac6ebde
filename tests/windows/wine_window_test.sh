#!/usr/bin/env bash
# The Windows program under Wine, on the X server of scripts/x-session, at a
# scale (QT_SCALE_FACTOR):
# - its window opens with its Hebrew title; F10 opens the first menu at the
#   window's right edge; root 2 run from the menu fills the list;
# - the list's context menu (the right button) opens the chart, F1 the help;
# - at 1x only: Ctrl+S saves the CSV byte for byte as morvane-table.exe --csv
#   writes it; a save into a read-only folder, and one over a file another
#   program holds open (a sharing violation), show the one failure box with
#   the system's reason and leave the folder as it was; the print module
#   never loads its libraries from the current folder or PATH.
# Usage (from scripts/test-windows): scripts/x-session DIR -- wine_window_test.sh OUT SCALE SHOTS
set -euo pipefail
# Wine names its windows' class after the program file.
program_class=morvane.exe
# shellcheck source=scripts/x-session.sh
source "$(dirname "$0")/../../scripts/x-session.sh"
# shellcheck source=scripts/window-title.sh
source "$(dirname "$0")/../../scripts/window-title.sh"

out=$(realpath "$1")
scale=$2
shots=$(realpath "$3")
program=$out/Morvane/Morvane.exe
table_tool=$out/Morvane/morvane-table.exe
chart_title='גרף התכנסות'
help_title='עזרה'
csv_title='שמירת התוצאות כ־CSV'
# Wine's processes end with the session: its desktop holds this X server.
on_exit() { wineserver -k 2>/dev/null || true; }
trap 'x_session_cleanup; on_exit' EXIT

# A menu: any other window of the program's (Wine's menus are low).
popup_open() {
  local id
  for id in $(xdotool search --onlyvisible --class "$program_class" 2>/dev/null); do
    [ "$id" = "$window" ] && continue
    eval "$(xdotool getwindowgeometry --shell "$id")"
    [ "$HEIGHT" -gt 30 ] && popup=$id && return 0
  done
  return 1
}

wine wineboot --init >/dev/null 2>&1
# Wine passes no QT_ variable on to its programs but as WINEQT_.
start_window env WINEQT_SCALE_FACTOR="$scale" wine "$program"
[ "$(xdotool getwindowname "$window")" = "$window_title" ] || fail "the window is not titled $window_title"
echo "the window titled $window_title is shown"
eval "$(xdotool getwindowgeometry --shell "$window")"
window_x=$X window_width=$WIDTH
import -window root "$shots/window-${scale}x.png"

# F10: the first menu opens under its title at the window's right edge.
press_keys F10
find_popup 300
wait_until_settled 300 "$shots/menu-${scale}x.png"
right_gap=$((window_x + window_width - X - WIDTH))
echo "the first menu spans x $X to $((X + WIDTH)), $right_gap px from the window's right edge"
[ "$right_gap" -lt $((window_width / 4)) ] || fail "the first menu opened away from the right edge"
xdotool key Escape Escape
wait_until_settled 300 "$work/closed.png"

run_root2_from_menu "$shots/run-${scale}x.png"
echo "root 2 run: $shots/run-${scale}x.png"

# The chart from the list's context menu, opened by the
# right button on a row (under Wine 8, Shift+F10 opened no menu).
xdotool mousemove $((window_x + window_width / 2)) $((300 * scale))
wait_until_settled 300 "$work/pointed.png"
xdotool click 3
find_popup 300
wait_until_settled 300 "$work/context.png"
# Up twice from its last item, the help, past the line above it to the
# chart, which Return takes.
note_windows
press_keys Up Up Return
poll 300 opened_window || fail "no chart window opened"
chart=$opened
[ "$(xdotool getwindowname "$chart")" = "$chart_title" ] || fail "the chart is not titled $chart_title"
wait_until_settled 300 "$shots/chart-${scale}x.png"
echo "the chart is shown: $shots/chart-${scale}x.png"
wmctrl -i -c "$chart"
chart_gone() { ! xwininfo -id "$chart" 2>/dev/null | grep -q IsViewable; }
poll 300 chart_gone || fail "the chart did not close"

# F1 on the main window opens the help.
focus_window 300
note_windows
press_keys F1
poll 300 opened_window || fail "F1 opened no window"
help=$opened
[ "$(xdotool getwindowname "$help")" = "$help_title" ] || fail "the help is not titled $help_title"
wait_until_settled 300 "$shots/help-${scale}x.png"
echo "the help is shown: $shots/help-${scale}x.png"
wmctrl -i -c "$help"
help_gone() { ! xwininfo -id "$help" 2>/dev/null | grep -q IsViewable; }
poll 300 help_gone || fail "the help did not close"

if [ "$scale" = 1 ]; then
  saved=$MORVANE_X_SESSION/saved
  locked=$MORVANE_X_SESSION/read-only
  rm -rf "$saved" "$locked"
  mkdir "$saved" "$locked"
  wine "$table_tool" --csv root2 0 1 >"$work/expected.csv"
  printf 'the old file\n' >"$locked/table.csv"
  cp "$locked/table.csv" "$work/old.csv"
  # Root writes into any folder whatever its mode: for root the folder is a
  # read-only mount (scripts/test-windows runs this in a private namespace).
  if [ "$(id -u)" -eq 0 ]; then
    mount --bind "$locked" "$locked" && mount -o remount,bind,ro "$locked"
  else
    chmod a-w "$locked"
  fi
  # The list takes the keys once clicked; Ctrl+S, the full Windows name
  # typed, Return (the dialog adds ".csv"); what opens then is new to
  # note_windows.
  save_to() { # FOLDER NAME
    focus_window 300
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + 300 * scale)) click 1
    wait_until_settled 300 "$work/clicked.png"
    note_windows
    xdotool key ctrl+s
    find_opened 300 "$csv_title"
    note_windows
    type_name_and_return "$(winepath -w "$1")\\$2"
  }
  save_to "$saved" table
  written() { [ -s "$saved/table.csv" ]; }
  poll 300 written || fail "no CSV written"
  cmp "$saved/table.csv" "$work/expected.csv" || fail "the CSV is not morvane-table.exe --csv root2 0 1"
  echo "the CSV is byte for byte morvane-table.exe --csv root2 0 1"

  save_to "$locked" new
  find_opened 300 Morvane
  wait_until_settled 300 "$shots/save-failure-box.png"
  echo "the save-failure box is shown: $shots/save-failure-box.png"
  cmp "$locked/table.csv" "$work/old.csv" || fail "the failed save changed the file beside"
  [ "$(ls -A "$locked")" = table.csv ] || fail "the failed save left files: $(ls -A "$locked")"
  echo "nothing new in the folder, the file there as it was"
  xdotool key Return
  poll 300 dialog_gone || fail "the box did not close"

  # A file another program holds open without sharing its writing or
  # renaming: the save, confirmed over it, fails with the system's reason
  # and leaves it as it was.
  held=$MORVANE_X_SESSION/held
  rm -rf "$held"
  mkdir "$held"
  cp "$work/old.csv" "$held/table.csv"
  x86_64-w64-mingw32-gcc-posix -municode -o "$work/hold_file.exe" "$(dirname "$0")/hold_file.c"
  mkfifo "$work/hold-input"
  wine "$work/hold_file.exe" "$(winepath -w "$held/table.csv")" <"$work/hold-input" >"$work/hold-output" &
  hold_pid=$!
  exec 7>"$work/hold-input"
  file_held() { grep -q '^held' "$work/hold-output"; }
  poll 300 file_held || fail "hold_file.exe did not open the file"
  save_to "$held" table
  # Qt's question whether to replace the file (titled as the dialog): Tab
  # from its default (No) to Yes, Return.
  find_opened 300 "$csv_title"
  wait_until_settled 300 "$shots/replace-question.png"
  note_windows
  xdotool key Tab Return
  find_opened 300 Morvane
  wait_until_settled 300 "$shots/sharing-violation-box.png"
  echo "the save-failure box is shown: $shots/sharing-violation-box.png"
  cmp "$held/table.csv" "$work/old.csv" || fail "the failed save changed the file held open"
  [ "$(ls -A "$held")" = table.csv ] || fail "the failed save left files: $(ls -A "$held")"
  echo "the file held open is as it was, nothing else in its folder"
  xdotool key Return
  poll 300 dialog_gone || fail "the box did not close"
  exec 7>&-
  wait "$hold_pid" || fail "hold_file.exe failed"
fi

close_window 300
[ "$close_status" -eq 0 ] || fail "exit status $close_status"
echo "closed with exit status 0"

if [ "$scale" = 1 ]; then
  # The modules' libraries come from the program's folder or System32 only:
  # from a copy of the folder without QtPrintSupport, started in a folder
  # that has it and with it on PATH, Ctrl+P cannot load the print module and
  # says so in the failure box; no print dialog opens.
  copy=$MORVANE_X_SESSION/without-print-support
  planted=$MORVANE_X_SESSION/current-folder
  rm -rf "$copy" "$planted"
  cp -r "$out/Morvane" "$copy"
  mkdir "$planted"
  mv "$copy/Qt6PrintSupport.dll" "$planted/"
  cd "$planted"
  start_window env WINEPATH="$(winepath -w "$planted")" wine "$copy/Morvane.exe"
  run_root2_from_menu "$work/run-copy.png"
  xdotool key Tab ctrl+p
  # Whatever window opens: the box, or the system's print dialog.
  other_window() {
    local id
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
      [ "$id" != "$window" ] && found=$id && return 0
    done
    return 1
  }
  poll 300 other_window || fail "Ctrl+P opened no window"
  opened_name=$(xdotool getwindowname "$found" 2>/dev/null || true)
  [ "$opened_name" = Morvane ] ||
    fail "Ctrl+P opened \"$opened_name\": the print module loaded QtPrintSupport from the current folder or PATH"
  wait_until_settled 300 "$shots/print-module-box.png"
  echo "no QtPrintSupport but the program's own: the failure box, $shots/print-module-box.png"
  xdotool key Return
  close_window 300
  cd - >/dev/null
fi
