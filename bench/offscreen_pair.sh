# shellcheck shell=bash
# Sourced by the benchmarks of bench/ that run a program of this build
# against a contender (the same program of another build) on Qt's offscreen
# platform with one 1280 x 800 screen:
#   source "$(dirname "$0")/offscreen_pair.sh" PROGRAM "$@"
# where the script's own arguments are BUILD_DIR ROUNDS [CONTENDER]. Sets
# build, rounds, program ($build/bin/PROGRAM), contender (the program itself
# by default) and work, a scratch folder removed on exit; prints the machine
# and the load before.
root=$(realpath "$(dirname "${BASH_SOURCE[0]}")/..")
build=$(realpath "$2")
# shellcheck disable=SC2034 # for the sourcing script
rounds=$3 program=$build/bin/$1 contender=$(realpath "${4:-$build/bin/$1}")
export QT_QPA_PLATFORM=offscreen:configfile=$root/tests/support/offscreen_1280x800.json
export LC_ALL=C.UTF-8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# callgrindSummary PROGRAM FUNCTION: the instructions callgrind counts in
# FUNCTION (a pattern) in one start of PROGRAM, whose output is left in
# $work/stdout.
callgrindSummary() {
  valgrind --tool=callgrind --callgrind-out-file="$work/out" --toggle-collect="$2" \
    "$1" >"$work/stdout" 2>/dev/null
  sed -n 's/^summary: //p' "$work/out"
}
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
loadAverage() { cut -d' ' -f1-3 /proc/loadavg; }

echo "machine: $(nproc) cores, load average before: $(loadAverage)"
