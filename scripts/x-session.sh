# shellcheck shell=bash
# Sourced by the scripts that drive the real window on a virtual X server
# with a window manager: the tool check, Xvfb, openbox, finding and closing
# the window, and the clean-up.

window_title='חישוב יחסי גדילה דינאמיים'

# Re-runs the calling script inside xvfb-run, once; exits 77 (skipped) when a
# tool is missing.  Usage: enter_x_session "extra tools" "$0" "$@"
enter_x_session() {
  [ "${MORVANE_INSIDE_XVFB:-}" = 1 ] && return 0
  local tool
  for tool in $1 xvfb-run xauth openbox xdotool wmctrl import compare; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIPPED: $tool is not installed (scripts/bootstrap installs it)"
      exit 77
    fi
  done
  shift
  export MORVANE_INSIDE_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$@"
}

# Prints the reason (and what on_failure adds, when the caller defines it).
fail() {
  echo "FAILED: $*"
  if declare -F on_failure >/dev/null; then on_failure; fi
  exit 1
}

stop_x_session() {
  [ -n "${program_pid:-}" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "${openbox_pid:-}" ] && kill "$openbox_pid" 2>/dev/null || true
  rm -rf "$work"
}

# Makes the scratch folder $work and starts openbox.
start_window_manager() {
  work=$(mktemp -d)
  program_pid=
  trap stop_x_session EXIT
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  openbox_pid=$!
  for _ in $(seq 50); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
  wmctrl -m >/dev/null 2>&1 || fail "openbox did not start"
}

# Sets $window to the program's window, found by its title within SECONDS.
find_window() {
  window=$(timeout "$1" xdotool search --sync --onlyvisible --name "^${window_title}\$" | head -n 1) ||
    fail "no window titled $window_title"
  echo "window $window"
}

# How many pixels differ between two screenshots.
changed_pixels() {
  compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1 || true
}

# Asks the window manager to close $window, waits up to SECONDS for the
# program ($program_pid) to end, and sets $close_status to its exit status.
close_window() {
  wmctrl -i -c "$window"
  timeout "$1" tail --pid="$program_pid" -f /dev/null ||
    fail "the program did not end after the close request"
  close_status=0
  wait "$program_pid" || close_status=$?
  program_pid=
}
