#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program as a Wayland client of weston (its X11 back end inside
# Xvfb, so that a click reaches the window), on a private D-Bus session: from
# weston's protocol trace, the window asks to be maximized, sets the Hebrew
# title and the app id; a run driven through the accessibility bus (AT-SPI)
# lists the rows morvane-table prints; a click on the close button of the
# title bar Qt draws ends the program with status 0 and nothing on standard
# error.
# Usage: wayland_window_test.sh PROGRAM MORVANE_TABLE APP_ID QT_PLATFORM_PLUGINS_DIR OUT_DIR
set -euo pipefail

program=$1
table=$2
app_id=$3
plugins=$4
out=$5
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/window-title.sh
source "$here/../../scripts/window-title.sh"
width=1280
height=800

# Run by scripts/x-session --no-window-manager inside dbus-run-session.
# shellcheck source=scripts/skip.sh
source "$here/../../scripts/skip.sh"
# shellcheck source=scripts/own-stderr.sh
source "$here/../../scripts/own-stderr.sh"
# Qt's Wayland platform plugin: libqwayland-generic.so (beside
# libqwayland-egl.so) in Qt 6.4 and 6.8, one libqwayland.so in unstable's 6.11.
[ -e "$plugins/libqwayland-generic.so" ] || [ -e "$plugins/libqwayland.so" ] ||
  missing "Qt's Wayland plugin is not installed (qt6-wayland)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
  missing "the AT-SPI bindings for Python are not installed (python3-pyatspi)"

rm -rf "$out"
mkdir -p "$out/runtime"
chmod 700 "$out/runtime"
export XDG_RUNTIME_DIR=$out/runtime
socket=morvane-wayland-test
trace=$out/weston-protocol.log

weston_pid=
program_pid=
stop_all() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null
  wait 2>/dev/null
  true
}
trap stop_all EXIT
fail() {
  echo "FAILED: $*"
  import -window root "$out/failure.png" 2>/dev/null || true
  echo "weston log and protocol trace in $out"
  exit 1
}
# Waits up to SECONDS for COMMAND to succeed; fails at once when weston or
# the program (once started) has ended, since then it never will.
wait_for() {
  local seconds=$1
  shift
  local end=$((SECONDS + seconds))
  until "$@"; do
    kill -0 "$weston_pid" 2>/dev/null || fail "weston ended (see $out/weston.log) while waiting for: $*"
    if [ -n "$program_pid" ] && ! kill -0 "$program_pid" 2>/dev/null; then
      cat "$out/stderr.log"
      fail "the program ended while waiting for: $*"
    fi
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
}
requested() { grep -a -q -F "$1" "$trace"; }
# libwayland's trace names an object interface@id up to 1.22 and interface#id
# from 1.23 on (Debian 13); ${id} matches either.
id='[@#][0-9]+'
traced() { grep -a -q -E "$1" "$trace"; }

# The server's trace holds every request the client makes and every event
# it is sent, and leaves the program's own standard error clean.
WAYLAND_DEBUG=server weston --backend=x11-backend.so --use-pixman --width=$width --height=$height \
  --socket=$socket --config="$here/weston.ini" --log="$out/weston.log" 2>"$trace" &
weston_pid=$!
wait_for 300 test -S "$XDG_RUNTIME_DIR/$socket" || fail "weston did not open its socket"

# The accessibility bus is up before the program looks for it.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
  >/dev/null || fail "the accessibility bus did not start"
WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland QT_QPA_PLATFORMTHEME='' LC_ALL=C.UTF-8 \
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$out/stdout.log" 2>"$out/stderr.log" &
program_pid=$!

for request in "set_app_id(\"$app_id\")" "set_title(\"$window_title\")" 'set_maximized()'; do
  wait_for 300 traced "xdg_toplevel${id}\\." || fail "the program made no toplevel window"
  wait_for 300 requested "$request" || fail "the window did not request $request"
  echo "requested: $request"
done

LC_ALL=C.UTF-8 "$table" root2 0 1 >"$out/expected-rows.txt"
/usr/bin/python3 "$here/../support/atspi_run.py" 'שורש 2 (פל)' "$out/expected-rows.txt" ||
  fail "the run through the accessibility bus"

# The title bar is drawn across the top once the maximized window shows.
close_x=$((width - 16))
close_y=14
title_bar_shown() {
  import -window root "$out/screen.png" 2>/dev/null &&
    [ "$(convert "$out/screen.png" -format '%[hex:p{10,2}]' info:)" != 204060 ]
}
wait_for 300 title_bar_shown || fail "the window's title bar did not show"

# weston's X11 back end moves its own pointer by the difference between two
# of X's pointer events and clamps it to the output, so the two pointers can
# start out of step (seen under load: weston's at 0,0 while X's was at the
# centre; the move to the close button then told the client nothing).
# Pushing the pointer into two opposite corners clamps weston's onto X's.
pointer_reported_at() {
  traced "wl_pointer${id}\.(enter|motion)\(.*, $1\.0+, $2\.0+\)"
}
xdotool mousemove 0 0 mousemove $((width - 1)) $((height - 1))
wait_for 300 pointer_reported_at $((width - 1)) $((height - 1)) ||
  fail "weston did not report the pointer in the bottom corner"
# Then onto the close button, and wait until weston has told the client.
xdotool mousemove "$close_x" "$close_y"
wait_for 300 pointer_reported_at "$close_x" "$close_y" ||
  fail "weston did not report the pointer on the close button"
import -window root "$out/before-close.png"
xdotool click 1

if ! timeout 300 tail --pid="$program_pid" -f /dev/null; then
  fail "the program did not end after a click on the close button"
fi
status=0
wait "$program_pid" || status=$?
program_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
own=$(own_stderr "$out/stderr.log")
if [ -n "$own" ]; then
  echo "$own"
  fail "the program wrote to standard error"
fi
echo "closed by the title bar's close button: status 0, standard error empty"
