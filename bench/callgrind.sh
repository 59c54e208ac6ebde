# shellcheck shell=bash
# Sourced by the instruction-count scripts of bench/.
# instructionsPerCall PROGRAM FILTER FUNCTION: the instructions per call of
# FUNCTION (callgrind, --toggle-collect) when the Google Benchmark PROGRAM
# runs the benchmarks that FILTER selects; the benchmark prints calls=N.
callgrind_work=$(mktemp -d)
trap 'rm -rf "$callgrind_work"' EXIT

instructionsPerCall() {
    valgrind --tool=callgrind --callgrind-out-file="$callgrind_work/out" --toggle-collect="$3" \
        "$1" --benchmark_filter="$2" >"$callgrind_work/stdout" 2>"$callgrind_work/log"
    local total calls
    total=$(sed -n 's/^summary: //p' "$callgrind_work/out")
    calls=$(grep -o 'calls=[0-9.]*' "$callgrind_work/stdout" | cut -d= -f2)
    echo $((total / calls))
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
