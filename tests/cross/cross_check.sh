#!/usr/bin/env bash
# Builds the engine, the table tool and the tests of both for another CPU
# and runs them there (under qemu-user), against the native x86-64 build:
#   engine-tests  the engine tests pass there;
#   cli-tests     the table tool's tests pass there, running the tool built
#                 for that CPU;
#   ratio-texts   the ratio texts of seeded random quotients are byte for
#                 byte the native build's;
#   table-output  the table tool prints byte for byte what the native build
#                 prints, for every kind of the engine's table over seeded
#                 random start pairs
#                 (run in batches: see table_batch.cpp).
# The CPUs are those where the numbers could differ:
#   aarch64  64-bit ARM, whose long double is not the x87 80-bit format;
#   armhf    32-bit ARM: no 128-bit integers, 32-bit size_t;
#   s390x    big-endian;
#   i386     32-bit x86 (the code of g++ -m32), natively where the kernel
#            runs 32-bit programs, else under qemu-i386.
# The case counts: MORVANE_CROSS_QUOTIENTS and MORVANE_CROSS_PAIRS (10^6
# and 300 are the full ones, aarch64's defaults; the other CPUs default to
# fewer, for the time of a CI run).
# Exit 77 (skipped) when the cross tools are missing or under the sanitizers.
set -euo pipefail

cpu=$1 step=$2 source_dir=$3 cross_dir=$4 native_table=$5 native_ratio_texts=$6 native_table_batch=$7
native_kind_names=$8 sanitized=${9:-OFF}
case $cpu in
aarch64) triplet=aarch64-linux-gnu qemu=qemu-aarch64 quotients=1000000 pairs=300 ;;
armhf) triplet=arm-linux-gnueabihf qemu=qemu-arm quotients=100000 pairs=60 ;;
s390x) triplet=s390x-linux-gnu qemu=qemu-s390x quotients=100000 pairs=60 ;;
i386) triplet=i686-linux-gnu qemu=qemu-i386 quotients=100000 pairs=60 ;;
*) echo "unknown CPU $cpu" >&2; exit 2 ;;
esac
sysroot=/usr/$triplet
quotients=${MORVANE_CROSS_QUOTIENTS:-$quotients}
pairs=${MORVANE_CROSS_PAIRS:-$pairs}
seed=${MORVANE_CROSS_SEED:-20240605}

# shellcheck source=scripts/skip.sh
source "$(dirname "$0")/../../scripts/skip.sh"
case $sanitized in
ON | on | TRUE | true | 1)
    skip "sanitizer build: the plain build already runs the same code under $cpu" ;;
esac
for tool in "$triplet-g++" "$qemu"; do
    command -v "$tool" >/dev/null || missing "$tool not found (scripts/bootstrap installs g++-$triplet and qemu-user)"
done
[ -d "$sysroot/lib" ] || missing "no $cpu sysroot in $sysroot"
[ -f /usr/src/googletest/CMakeLists.txt ] || missing "no GoogleTest sources in /usr/src/googletest (package googletest)"

# Both steps share one cross build folder; build it once at a time. Ninja
# rebuilds only what changed since the last run.
mkdir -p "$cross_dir"
(
    flock 9
    # A folder configured from elsewhere (the sources moved) starts afresh.
    if [ -f "$cross_dir/CMakeCache.txt" ] &&
        ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$source_dir/tests/cross/project" "$cross_dir/CMakeCache.txt"; then
        find "$cross_dir" -mindepth 1 -maxdepth 1 ! -name .lock -exec rm -rf {} +
    fi
    if [ ! -f "$cross_dir/CMakeCache.txt" ]; then
        cmake -S "$source_dir/tests/cross/project" -B "$cross_dir" -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/$triplet.cmake" >/dev/null
    fi
    cmake --build "$cross_dir" --target engine_tests table_tool_tests morvane-table ratio_texts table_batch -j "$(nproc)" >"$cross_dir/build.log" 2>&1 ||
        { cat "$cross_dir/build.log"; exit 1; }
) 9>"$cross_dir/.lock"

