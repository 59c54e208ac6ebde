#!/usr/bin/env bash
# Instructions per call, counted by callgrind, of the engine's ratio text
# against snprintf("%.19Lf") and {fmt}'s "{:.19f}" on the quotients of the
# six runs, and of a whole phi run from 0 and 1 into the table tool's list
# (RowList) against a plain C loop that builds the same table with long
# double and snprintf. Counts do not move with the machine's load.
#   bench/engine_instructions.sh [BUILD_DIR]
set -euo pipefail
bench=${1:-build}/bin/engine_bench
# shellcheck source=bench/callgrind.sh
source "$(dirname "$0")/callgrind.sh"

# perCall CONTENDER FUNCTION: instructions per call of FUNCTION.
perCall() { instructionsPerCall "$bench" "^instructionCount/$1/" "$2"; }

engine=$(perCall 0 '*engineRatioTextOnce*')
snprintf=$(perCall 1 '*snprintfRatioTextOnce*')
fmt=$(perCall 2 '*fmtRatioTextOnce*')
echo "ratio text, quotients of the six runs, instructions per call:"
echo "  engine $engine, snprintf $snprintf ($(ratio "$snprintf" "$engine")x), fmt $fmt ($(ratio "$fmt" "$engine")x)"
run=$(perCall 3 '*enginePhiTableOnce*')
loop=$(perCall 4 '*cLoopPhiTableOnce*')
echo "phi run from 0 and 1 (91 rows), instructions per run:"
echo "  RunSequence into RowList $run, C loop $loop: $(ratio "$run" "$loop") of the C loop"
