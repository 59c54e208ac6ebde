#!/usr/bin/env bash
# The engine's ratio text and whole run in two builds, paired: each round
# runs the paired benchmarks (ratioTextPaired, fullRunPaired) once in each
# build, the order alternating between rounds, and takes the ratio of the
# engine's median times (AFTER over BEFORE). Prints the median ratio and its
# quartiles over the rounds, per benchmark; below 1 the second build is faster.
#   bench/engine_before_after.sh BEFORE_BUILD_DIR AFTER_BUILD_DIR [ROUNDS]
set -euo pipefail
before=$1/bin/engine_bench after=$2/bin/engine_bench rounds=${3:-15}

# engineTimes BENCH: "NAME ENGINE_NS" per paired benchmark (one process per
# benchmark: their CSV columns differ).
engineTimes() {
    local filter
    for filter in ratioTextPaired fullRunPaired; do
        "$1" --benchmark_filter="$filter" --benchmark_format=csv 2>/dev/null |
            awk -F, '/^name,/ { for (i = 1; i <= NF; ++i) { gsub(/"/, "", $i); header[i] = $i } columns = NF; next }
                     /^"/ { name = $1; gsub(/"/, "", name); sub(/\/iterations:1/, "", name)
                            # a label with commas shifts the counters, which come last
                            for (i = 1; i <= columns; ++i) if (header[i] == "engine_ns") print name, $(i + NF - columns) }'
    done
}

results=$(mktemp)
trap 'rm -f "$results"' EXIT
for ((r = 0; r < rounds; r++)); do
    if ((r % 2 == 0)); then
        b=$(engineTimes "$before") a=$(engineTimes "$after")
    else
        a=$(engineTimes "$after") b=$(engineTimes "$before")
    fi
    paste -d' ' <(echo "$b") <(echo "$a") | awk '{ print $1, $2, $4, $4 / $2 }' >>"$results"
done
echo "after/before, engine time, $rounds rounds (median, quartiles; before and after medians in ns):"
awk '{ print $1 }' "$results" | sort -u | while read -r name; do
    awk -v n="$name" '$1 == n { print $4 }' "$results" | sort -g | awk -v n="$name" '
        { x[NR] = $1 + 0 } END { printf "  %-20s %.3f (%.3f to %.3f)", n, x[int((NR + 1) / 2)], x[int((NR + 3) / 4)], x[int((3 * NR + 1) / 4)] }'
    awk -v n="$name" '$1 == n { print $2 }' "$results" | sort -g | awk '{ x[NR] = $1 + 0 } END { printf "  before %.1f", x[int((NR + 1) / 2)] }'
    awk -v n="$name" '$1 == n { print $3 }' "$results" | sort -g | awk '{ x[NR] = $1 + 0 } END { printf "  after %.1f\n", x[int((NR + 1) / 2)] }'
done
