#!/usr/bin/env bash
# What a screen reader meets in the real program on X11 (scripts/x-session,
# inside dbus-run-session for a private accessibility bus): after a run chosen
# from the menu through AT-SPI, the rows read back as morvane-table prints
# them; the names and roles of the window, menu bar, fields and list; the
# list's row count; three columns whose headers stand where they are drawn;
# F10, Left, Right and Escape keep the focus in the menu bar; Ctrl+H erases
# in a start field as Backspace does; un-maximized, the client area below the
# themed menu bar is 1265 x 761; Ctrl+G opens the chart, and the focus events
# read its header, legend and points as the keys move over them; F1 opens the
# help, whose headings and links (those of its source HELP_HTML) a screen
# reader lists, Tab takes the focus from link to link and Enter or a screen
# reader's press follows one (see tests/support/atspi_run.py); the program
# ends with status 0 and nothing on standard error.
# Usage: scripts/x-session DIR -- dbus-run-session -- xvfb_atspi_test.sh PROGRAM TABLE_TOOL HELP_HTML
set -euo pipefail
# shellcheck source=scripts/x-session.sh
source "$(dirname "$0")/../../scripts/x-session.sh"
# shellcheck source=scripts/skip.sh
source "$(dirname "$0")/../../scripts/skip.sh"
# shellcheck source=scripts/own-stderr.sh
source "$(dirname "$0")/../../scripts/own-stderr.sh"

program=$1
table_tool=$2
help_html=$3

/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
  missing "the AT-SPI bindings for Python are not installed (scripts/bootstrap test installs python3-pyatspi)"
# The accessibility bus is up before the program looks for it.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
  >/dev/null || fail "the accessibility bus did not start"

program_stderr=$work/stderr.log
start_window env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program"

"$table_tool" root2 0 1 >"$work/expected"
"$table_tool" --convergence root2 0 1 >"$work/convergence"
/usr/bin/python3 "$(dirname "$0")/../support/atspi_run.py" --window --keyboard --restore \
  --chart="$work/convergence" --help="$help_html" 'שורש 2 (פל)' "$work/expected" ||
  fail "the checks through the accessibility bus"

close_window 300
[ "$close_status" -eq 0 ] || fail "exit status $close_status"
own=$(own_stderr "$work/stderr.log")
if [ -n "$own" ]; then
  echo "$own"
  fail "the program wrote to standard error"
fi
echo "closed with exit status 0, standard error empty"
