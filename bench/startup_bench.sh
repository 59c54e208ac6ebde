#!/usr/bin/env bash
# Start-up to the first paint and peak resident size of Morvane against the
# yardstick program (one QTreeWidget, shown maximized), in alternating runs on
# Qt's xcb platform under Xvfb with openbox (scripts/x-session). A preloaded
# probe ends each process right after its first paint and prints its peak
# RSS; the time is from exec to exit. Prints every run and the medians with their ratios.
# Usage: bench/startup_bench.sh [BUILD_DIR] [RUNS]
set -euo pipefail

build=$(realpath "${1:-build}")
runs=${2:-21}

if [ -z "${MORVANE_X_SESSION:-}" ]; then
  exec "$(dirname "$0")/../scripts/x-session" "$build/x-sessions/startup-bench" -- "$0" "$build" "$runs"
fi

probe=$build/bench/libwindow_first_paint_probe.so
programs=("$build/bin/Morvane" "$build/bin/yardstick")
results=$(mktemp)
# One unmeasured start of each warms the file cache and fontconfig's cache.
for program in "${programs[@]}"; do
  LD_PRELOAD=$probe QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1
done
for run in $(seq "$runs"); do
  for program in "${programs[@]}"; do
    start=$(date +%s%N)
    rss=$(LD_PRELOAD=$probe QT_QPA_PLATFORM=xcb "$program" 2>/dev/null | sed -n 's/^peak_rss_kb //p')
    end=$(date +%s%N)
    echo "$(basename "$program") $(((end - start) / 1000)) $rss" >>"$results"
  done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
for name in Morvane yardstick; do
  eval "${name}_us=$(awk -v n=$name '$1 == n { print $2 }' "$results" | median)"
  eval "${name}_kb=$(awk -v n=$name '$1 == n { print $3 }' "$results" | median)"
done
awk -v mu="$Morvane_us" -v mk="$Morvane_kb" -v yu="$yardstick_us" -v yk="$yardstick_kb" \
  -v runs="$runs" 'BEGIN {
  printf "%-10s %28s %22s\n", "program", "start-up to first paint", "peak RSS"
  printf "%-10s %25.1f ms %19.1f MB   (medians of %d runs)\n", "Morvane", mu / 1000, mk / 1024, runs
  printf "%-10s %25.1f ms %19.1f MB\n", "yardstick", yu / 1000, yk / 1024
  printf "%-10s %27.2fx %21.2fx\n", "ratio", mu / yu, mk / yk
}'
rm -f "$results"
