#!/usr/bin/env bash
# Instructions per call, counted by callgrind, of the engine's ratio text
# against snprintf("%.19Lf") and {fmt}'s "{:.19f}" on the quotients of the
# six runs, and of a whole phi run from 0 and 1 into the table tool's list
# (RowList) against a plain C loop that builds the same table with long
# double and snprintf. Counts do not move with the machine's load.
#   bench/engine_instructions.sh [BUILD_DIR]
set -euo pipefail
bench=${1:-build}/bin/engine_bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# perCall CONTENDER FUNCTION: instructions per call of FUNCTION.
perCall() {
    valgrind --tool=callgrind --callgrind-out-file="$work/out" --toggle-collect="$2" \
        "$bench" --benchmark_filter="^instructionCount/$1/" >"$work/stdout" 2>"$work/log"
    local total calls
    total=$(sed -n 's/^summary: //p' "$work/out")
    calls=$(grep -o 'calls=[0-9.]*' "$work/stdout" | cut -d= -f2)
    echo $((total / calls))
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

engine=$(perCall 0 '*engineRatioTextOnce*')
snprintf=$(perCall 1 '*snprintfRatioTextOnce*')
fmt=$(perCall 2 '*fmtRatioTextOnce*')
echo "ratio text, quotients of the six runs, instructions per call:"
echo "  engine $engine, snprintf $snprintf ($(ratio "$snprintf" "$engine")x), fmt $fmt ($(ratio "$fmt" "$engine")x)"
run=$(perCall 3 '*enginePhiTableOnce*')
loop=$(perCall 4 '*cLoopPhiTableOnce*')
echo "phi run from 0 and 1 (91 rows), instructions per run:"
echo "  RunSequence into RowList $run, C loop $loop: $(ratio "$run" "$loop") of the C loop"
