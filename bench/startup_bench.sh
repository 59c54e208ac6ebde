#!/usr/bin/env bash
# Start-up to the first paint and peak resident size of Morvane against the
# yardstick program (one QTreeWidget, shown maximized), in alternating runs on
# Qt's xcb platform under Xvfb with openbox (scripts/x-session). A preloaded
# probe ends each process right after its first paint and prints its peak
# RSS; the time is from exec to exit. Prints every run and the medians with their ratios.
# Usage: bench/startup_bench.sh [BUILD_DIR] [RUNS] [CONTENDER [LABEL]]
# CONTENDER replaces the yardstick, for example an earlier build of Morvane.
set -euo pipefail

build=$(realpath "${1:-build}")
runs=${2:-21}
contender=$(realpath "${3:-$build/bin/yardstick}")
label=${4:-yardstick}

if [ -z "${MORVANE_X_SESSION:-}" ]; then
  exec "$(dirname "$0")/../scripts/x-session" "$build/x-sessions/startup-bench" -- \
    "$0" "$build" "$runs" "$contender" "$label"
fi

probe=$build/bench/libwindow_first_paint_probe.so
programs=("$build/bin/Morvane" "$contender")
labels=(Morvane "$label")
results=$(mktemp)
# One unmeasured start of each warms the file cache and fontconfig's cache.
for program in "${programs[@]}"; do
  LD_PRELOAD=$probe QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1
done
for _ in $(seq "$runs"); do
  for i in 0 1; do
    start=$(date +%s%N)
    rss=$(LD_PRELOAD=$probe QT_QPA_PLATFORM=xcb "${programs[$i]}" 2>/dev/null | sed -n 's/^peak_rss_kb //p')
    end=$(date +%s%N)
    echo "${labels[$i]} $(((end - start) / 1000)) $rss" >>"$results"
  done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
Morvane_us=$(awk '$1 == "Morvane" { print $2 }' "$results" | median)
Morvane_kb=$(awk '$1 == "Morvane" { print $3 }' "$results" | median)
yardstick_us=$(awk -v n="$label" '$1 == n { print $2 }' "$results" | median)
yardstick_kb=$(awk -v n="$label" '$1 == n { print $3 }' "$results" | median)
awk -v mu="$Morvane_us" -v mk="$Morvane_kb" -v yu="$yardstick_us" -v yk="$yardstick_kb" \
  -v runs="$runs" -v label="$label" 'BEGIN {
  printf "%-10s %28s %22s\n", "program", "start-up to first paint", "peak RSS"
  printf "%-10s %25.1f ms %19.1f MB   (medians of %d runs)\n", "Morvane", mu / 1000, mk / 1024, runs
  printf "%-10s %25.1f ms %19.1f MB\n", label, yu / 1000, yk / 1024
  printf "%-10s %27.2fx %21.2fx\n", "ratio", mu / yu, mk / yk
}'
# Paired: the ratio of each round's two runs, median and quartiles.
quartiles() { sort -n | awk '{ v[NR] = $1 } END {
  printf "%.3fx (quartiles %.3f to %.3f)", v[int((NR + 1) / 2)], v[int((NR + 3) / 4)], v[int((3 * NR + 3) / 4)] }'; }
time_ratios=$(awk 'NR % 2 { t = $2; next } { print t / $2 }' "$results" | quartiles)
rss_ratios=$(awk 'NR % 2 { r = $3; next } { print r / $3 }' "$results" | quartiles)
echo "per-round ratio, start-up: $time_ratios"
echo "per-round ratio, peak RSS: $rss_ratios"
rm -f "$results"
