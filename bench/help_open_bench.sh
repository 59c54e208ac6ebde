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
root=$(realpath "$(dirname "$0")/..")
build=$(realpath "$1")
rounds=$2
program=$build/bin/help_open_bench
contender=$(realpath "${3:-$program}")
export QT_QPA_PLATFORM=offscreen:configfile=$root/tests/support/offscreen_1280x800.json
export LC_ALL=C.UTF-8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

count() {
  valgrind --tool=callgrind --callgrind-out-file="$work/out" --toggle-collect='*helpOpenOnce*' \
    "$1" >/dev/null 2>&1
  sed -n 's/^summary: //p' "$work/out"
}
micros() { "$1" 2>/dev/null | sed -n 's/^help_open_us //p'; }
spread() {
  sort -g | awk '{ v[NR] = $1 } END {
    printf "%.3f (quartiles %.3f to %.3f, range %.3f to %.3f)\n",
      v[int((NR + 1) / 2)], v[int((NR + 3) / 4)], v[int((3 * NR + 3) / 4)], v[1], v[NR] }'
}

echo "machine: $(nproc) cores, load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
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
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "median opening, µs: $(cut -d' ' -f1 "$work/times" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')," \
  "contender's: $(cut -d' ' -f2 "$work/times" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')"
echo "instructions over the contender's: $(spread <"$work/instructions")"
echo "wall time over the contender's:    $(awk '{ print $1 / $2 }' "$work/times" | spread)"