runner=("$(command -v "$qemu")" -L "$sysroot")
emulate() {
    "${runner[@]}" "$@"
}
# 32-bit x86 runs natively when the kernel takes 32-bit programs: the
# sysroot's loader then starts the program itself. Under qemu-i386 (7.2) a
# forked process hangs, so there the table cases run one process each
# instead of in table_batch's forked children.
forks=yes
if [ "$cpu" = i386 ]; then
    if "$sysroot/lib/ld-linux.so.2" --library-path "$sysroot/lib" "$cross_dir/bin/ratio_texts" 0 2>/dev/null; then
        runner=("$sysroot/lib/ld-linux.so.2" --library-path "$sysroot/lib")
    else
        forks=no
    fi
fi

case $step in
engine-tests | cli-tests)
    if [ "$cpu" = s390x ]; then
        # The machine's compiled locales are little-endian, which a
        # big-endian C library cannot read: the locales the tests name are
        # compiled big-endian into the cross folder.
        locales=$cross_dir/locales
        mkdir -p "$locales"
        (
            flock 9
            for name in C.UTF-8 de_DE.UTF-8 de_DE es_PE.UTF-8 ar_EG.UTF-8 fa_IR.UTF-8 ps_AF.UTF-8; do
                [ -d "$locales/$name" ] && continue
                charmap=UTF-8
                [ "$name" = "${name%.UTF-8}" ] && charmap=ISO-8859-1
                localedef --big-endian -i "${name%.UTF-8}" -f "$charmap" "$locales/$name" ||
                    [ -f "$locales/$name/LC_NUMERIC" ] # warnings alone end with status 1
            done
        ) 9>"$cross_dir/.lock"
        export LOCPATH=$locales
        # Also for a tool started with an environment of its own.
        runner+=(-E "LOCPATH=$locales")
    fi
    if [ "$step" = engine-tests ]; then
        emulate "$cross_dir/bin/engine_tests"
        exit
    fi
    [ "$forks" = yes ] || skip "qemu-i386 hangs in a forked process, and the table tool's tests start the tool in one"
    # The tests start the tool through the emulator (or the loader) too.
    MORVANE_CROSS_RUNNER="${runner[*]}" emulate "$cross_dir/bin/table_tool_tests"
    exit ;;
ratio-texts)
    "$native_ratio_texts" "$quotients" "$seed" >"$cross_dir/ratio-texts.x86_64"
    emulate "$cross_dir/bin/ratio_texts" "$quotients" "$seed" >"$cross_dir/ratio-texts.$cpu"
    if cmp "$cross_dir/ratio-texts.x86_64" "$cross_dir/ratio-texts.$cpu"; then
        echo "$quotients ratio texts (seed $seed): identical"
        exit 0
    fi
    diff "$cross_dir/ratio-texts.x86_64" "$cross_dir/ratio-texts.$cpu" | head -20
    exit 1 ;;
esac
[ "$step" = table-output ] || { echo "unknown step $step" >&2; exit 2; }

