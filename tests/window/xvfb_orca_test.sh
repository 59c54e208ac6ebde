#!/usr/bin/env bash
# Orca, as Debian ships it, on the real program on X11 (scripts/x-session,
# inside dbus-run-session for a private accessibility bus): Orca runs with
# its debug log, and tests/support/orca_walk.py walks the list, the chart and
# the help with the keys and checks what Orca sends to speech. Orca gets a
# preferences folder of its own whose customizations write the log line by
# line and give it no synthesizer (speech-dispatcher has no sound device here
# and would hold Orca up): what it sends to speech is logged all the same.
# The program ends with status 0 and nothing on standard error.
# Usage: scripts/x-session DIR -- dbus-run-session -- xvfb_orca_test.sh PROGRAM TABLE_TOOL
set -euo pipefail
# shellcheck source=scripts/x-session.sh
source "$(dirname "$0")/../../scripts/x-session.sh"
# shellcheck source=scripts/skip.sh
source "$(dirname "$0")/../../scripts/skip.sh"
# shellcheck source=scripts/own-stderr.sh
source "$(dirname "$0")/../../scripts/own-stderr.sh"

program=$1
table_tool=$2

command -v orca >/dev/null ||
  missing "Orca is not installed (scripts/bootstrap test installs orca)"
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
  >/dev/null || fail "the accessibility bus did not start"

orca_log=$MORVANE_X_SESSION/orca-debug.log
prefs=$work/orca
mkdir -p "$prefs"
cat >"$prefs/orca-customizations.py" <<'EOF'
import orca.debug
import orca.speech
orca.debug.debugFile.reconfigure(line_buffering=True)
orca.speech.init = lambda: None
EOF
rm -f "$orca_log"
# Orca runs once per user on the whole machine: it refuses to start beside
# another Orca of this user (and --replace would end that one).
others=$(pgrep -u "$(id -u)" -x orca || true)
[ -z "$others" ] || fail "another Orca of this user runs (pid $others): Orca would not start"
# (No dconf here: Orca keeps the settings it changes in memory.)
GSETTINGS_BACKEND=memory orca --debug-file "$orca_log" -u "$prefs" >"$work/orca.out" 2>&1 &
orca_pid=$!
# Orca ends, and is waited for: the next Orca must not find it running.
stop_orca() {
  [ -n "$orca_pid" ] || return 0
  kill "$orca_pid" 2>/dev/null || true
  timeout 60 tail --pid="$orca_pid" -f /dev/null || kill -KILL "$orca_pid" 2>/dev/null || true
  orca_pid=
}
on_failure() {
  stop_orca
  echo "--- Orca's output"
  cat "$work/orca.out"
  echo "--- Orca's speech (the whole log: $orca_log)"
  grep 'SPEECH OUTPUT' "$orca_log" | tail -n 40 || true
}
# Ready once it has started the registry (Orca 43 of Debian 12 and 46 of
# Ubuntu 24.04 log it) or said it is on, which it does after its listeners
# are in place (Orca 48 of Debian 13 logs no registry line).
orca_ready() {
  kill -0 "$orca_pid" 2>/dev/null || fail "Orca ended as it started"
  grep -q -e 'ORCA: Starting ATSPI registry' -e "SPEECH OUTPUT: 'Screen reader on.'" "$orca_log" 2>/dev/null
}
poll 300 orca_ready || fail "Orca did not start"

program_stderr=$work/stderr.log
start_window "$program"
"$table_tool" root2 0 1 >"$work/rows"
run_root2_from_menu "$work/run.png"
/usr/bin/python3 "$(dirname "$0")/../support/orca_walk.py" "$orca_log" "$work/rows" ||
  fail "what Orca said"

# The program ends first: a key event it still forwards to Orca (a release)
# would go unanswered, and Qt would say so on standard error.
close_window 300
stop_orca
[ "$close_status" -eq 0 ] || fail "exit status $close_status"
# Qt's AT-SPI adaptor gives a screen reader a short while to answer each key
# event, then hands the key to the window itself and says so, and again when
# the late answer comes: under load Orca answers late. Orca 48 also asks
# for an event (Window:Destroy) that Qt 6.8's adaptor does not know, and Qt
# says so; Orca 51 asks a text and a component to scroll themselves into
# view, which Qt 6.11's adaptor does only in part or not at all, and says so.
# The program has no part in those exchanges; these lines of Qt's are left
# out.
grep -v -e '^QSpiApplication::keyEventError  "org.freedesktop.DBus.Error.NoReply" ' \
  -e '^QSpiApplication::notifyKeyboardListenerCallback with no queued key called$' \
  -e '^qt\.accessibility\.atspi: Subscription string not handled: "Window:Destroy:"$' \
  -e "^qt\.accessibility\.atspi: AtSpiAdaptor::ScrollSubstringTo doesn'take take scroll type into account\.$" \
  -e '^qt\.accessibility\.atspi: AtSpiAdaptor::componentInterface does not implement "ScrollTo" "/org/a11y/atspi/accessible/[0-9]*"$' \
  "$work/stderr.log" >"$work/stderr-own.log" || true
own=$(own_stderr "$work/stderr-own.log")
if [ -n "$own" ]; then
  echo "$own"
  fail "the program wrote to standard error"
fi
echo "closed with exit status 0, standard error empty"
