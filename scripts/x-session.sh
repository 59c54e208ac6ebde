# shellcheck shell=bash
# Sourced by the scripts that drive the real window inside scripts/x-session
# (which gives them the X server, openbox and a private HOME and TMPDIR):
# finding, watching and closing the window. Every wait polls a condition
# and has a deadline that only bounds a hang.

# shellcheck source=scripts/window-title.sh
source "$(dirname "${BASH_SOURCE[0]}")/window-title.sh"

[ -n "${DISPLAY:-}" ] || { echo "FAILED: no DISPLAY: run this through scripts/x-session"; exit 1; }
work=$(mktemp -d)
program_pid=
# On exit: the program ends and $work goes, then whatever EXIT trap the
# sourcing script had set before (it is kept, not replaced). A script that
# sets its own after sourcing this calls x_session_cleanup from it.
x_session_cleanup() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
x_session_earlier_exit_trap=$(trap -p EXIT)
# `trap -p` prints "trap -- 'COMMAND' EXIT", COMMAND quoted for the shell.
x_session_earlier_exit_trap=${x_session_earlier_exit_trap#trap -- }
x_session_earlier_exit_trap=${x_session_earlier_exit_trap% EXIT}
eval "x_session_earlier_exit_trap=${x_session_earlier_exit_trap:-''}"
trap 'x_session_cleanup; eval "$x_session_earlier_exit_trap"' EXIT

# Prints the reason, whether the program still runs, and what on_failure
# adds when the caller defines it.
fail() {
  echo "FAILED: $*"
  if [ -n "$program_pid" ]; then
    if kill -0 "$program_pid" 2>/dev/null; then
      echo "the program (pid $program_pid) still runs; its windows:"
      xdotool search --pid "$program_pid" 2>/dev/null | while read -r id; do
        echo "  $id $(xdotool getwindowname "$id" 2>/dev/null) $(xprop -id "$id" WM_STATE 2>/dev/null | tail -n 1)"
      done
      import -window root "$MORVANE_X_SESSION/failure.png" 2>/dev/null &&
        echo "screen: $MORVANE_X_SESSION/failure.png"
      if command -v gdb >/dev/null; then
        gdb -p "$program_pid" -batch -ex 'thread apply all bt 12' 2>/dev/null | grep '^#' | head -n 60
      fi
    else
      local status=0
      wait "$program_pid" || status=$?
      echo "the program has ended with status $status"
    fi
  fi
  if declare -F on_failure >/dev/null; then on_failure; fi
  exit 1
}

# Polls CONDITION (a command) every 0.1 s for up to SECONDS; returns 1 then.
# Fails at once when the program ($program_pid, once started) has ended: what
# it did not do by then it never will.
poll() { # SECONDS CONDITION...
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    if [ -n "$program_pid" ] && ! kill -0 "$program_pid" 2>/dev/null; then
      fail "the program ended while waiting for: $*"
    fi
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# Sets $found to a shown window titled TITLE, if there is one.
window_titled() { # TITLE
  found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
  [ -n "$found" ]
}

# Sets $window to the program's window, found by its title within SECONDS.
find_window() {
  poll "$1" window_titled "$window_title" || fail "no window titled $window_title"
  window=$found
  echo "window $window"
}

# Sets $popup to a menu the program has opened (a window of its class other
# than $window, of a menu's height), found within SECONDS, and X, Y, WIDTH
# and HEIGHT to its geometry.
popup_open() {
  local id
  for id in $(xdotool search --onlyvisible --class Morvane 2>/dev/null); do
    [ "$id" = "$window" ] && continue
    eval "$(xdotool getwindowgeometry --shell "$id")"
    [ "$HEIGHT" -gt 60 ] && [ "$HEIGHT" -lt 400 ] && popup=$id && return 0
  done
  return 1
}
find_popup() { # SECONDS
  popup=
  poll "$1" popup_open || fail "no menu opened within $1 s"
  eval "$(xdotool getwindowgeometry --shell "$popup")"
}

# Activates $window and waits until it has the keyboard focus.
activated() {
  timeout 10 xdotool windowactivate --sync "$window" >/dev/null 2>&1
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ]
}
focus_window() { # SECONDS
  poll "$1" activated || fail "the window did not get the focus"
}

# Presses each KEY ("F10", "shift+F10") on the window with the focus, with
# nothing but the modifiers it names: scripts/x-key, which says why the
# function keys do not go through xdotool.
x_session_scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
press_keys() { # KEY...
  "$x_session_scripts/x-key" "$@"
}

# Sets $dialog to the visible window titled TITLE, found within SECONDS,
# once it has the keyboard focus. Keys then go where the focus is, as a
# user's would: keys sent to a window (xdotool --window) outlive it, and the
# release of a Return that closed a dialog reaches the box that follows it.
dialog_focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$dialog" ]; }
# (A search fails outright when a window goes away while it runs, as the
# file dialog does when the box comes: it is asked again until the deadline.)
titled() { dialog=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1) && [ -n "$dialog" ]; }
find_titled() { # SECONDS TITLE
  title=$2
  poll "$1" titled || fail "no window titled $2"
  poll "$1" dialog_focused || fail "the window titled $2 did not get the focus"
}
dialog_gone() { ! xwininfo -id "$dialog" 2>/dev/null | grep -q IsViewable; }

# The program's shown windows and dialogs (no menus, no tooltips), sorted.
program_windows() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null); do
    xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q -e _DIALOG -e _NORMAL && echo "$id"
  done | sort
}

