#!/usr/bin/env bash
# The help's first opening (bench/help_open_bench.cpp) on Qt's offscreen
# platform with one 1280 x 800 screen, against a contender (the same program
# of another build): in alternating rounds, the instructions that callgrind
# counts in the opening (which do not move with the machine's load), then
# the wall time of the opening in alternating starts. Prints each round, the
# median of the per-round ratios (program over contender) with quartiles and
# range, and the load.
# Usage: bench/help_open_bench.sh BUILD_DIR ROUNDS [CONTENDER]
set -euo pipefail
# shellcheck source=bench/offscreen_pair.sh
source "$(dirname "$0")/offscreen_pair.sh" help_open_bench "$@"

count() { callgrindSummary "$1" '*helpOpenOnce*'; }
micros() { "$1" 2>/dev/null | sed -n 's/^help_open_us //p'; }
spread() {
  sort -g | awk '{ v[NR] = $1 } END {
    printf "%.3f (quartiles %.3f to %.3f, range %.3f to %.3f)\n",
      v[int((NR + 1) / 2)], v[int((NR + 3) / 4)], v[int((3 * NR + 3) / 4)], v[1], v[NR] }'
}

echo "help size: $("$program" 2>/dev/null | sed -n 's/^help_size //p')," \
  "contender's: $("$contender" 2>/dev/null | sed -n 's/^help_size //p')"
: >"$work/instructions"
for round in $(seq "$rounds"); do
  if ((round % 2)); then a=$(count "$program"); b=$(count "$contender")
  else b=$(count "$contender"); a=$(count "$program"); fi
  echo "instructions, round $round: $a / $b"
  awk -v a="$a" -v b="$b" 'BEGIN { print a / b }' >>"$work/instructions"
done
: >"$work/times"
for round in $(seq $((rounds * 4))); do
  if ((round % 2)); then a=$(micros "$program"); b=$(micros "$contender")
  else b=$(micros "$contender"); a=$(micros "$program"); fi
  echo "$a $b" >>"$work/times"
done
echo "load average after: $(loadAverage)"
echo "median opening, µs: $(cut -d' ' -f1 "$work/times" | median)," \
  "contender's: $(cut -d' ' -f2 "$work/times" | median)"
echo "instructions over the contender's: $(spread <"$work/instructions")"
echo "wall time over the contender's:    $(awk '{ print $1 / $2 }' "$work/times" | spread)"
