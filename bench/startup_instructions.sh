#!/usr/bin/env bash
# Instructions from exec to the first paint, counted by callgrind, for two
# programs in alternating rounds on Qt's xcb platform under Xvfb with openbox
# (scripts/x-session: both see the same locale, HOME, XDG folders and fonts;
# the first-paint probe of startup_bench.sh ends each process). Prints each
# round's counts and ratio, and the median ratio with its range. Where start-up
# time is too noisy to tell a small difference, the count is not.
# Usage: bench/startup_instructions.sh BUILD_DIR ROUNDS PROGRAM CONTENDER
# MORVANE_CONTENDER_PROBE names the probe for a contender built on another Qt
# (the same source built against Qt 5, see docs/benchmarks.md).
set -euo pipefail

build=$(realpath "$1")
rounds=$2
program=$(realpath "$3")
contender=$(realpath "$4")

if [ -z "${MORVANE_X_SESSION:-}" ]; then
  exec "$(dirname "$0")/../scripts/x-session" --need valgrind \
    "$build/x-sessions/startup-instructions" -- "$0" "$build" "$rounds" "$program" "$contender"
fi

out=$MORVANE_X_SESSION/tmp/callgrind.out
probe=$build/bench/libwindow_first_paint_probe.so
contender_probe=${MORVANE_CONTENDER_PROBE:-$probe}
count() {
  LD_PRELOAD=$2 valgrind --tool=callgrind --callgrind-out-file="$out" "$1" >/dev/null 2>&1 || true
  sed -n 's/^summary: //p' "$out"
}
ratios=()
for round in $(seq "$rounds"); do
  a=$(count "$program" "$probe")
  b=$(count "$contender" "$contender_probe")
  ratio=$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.5f", a / b }')
  ratios+=("$ratio")
  echo "round $round: $a / $b = $ratio"
done
printf '%s\n' "${ratios[@]}" | sort -n |
  awk '{ v[NR] = $1 } END { printf "median ratio %.5f (from %.5f to %.5f)\n", v[int((NR + 1) / 2)], v[1], v[NR] }'
