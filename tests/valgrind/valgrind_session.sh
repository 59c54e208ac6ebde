#!/usr/bin/env bash
# Runs the real program under valgrind's memcheck on the X server of
# scripts/x-session: start, a run from the menu, clear, close. Passes when
# memcheck finds no error and no definite leak outside the suppressed system
# libraries (suppressions.supp).
# Usage: scripts/x-session DIR -- valgrind_session.sh PROGRAM SUPPRESSIONS LOG
set -euo pipefail
# shellcheck source=scripts/x-session.sh
source "$(dirname "$0")/../../scripts/x-session.sh"

program=$1
suppressions=$2
log=$3
on_failure() { [ -f "$log" ] && tail -n 60 "$log"; }

# shellcheck disable=SC2086 # MORVANE_VALGRIND_FLAGS holds several options
start_window valgrind --tool=memcheck --error-exitcode=99 --leak-check=full \
  --show-leak-kinds=definite --errors-for-leak-kinds=definite --num-callers=40 \
  --suppressions="$suppressions" --gen-suppressions=all --child-silent-after-fork=yes \
  --log-file="$log" ${MORVANE_VALGRIND_FLAGS:-} \
  "$program"

# F10 opens "פעולות"; Left moves to "מצע איברים", whose first item (root 2)
# Return runs. Then F10 and Return choose "נקה תוצאות", the item F10 makes
# current. Each key waits
# for the screen to show the last one's effect; the screenshots show that the
# run filled the list and the clear emptied it.
press_keys F10
wait_for_change 300 "$work/before.png" "$work/menu.png" 100
xdotool key --window "$window" Left
wait_for_change 300 "$work/menu.png" "$work/next-menu.png" 100
xdotool key --window "$window" Return
wait_for_change 300 "$work/before.png" "$work/run.png" 20000
wait_until_settled 300 "$work/run.png"
press_keys F10
wait_for_change 300 "$work/run.png" "$work/menu-again.png" 100
xdotool key --window "$window" Return
wait_for_change 300 "$work/run.png" "$work/cleared.png" 20000
wait_until_settled 300 "$work/cleared.png"
echo "pixels changed by the run: $(changed_pixels "$work/before.png" "$work/run.png")," \
  "by the clear: $(changed_pixels "$work/run.png" "$work/cleared.png")"

close_window 300
grep -E "ERROR SUMMARY|definitely lost" "$log" || true
[ "$close_status" -eq 0 ] || fail "exit status $close_status (99: memcheck found errors or definite leaks)"
echo "memcheck: no errors, no definite leaks"
