#!/usr/bin/env bash
# Starts the program on the X server of scripts/x-session, finds its window
# by title, runs a sequence through the menu by keyboard, keeps a screenshot
# and closes the window: the program must exit with status 0.
# Usage: scripts/x-session DIR -- xvfb_window_test.sh PROGRAM SCREENSHOT
set -euo pipefail
# shellcheck source=scripts/x-session.sh
source "$(dirname "$0")/../../scripts/x-session.sh"

program=$1
screenshot=$2

start_window "$program"
poll 300 maximized || fail "not maximized: $state"

run_root2_from_menu "$screenshot"
echo "screenshot $screenshot"
echo "pixels changed by the run: $(changed_pixels "$work/before.png" "$screenshot")"

close_window 300
[ "$close_status" -eq 0 ] || fail "exit status $close_status"
echo "closed with exit status 0"
