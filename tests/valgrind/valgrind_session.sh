#!/usr/bin/env bash
# Runs the real program under valgrind's memcheck on a virtual X server with
# a window manager: start, a run from the menu, clear, close. Passes when
# memcheck finds no error and no definite leak outside the suppressed system
# libraries (suppressions.supp).
# Usage: valgrind_session.sh PROGRAM SUPPRESSIONS LOG
set -euo pipefail

program=$1
suppressions=$2
log=$3
title='חישוב יחסי גדילה דינאמיים'

if [ "${MORVANE_INSIDE_XVFB:-}" != 1 ]; then
  for tool in valgrind xvfb-run xauth openbox xdotool wmctrl import compare; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIPPED: $tool is not installed (scripts/bootstrap installs it)"
      exit 77
    fi
  done
  export MORVANE_INSIDE_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi

work=$(mktemp -d)
openbox_pid=
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*"
  [ -f "$log" ] && tail -n 60 "$log"
  exit 1
}

openbox --sm-disable >"$work/openbox.log" 2>&1 &
openbox_pid=$!
for _ in $(seq 50); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
wmctrl -m >/dev/null 2>&1 || fail "openbox did not start"

# Accessibility would open a session bus connection that memcheck then
# reports inside libdbus; the session has no bus.
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=0 \
  valgrind --tool=memcheck --error-exitcode=99 --leak-check=full \
  --show-leak-kinds=definite --errors-for-leak-kinds=definite --num-callers=40 \
  --suppressions="$suppressions" --gen-suppressions=all --child-silent-after-fork=yes \
  --log-file="$log" \
  "$program" &
program_pid=$!

window=$(timeout 180 xdotool search --sync --onlyvisible --name "^${title}\$" | head -n 1) ||
  fail "no window titled $title"
echo "window $window"
xdotool windowactivate --sync "$window" || true
sleep 5

# F10 opens "פעולות"; Left moves to "מצע איברים", whose first item (root 2)
# Return runs. Then F10, Down and Return choose "נקה תוצאות". Screenshots show that
# the run filled the list and the clear emptied it.
press() {
  xdotool key --window "$window" "$@"
  sleep 3
}
changed() {
  compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1 || true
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
ran=$(changed "$work/started.png" "$work/run.png")
cleared=$(changed "$work/run.png" "$work/cleared.png")
echo "pixels changed by the run: $ran, by the clear: $cleared"
[ "${ran%%.*}" -gt 20000 ] 2>/dev/null || fail "the run did not fill the list"
[ "${cleared%%.*}" -gt 20000 ] 2>/dev/null || fail "the clear did not empty the list"

wmctrl -i -c "$window"
status=0
timeout 120 tail --pid="$program_pid" -f /dev/null || fail "the program did not end after the close request"
wait "$program_pid" || status=$?
program_pid=
grep -E "ERROR SUMMARY|definitely lost" "$log" || true
[ "$status" -eq 0 ] || fail "exit status $status (99: memcheck found errors or definite leaks)"
echo "memcheck: no errors, no definite leaks"
