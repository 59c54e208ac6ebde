#!/usr/bin/env bash
# Instructions from exec to the first paint, counted by callgrind, for two
# programs in alternating rounds on Qt's xcb platform under Xvfb with openbox
# (the first-paint probe of startup_bench.sh ends each process). Prints each
# round's counts and ratio, and the median ratio. Where start-up time is too
# noisy to tell a small difference, the count is not.
# Usage: bench/startup_instructions.sh BUILD_DIR ROUNDS PROGRAM CONTENDER
set -euo pipefail

build=$(realpath "$1")
rounds=$2
program=$(realpath "$3")
contender=$(realpath "$4")

if [ "${MORVANE_INSIDE_XVFB:-}" != 1 ]; then
  export MORVANE_INSIDE_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$build" "$rounds" "$program" "$contender"
fi

openbox --sm-disable >/dev/null 2>&1 &
openbox_pid=$!
out=$(mktemp)
trap 'kill $openbox_pid 2>/dev/null || true; rm -f "$out"' EXIT
for _ in $(seq 50); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done

count() {
  LD_PRELOAD=$build/bench/libwindow_first_paint_probe.so QT_QPA_PLATFORM=xcb \
    valgrind --tool=callgrind --callgrind-out-file="$out" "$1" >/dev/null 2>&1 || true
  sed -n 's/^summary: //p' "$out"
}
ratios=()
for round in $(seq "$rounds"); do
  a=$(count "$program")
  b=$(count "$contender")
  ratio=$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.5f", a / b }')
  ratios+=("$ratio")
  echo "round $round: $a / $b = $ratio"
done
printf '%s\n' "${ratios[@]}" | sort -n |
  awk '{ v[NR] = $1 } END { printf "median ratio %.5f (from %.5f to %.5f)\n", v[int((NR + 1) / 2)], v[1], v[NR] }'