# Start texts: mostly values that run long, with every accepted form and a
# share of texts that fail, so that all three ways out of a run are compared.
RANDOM=$seed
# shellcheck disable=SC2016 # '$' starts a hexadecimal start text
edges=(2147483647 -2147483648 '$80000000' '$FFFFFFFF' '-$FFFFFFFF' 0 -0 1 -1 2147483648 '$100000000')
bad=('' ' ' '12 ' '1e3' '1.5' '0x' '- 5' $'\t5' 'abc' '٣' $'\xff1' '+')
next_text() { # sets text
    case $((RANDOM % 16)) in
    0 | 1 | 2 | 3) text=$((RANDOM % 40)) ;;
    4) text=-$((RANDOM % 40)) ;;
    5 | 6) text=$((RANDOM << 16 | RANDOM << 1 | RANDOM & 1)) ;;
    7) text=$((RANDOM % 100000)) ;;
    8) text=$((-(RANDOM << 16 | RANDOM))) ;;
    9) printf -v text '$%X' $((RANDOM << 15 | RANDOM)) ;;
    10) printf -v text -- '-0x%x' $((RANDOM % 4096)) ;;
    11) printf -v text 'X%08x' $((RANDOM << 15 | RANDOM)) ;;
    12) printf -v text '  +%06d' $((RANDOM % 1000)) ;;
    13) text=${edges[RANDOM % ${#edges[@]}]} ;;
    14) text=${bad[RANDOM % ${#bad[@]}]} ;;
    *) text=$((RANDOM % 1000)) ;;
    esac
}
# The kinds of the engine's table (kind_names.cpp). The native tool must take
# each by its name: a kind it refused would compare as the same refusal on
# both sides, and so never be compared at all.
kind_list=$("$native_kind_names")
mapfile -t kinds <<<"$kind_list"
[ -n "$kind_list" ] || { echo "no kinds from $native_kind_names" >&2; exit 1; }
for kind in "${kinds[@]}"; do
    status=0
    "$native_table" "$kind" 0 1 >/dev/null 2>&1 || status=$?
    [ "$status" != 2 ] || { echo "the table tool refuses the kind '$kind' of the engine's table" >&2; exit 1; }
done
# shellcheck disable=SC2054 # the comma is a separator the tool is given
separators=('' --decimal-separator=, --decimal-separator=٫ --decimal-separator=. --csv)
firsts=() seconds=() options=()
for ((i = 0; i < pairs; i++)); do
    next_text
    firsts+=("$text")
    next_text
    seconds+=("$text")
    options+=("${separators[RANDOM % ${#separators[@]}]}")
done

# The cases, split into one batch per core, each batch run by table_batch
# (the tool's main called once per case: one start of the emulator per
# batch). The native tool also runs every case as a process of its own, which
# shows that the batch prints exactly what the tool prints.
work=$cross_dir/table-output
rm -rf "$work"
mkdir -p "$work"
workers=$(nproc)
cases=$((pairs * ${#kinds[@]}))
per_batch=$(((cases + workers - 1) / workers))
n=0
for ((i = 0; i < pairs; i++)); do
    for kind in "${kinds[@]}"; do
        args=(${options[i]:+"${options[i]}"} "$kind" "${firsts[i]}" "${seconds[i]}")
        printf '%s\0' "${#args[@]}" "${args[@]}" >>"$work/cases.$((n / per_batch))"
        n=$((n + 1))
    done
done

run_tool() { # BATCH BUILD TOOL...: every case of the batch as a process of the tool
    local n=0 i kind status batch=$1 build=$2
    local -a args
    shift 2
    for ((i = 0; i < pairs; i++)); do
        for kind in "${kinds[@]}"; do
            n=$((n + 1))
            [ $(((n - 1) / per_batch)) = "$batch" ] || continue
            args=(${options[i]:+"${options[i]}"} "$kind" "${firsts[i]}" "${seconds[i]}")
            printf '==='
            printf ' [%s]' "${args[@]}"
            printf '\n'
            status=0
            "$@" "${args[@]}" 2>"$work/$build.err.$batch" || status=$?
            printf -- '--- stderr\n'
            cat "$work/$build.err.$batch"
            printf -- '--- exit %d\n' "$status"
        done
    done >"$work/$build.tool.$batch"
}
export LC_ALL=C
for batch in "$work"/cases.*; do
    b=${batch##*.}
    run_tool "$b" x86_64 "$native_table" &
    "$native_table_batch" <"$batch" >"$work/x86_64.$b" &
    if [ "$forks" = yes ]; then
        emulate "$cross_dir/bin/table_batch" <"$batch" >"$work/$cpu.$b" &
    else
        run_tool "$b" "$cpu" emulate "$cross_dir/bin/morvane-table" &
    fi
done
wait
status=0
for b in $(seq 0 $((workers - 1))); do
    [ -f "$work/cases.$b" ] || continue
    cat "$work/x86_64.tool.$b" >>"$work/x86_64.tool"
    cat "$work/x86_64.$b" >>"$work/x86_64.batch"
    if [ "$forks" = yes ]; then
        cat "$work/$cpu.$b" >>"$work/$cpu.batch"
    else
        cat "$work/$cpu.tool.$b" >>"$work/$cpu.batch"
    fi
done
for build in x86_64.batch "$cpu.batch"; do
    if ! cmp "$work/x86_64.tool" "$work/$build"; then
        diff "$work/x86_64.tool" "$work/$build" | head -40
        status=1
    fi
done
lines=$(wc -l <"$work/x86_64.tool")
echo "compared $cases runs ($pairs start pairs, seed $seed, $workers emulated batches), $lines lines: $([ $status = 0 ] && echo identical || echo DIFFERENT)"
exit $status
