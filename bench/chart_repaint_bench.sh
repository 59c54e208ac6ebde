#!/usr/bin/env bash
# The chart's repaints (bench/chart_repaint_bench.cpp) on Qt's offscreen
# platform with one 1280 x 800 screen, against a contender (the same program
# of another build): in alternating rounds, the instructions that callgrind
# counts in a full repaint (new data) and in a cursor move, per call (which
# do not move with the machine's load), then the median wall times of each.
# Prints each round, the medians, and the load.
# Usage: bench/chart_repaint_bench.sh BUILD_DIR ROUNDS [CONTENDER]
set -euo pipefail
# shellcheck source=bench/offscreen_pair.sh
source "$(dirname "$0")/offscreen_pair.sh" chart_repaint_bench "$@"

# count PROGRAM FUNCTION: the instructions per call of FUNCTION.
count() {
  local total calls
  total=$(callgrindSummary "$1" "*$2*")
  calls=$(sed -n 's/^calls //p' "$work/stdout")
  echo $((total / calls))
}

echo "chart size: $("$program" 2>/dev/null | sed -n 's/^chart_size //p')"
: >"$work/counts"
for round in $(seq "$rounds"); do
  for step in fullRepaintOnce cursorMoveOnce; do
    if ((round % 2)); then a=$(count "$program" $step); b=$(count "$contender" $step)
    else b=$(count "$contender" $step); a=$(count "$program" $step); fi
    echo "round $round, $step instructions: $a / $b"
    echo "$step $a $b" >>"$work/counts"
  done
done
: >"$work/times"
for round in $(seq $((rounds * 2))); do
  if ((round % 2)); then a=$("$program" 2>/dev/null); b=$("$contender" 2>/dev/null)
  else b=$("$contender" 2>/dev/null); a=$("$program" 2>/dev/null); fi
  echo "$(sed -n 's/^full_repaint_us //p' <<<"$a") $(sed -n 's/^cursor_move_us //p' <<<"$a")" \
    "$(sed -n 's/^full_repaint_us //p' <<<"$b") $(sed -n 's/^cursor_move_us //p' <<<"$b")" \
    >>"$work/times"
done
echo "load average after: $(loadAverage)"
for step in fullRepaintOnce cursorMoveOnce; do
  echo "median $step instructions: $(awk -v s=$step '$1 == s { print $2 }' "$work/counts" | median)," \
    "contender's: $(awk -v s=$step '$1 == s { print $3 }' "$work/counts" | median)"
done
echo "median full repaint, µs: $(cut -d' ' -f1 "$work/times" | median)," \
  "contender's: $(cut -d' ' -f3 "$work/times" | median)"
echo "median cursor move, µs: $(cut -d' ' -f2 "$work/times" | median)," \
  "contender's: $(cut -d' ' -f4 "$work/times" | median)"