help_title='עזרה' # as app/help/help_window.cpp titles it
# Sets $opened to a window shown since $windows_before, the one titled
# $title if there is one.
opened_window() {
  local id
  opened=
  for id in $(comm -13 <(echo "$windows_before") <(program_windows)); do
    opened=$id
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$title" ] && return 0
  done
  [ -n "$opened" ]
}
# Presses KEYS (xdotool's names: ctrl+s) where the focus is, and sets
# $dialog to the window titled TITLE that they open, as find_titled does.
# F1 follows KEYS, so that keys that open nothing fail at once, not at a
# deadline: a modal dialog takes the keys from the window it opens over, so
# F1 reaches that window, and opens the help there, only when KEYS opened
# no dialog. Any other window that opens fails at once too.
key_opens() { # KEYS TITLE
  local name
  windows_before=$(program_windows)
  title=$2
  press_keys "$1" F1
  poll 300 opened_window || fail "$1 opened no window within 300 s (nor did the F1 after it)"
  name=$(xdotool getwindowname "$opened" 2>/dev/null || true)
  [ "$name" != "$help_title" ] || fail "$1 opened no dialog: the F1 pressed after it opened the help"
  [ "$name" = "$2" ] || fail "$1 opened the window \"$name\", not \"$2\""
  dialog=$opened
  poll 300 dialog_focused || fail "the window titled $2 did not get the focus"
}

# Types NAME into the focused file dialog's name field (its text selected
# first) and presses Return. (Give a NAME without "s" after Ctrl+S: under
# load the first "s" typed after it was lost now and then, inside the key
# simulation or Qt's auto-repeat guess.)
type_name_and_return() { # NAME
  wait_until_settled 300 "$work/dialog.png"
  xdotool key ctrl+a
  xdotool type --delay 20 "$1"
  wait_until_settled 300 "$work/typed.png"
  xdotool key Return
}

# How many pixels differ between two screenshots.
changed_pixels() {
  compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1 || true
}

# Takes screenshots into FILE until it differs from REFERENCE in more than
# PIXELS pixels, within SECONDS.
screen_differs() { # REFERENCE FILE PIXELS
  import -window root "$2" 2>/dev/null || return 1
  local changed
  changed=$(changed_pixels "$1" "$2")
  [ "${changed%%.*}" -gt "$3" ] 2>/dev/null
}
wait_for_change() { # SECONDS REFERENCE FILE PIXELS
  poll "$1" screen_differs "$2" "$3" "$4" ||
    fail "the screen did not change by more than $4 pixels within $1 s (last: $(changed_pixels "$2" "$3"))"
}

# Takes screenshots into FILE until two in a row are the same, within SECONDS:
# the program has painted what it had to.
screen_settled() { # FILE
  import -window root "$work/settle.png" 2>/dev/null || return 1
  local changed=
  [ -f "$1" ] && changed=$(changed_pixels "$1" "$work/settle.png")
  mv "$work/settle.png" "$1"
  [ "$changed" = 0 ]
}
wait_until_settled() { # SECONDS FILE
  rm -f "$2"
  poll "$1" screen_settled "$2" || fail "the screen kept changing for $1 s"
}

# Waits up to SECONDS until $window shows more than a few colours (its
# first paint is done: an unpainted window is one colour), then until the
# screen settles; FILE is the screenshot then.
window_painted() {
  import -window "$window" "$work/window.png" 2>/dev/null || return 1
  [ "$(identify -format %k "$work/window.png" 2>/dev/null)" -gt 16 ] 2>/dev/null
}
wait_until_painted() { # SECONDS FILE
  poll "$1" window_painted || fail "the window was not painted within $1 s"
  wait_until_settled "$1" "$2"
}

# Starts COMMAND [ARGUMENT...] (the program, perhaps behind env) in the
# background as $program_pid, finds its window, focuses it and waits for its
# first paint: $work/before.png is the screen then. The program's standard
# error goes to the file $program_stderr names, when the caller sets it.
start_window() {
  if [ -n "${program_stderr:-}" ]; then
    "$@" 2>"$program_stderr" &
  else
    "$@" &
  fi
  program_pid=$!
  find_window 300
  focus_window 300
  wait_until_painted 300 "$work/before.png"
}

# Opened maximized by the window manager.
maximized() {
  state=$(xprop -id "$window" _NET_WM_STATE)
  [[ $state == *MAXIMIZED_VERT* && $state == *MAXIMIZED_HORZ* ]]
}

# The menus by keyboard, from the painted window ($work/before.png, see
# wait_until_painted): F10 opens the first menu ("פעולות", rightmost), Left
# the next one to its left ("מצע איברים"). Each key waits for the screen to
# show the last one's effect.
open_sequence_menu() {
  press_keys F10
  wait_for_change 300 "$work/before.png" "$work/menu.png" 100
  xdotool key --window "$window" Left
  wait_for_change 300 "$work/menu.png" "$work/next-menu.png" 100
}
# ... and Return runs its first item, root 2; FILE is the screen once the
# list has filled.
run_root2_from_menu() { # FILE
  open_sequence_menu
  xdotool key --window "$window" Return
  wait_for_change 300 "$work/before.png" "$1" 20000
  wait_until_settled 300 "$1"
}

# Waits up to SECONDS for the program ($program_pid) to end after WHAT, and
# sets $close_status to its exit status.
# shellcheck disable=SC2034 # close_status is read by the caller
program_ends() { # SECONDS WHAT
  timeout "$1" tail --pid="$program_pid" -f /dev/null || fail "the program did not end after $2"
  close_status=0
  wait "$program_pid" || close_status=$?
  program_pid=
}
# Asks the window manager to close $window, waits up to SECONDS for the
# program to end, and sets $close_status to its exit status.
close_window() {
  wmctrl -i -c "$window"
  program_ends "$1" "the close request"
}
