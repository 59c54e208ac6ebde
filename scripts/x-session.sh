# shellcheck shell=bash
# Sourced by the scripts that drive the real window inside scripts/x-session
# (which gives them the X server, openbox and a private HOME and TMPDIR):
# finding, watching and closing the window. Every wait polls a condition
# and has a deadline that only bounds a hang. Windows are found by their
# class and kind, and a dialog as the window a key opened, never by their
# titles: those are the catalogue's words, which a test may check.

# The class of the program's windows (WM_CLASS; under Wine, the program
# file's name): set it before sourcing to drive another build.
program_class=${program_class:-Morvane}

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

# The program's shown windows of a kind, its first window type (NORMAL: the
# main window; DIALOG: its dialogs, the help and the chart, which name
# NORMAL second), sorted; both kinds without KIND. Menus and tooltips are
# neither.
program_windows() { # [KIND]
  local id
  for id in $(xdotool search --onlyvisible --class "$program_class" 2>/dev/null); do
    xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null |
      grep -q -E "= _NET_WM_WINDOW_TYPE_(${1:-DIALOG|NORMAL})(,|\$)" && echo "$id"
  done | sort
}

# Sets $found to the program's main window, once it is shown.
main_window_shown() {
  found=$(program_windows NORMAL | head -n 1)
  [ -n "$found" ]
}

# Sets $window to the program's main window, found within SECONDS.
find_window() {
  poll "$1" main_window_shown || fail "no window of class $program_class shown"
  window=$found
  echo "window $window"
}

# Sets $popup to a menu the program has opened (a window of its class other
# than $window, of a menu's height), found within SECONDS, and X, Y, WIDTH
# and HEIGHT to its geometry.
popup_open() {
  local id
  for id in $(xdotool search --onlyvisible --class "$program_class" 2>/dev/null); do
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

# The program's windows now, so that a window opened after it is found
# (find_opened, key_opens).
note_windows() { windows_before=$(program_windows); }
# Sets $opened to a window shown since note_windows.
opened_window() {
  opened=$(comm -13 <(echo "$windows_before") <(program_windows) | tail -n 1)
  [ -n "$opened" ]
}
# Sets $dialog to the window opened since note_windows, found within
# SECONDS, once it has the keyboard focus; fails unless it is titled TITLE,
# when given. Keys then go where the focus is, as a user's would: keys sent
# to a window (xdotool --window) outlive it, and the release of a Return
# that closed a dialog reaches the box that follows it.
dialog_focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$dialog" ]; }
find_opened() { # SECONDS [TITLE]
  local name
  poll "$1" opened_window || fail "no window opened within $1 s${2:+ (expected: $2)}"
  dialog=$opened
  if [ -n "${2:-}" ]; then
    name=$(xdotool getwindowname "$dialog" 2>/dev/null || true)
    [ "$name" = "$2" ] || fail "the window \"$name\" opened, not \"$2\""
  fi
  poll "$1" dialog_focused || fail "the window opened (${2:-$dialog}) did not get the focus"
}
dialog_gone() { ! xwininfo -id "$dialog" 2>/dev/null | grep -q IsViewable; }

# Presses KEYS (xdotool's names: ctrl+s) where the focus is, and sets
# $dialog to the window they open, titled TITLE, as find_opened does.
# F1 follows KEYS, so that keys that open nothing fail at once, not at a
# deadline: a modal dialog takes the keys from the window it opens over, so
# F1 reaches that window, and opens the help there, only when KEYS opened
# no dialog.
key_opens() { # KEYS TITLE
  note_windows
  press_keys "$1" F1
  poll 300 opened_window || fail "$1 opened no window within 300 s (nor did the F1 after it)"
  local name
  name=$(xdotool getwindowname "$opened" 2>/dev/null || true)
  [ "$name" = "$2" ] ||
    fail "$1 opened the window \"$name\", not \"$2\" (the F1 pressed after it opens the help when $1 opens nothing)"
  find_opened 300 "$2"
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
