#!/usr/bin/env bash
# Saving and printing in the real program on the X server of scripts/x-session:
# - the file dialog opens in the Documents folder; under a file-size limit of
#   1 KiB with SIGXFSZ ignored, Ctrl+S, a name typed into it and Return leave
#   no file and show the save-failure box, which names the file and the
#   system's reason;
# - without the limit the same save is byte for byte morvane-table --csv;
# - Ctrl+P then Return in the print dialog writes the PDF, offered in the
#   folder just saved into, whose text holds the run's rows;
# - the program leaves no settings file behind.
# Usage: scripts/x-session DIR -- xvfb_saves_test.sh PROGRAM TABLE_TOOL SCREENSHOT_FOLDER
set -euo pipefail
# shellcheck source=scripts/x-session.sh
source "$(dirname "$0")/../../scripts/x-session.sh"

program=$1
table_tool=$2
shots=$3
# The folder the dialogs open in: nothing in it for the dialog's completer
# to offer while a name is typed (a pop-up that opens mid-typing can swallow
# a key).
saved=$HOME/Documents
mkdir -p "$shots" "$saved"
csv=$saved/table.csv
pdf=$saved/morvane-root2-0-1.pdf
box_title=$(basename "$program")
"$table_tool" --csv root2 0 1 >"$work/expected.csv"
find "$HOME" -type f | sort >"$work/home-before"

# Starts the program (through COMMAND..., e.g. a limit), runs root 2 from
# the menu and clicks a row, so that the list has the keyboard focus (its
# keys act only there).
start_and_run() {
  start_window "$@" "$program"
  run_root2_from_menu "$work/run.png"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove $((X + WIDTH / 2)) $((Y + 300)) click 1
  wait_for_change 300 "$work/run.png" "$work/clicked.png" 100
  wait_until_settled 300 "$work/clicked.png"
}

# Types NAME into the CSV save dialog and presses Return; the dialog adds
# ".csv".
# (After Ctrl+S: note_windows before it.)
save_as() { # NAME
  find_opened 300 'שמירת התוצאות כ־CSV'
  note_windows
  type_name_and_return "$1"
}

# A 1 KiB file-size limit (ulimit -f counts KiB), SIGXFSZ ignored: the
# write fails with EFBIG after the file was opened.
limited() { bash -c 'ulimit -f 1; trap "" XFSZ; exec "$@"' limited "$@"; }

start_and_run limited
note_windows
xdotool key ctrl+s
save_as table
find_opened 300 "$box_title"
wait_until_settled 300 "$shots/save-failure-box.png"
echo "the save-failure box is shown: $shots/save-failure-box.png"
ls -A "$saved" >"$work/left"
[ ! -s "$work/left" ] || fail "the failed save left files: $(cat "$work/left")"
xdotool key Return
poll 300 dialog_gone || fail "the box did not close"
close_window 300
[ "$close_status" -eq 0 ] || fail "exit status $close_status after the failed save"

start_and_run
note_windows
xdotool key ctrl+s
save_as table
written() { [ -s "$csv" ]; }
poll 300 written || fail "no CSV written"
cmp "$csv" "$work/expected.csv" || fail "the CSV is not morvane-table --csv root2 0 1"
echo "the CSV is byte for byte morvane-table --csv root2 0 1"

# Ctrl+P from the first start field (Tab from the list): Return prints to
# the PDF offered in the folder just saved into.
focus_window 300
xdotool key Tab
note_windows
xdotool key ctrl+p
find_opened 300 'הדפסה'
wait_until_settled 300 "$shots/print-dialog.png"
xdotool key Return
printed() { [ -s "$pdf" ]; }
poll 300 printed || fail "no PDF at $pdf"
pdftotext -layout "$pdf" "$work/printed.txt"
while IFS=$'\t' read -r ratio term formula; do
  if ! grep -qF -- "$term" "$work/printed.txt" || ! grep -qF -- "$ratio" "$work/printed.txt"; then
    fail "the PDF lacks the row $ratio $term $formula"
  fi
done < <("$table_tool" root2 0 1)
echo "the PDF holds the run's $("$table_tool" root2 0 1 | wc -l) rows"

close_window 300
[ "$close_status" -eq 0 ] || fail "exit status $close_status"
find "$HOME" -type f | sort >"$work/home-after"
new_files=$(comm -13 "$work/home-before" "$work/home-after" | grep -v -e '/\.cache/' -e "^$saved/" || true)
[ -z "$new_files" ] || fail "the program left files in its home: $new_files"
echo "no settings file left in the home folder"
