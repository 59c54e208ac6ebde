#!/usr/bin/env bash
# Instructions counted by callgrind (Qt's offscreen platform) for a run from
# the menu command to the results list's repaint, against the yardstick of a
# bare QTreeWidget with the same view flags batch-filled with the same rows
# (bench/window_run_bench.cpp), and per row for 100 to 6,400 synthetic rows
# through the real list against the bare list. Counts do not move with the
# machine's load.
#   bench/window_instructions.sh [BUILD_DIR]
set -euo pipefail
bench=${1:-build}/bin/window_run_bench
# shellcheck source=bench/callgrind.sh
source "$(dirname "$0")/callgrind.sh"
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8

# count CONTENDER WHAT FUNCTION: instructions per call of FUNCTION.
count() { instructionsPerCall "$bench" "^instructionCount/$1/$2/" "$3"; }
millions() { awk -v a="$1" 'BEGIN { printf "%.2f M", a / 1e6 }'; }

echo "menu command to repaint, instructions per run (real list, yardstick, ratio):"
for what in 1 0; do
    list=$(count 1 "$what" '*windowRunOnce*')
    bare=$(count 0 "$what" '*yardstickRunOnce*')
    name=$([ "$what" = 1 ] && echo "phi" || echo "all six kinds, mean")
    echo "  $name: $(millions "$list"), $(millions "$bare"), $(ratio "$list" "$bare")x"
done
echo "synthetic rows through the real list, batch-filled bare list: instructions per row"
for rows in 100 400 1600 6400; do
    list=$(count 1 "$rows" '*windowRowsOnce*')
    bare=$(count 0 "$rows" '*yardstickRowsOnce*')
    echo "  $rows rows: $((list / rows)), $((bare / rows)), $(ratio "$list" "$bare")x"
done
