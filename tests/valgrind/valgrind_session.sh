#!/usr/bin/env bash
# Runs the real program under valgrind's memcheck on a virtual X server with
# a window manager: start, a run from the menu, clear, close. Passes when
# memcheck finds no error and no definite leak outside the suppressed system
# libraries (suppressions.supp).
# Usage: valgrind_session.sh PROGRAM SUPPRESSIONS LOG
set -euo pipefail
source "$(dirname "$0")/../../scripts/x-session.sh"

program=$1
suppressions=$2
log=$3
enter_x_session valgrind "$0" "$@"
on_failure() { [ -f "$log" ] && tail -n 60 "$log"; }
start_window_manager

# Accessibility would open a session bus connection that memcheck then
# reports inside libdbus; the session has no bus.
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=0 \
  valgrind --tool=memcheck --error-exitcode=99 --leak-check=full \
  --show-leak-kinds=definite --errors-for-leak-kinds=definite --num-callers=40 \
  --suppressions="$suppressions" --gen-suppressions=all --child-silent-after-fork=yes \
  --log-file="$log" \
  "$program" &
program_pid=$!
find_window 180
xdotool windowactivate --sync "$window" || true
sleep 5

# F10 opens "פעולות"; Left moves to "מצע איברים", whose first item (root 2)
# Return runs. Then F10, Down and Return choose "נקה תוצאות". Screenshots show that
# the run filled the list and the clear emptied it.
press() {
  xdotool key --window "$window" "$@"
  sleep 3
}
import -window root "$work/started.png"
press F10
press Left
press Return
import -window root "$work/run.png"
press F10
press Down
press Return
import -window root "$work/cleared.png"
ran=$(changed_pixels "$work/started.png" "$work/run.png")
cleared=$(changed_pixels "$work/run.png" "$work/cleared.png")
echo "pixels changed by the run: $ran, by the clear: $cleared"
[ "${ran%%.*}" -gt 20000 ] 2>/dev/null || fail "the run did not fill the list"
[ "${cleared%%.*}" -gt 20000 ] 2>/dev/null || fail "the clear did not empty the list"

close_window 120
grep -E "ERROR SUMMARY|definitely lost" "$log" || true
[ "$close_status" -eq 0 ] || fail "exit status $close_status (99: memcheck found errors or definite leaks)"
echo "memcheck: no errors, no definite leaks"
