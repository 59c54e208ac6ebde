#!/usr/bin/env bash
# Start-up to the first paint and peak resident size of Morvane against the
# yardstick program (one QTreeWidget, shown maximized), paired: each round
# starts both, the order swapping every round, on Qt's xcb platform under Xvfb
# with openbox (scripts/x-session: both see the same locale, HOME, XDG folders
# and fonts). A preloaded probe ends each process right after its first paint
# and prints its clock, its CPU time and its peak RSS. The wall time is from
# bash's clock just before the exec (read without a fork) to the probe's.
# Prints every round, the medians, the median of the per-round ratios with
# quartiles and range, and the machine's load before and after.
# Usage: bench/startup_bench.sh [BUILD_DIR] [ROUNDS] [CONTENDER [LABEL]]
# CONTENDER replaces the yardstick, for example an earlier build of Morvane;
# MORVANE_CONTENDER_PROBE names its probe if it is built on another Qt.
set -euo pipefail

build=$(realpath "${1:-build}")
rounds=${2:-21}
contender=$(realpath "${3:-$build/bin/yardstick}")
label=${4:-yardstick}

if [ -z "${MORVANE_X_SESSION:-}" ]; then
  exec "$(dirname "$0")/../scripts/x-session" "$build/x-sessions/startup-bench" -- \
    "$0" "$build" "$rounds" "$contender" "$label"
fi

probe=$build/bench/libwindow_first_paint_probe.so
programs=("$build/bin/Morvane" "$contender")
probes=("$probe" "${MORVANE_CONTENDER_PROBE:-$probe}")
out=$MORVANE_X_SESSION/tmp/probe.out
results=$MORVANE_X_SESSION/tmp/results
: >"$results"

# One start of a program: prints its wall and CPU microseconds to the first
# paint and its peak RSS in KB.
start() {
  local begin=${EPOCHREALTIME/./}
  LD_PRELOAD=$2 "$1" >"$out" 2>/dev/null
  awk -v begin="$begin" '
    $1 == "first_paint_us" { wall = $2 - begin } $1 == "cpu_us" { cpu = $2 } $1 == "peak_rss_kb" { rss = $2 }
    END { if (wall == "" || cpu == "" || rss == "") exit 1; print wall, cpu, rss }' "$out"
}

echo "machine: $(nproc) cores, $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -1)"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
# One unmeasured start of each warms the file cache and fontconfig's cache.
for i in 0 1; do start "${programs[$i]}" "${probes[$i]}" >/dev/null; done
echo "round: wall ms, CPU ms, peak RSS MB of Morvane | the same of $label"
for round in $(seq "$rounds"); do
  # Odd rounds start Morvane first, even rounds the contender.
  first=$((round % 2 ? 0 : 1))
  for i in $first $((1 - first)); do
    measured[i]=$(start "${programs[$i]}" "${probes[$i]}")
  done
  echo "$round ${measured[0]} ${measured[1]}" >>"$results"
  awk -v r="$round" -v m="${measured[0]} ${measured[1]}" 'BEGIN { split(m, v, " ")
    printf "%3d: %7.1f %7.1f %5.1f | %7.1f %7.1f %5.1f\n", r,
      v[1] / 1000, v[2] / 1000, v[3] / 1024, v[4] / 1000, v[5] / 1000, v[6] / 1024 }'
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

# Median, quartiles and range of one column of numbers.
spread() {
  sort -g | awk '{ v[NR] = $1 } END {
    printf "%.3f (quartiles %.3f to %.3f, range %.3f to %.3f)",
      v[int((NR + 1) / 2)], v[int((NR + 3) / 4)], v[int((3 * NR + 3) / 4)], v[1], v[NR] }'
}
median() { sort -g | awk '{ v[NR] = $1 } END { printf "%.1f", v[int((NR + 1) / 2)] }'; }
# Columns of the results: round, then wall, CPU, RSS of Morvane, then of the contender.
column() { awk -v c="$1" -v d="$2" '{ print $c / d }' "$results" | median; }
echo
echo "medians of $rounds rounds (wall ms, CPU ms, peak RSS MB):"
echo "  Morvane:  $(column 2 1000) $(column 3 1000) $(column 4 1024)"
echo "  $label: $(column 5 1000) $(column 6 1000) $(column 7 1024)"
echo "Morvane over $label, median of the per-round ratios:"
echo "  wall time to the first paint: $(awk '{ print $2 / $5 }' "$results" | spread)"
echo "  CPU time to the first paint:  $(awk '{ print $3 / $6 }' "$results" | spread)"
echo "  peak RSS:                     $(awk '{ print $4 / $7 }' "$results" | spread)"
