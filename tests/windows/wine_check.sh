#!/usr/bin/env bash
# Builds the engine, the table tool and the engine tests for 64-bit Windows
# with MinGW-w64 (cmake/x86_64-w64-mingw32.cmake, tests/cross/project) and
# runs them under Wine, in a Wine prefix of their own in the build folder,
# against the native build:
#   engine-tests  the engine tests pass there;
#   ratio-texts   the ratio texts of seeded random quotients are byte for
#                 byte the native build's;
#   table-output  morvane-table.exe, a process per case with its output
#                 redirected to files, prints byte for byte what the native
#                 tool prints and ends with the same status, for the worked
#                 cases and every kind over seeded random start pairs
#                 (table_case_list.cpp, table_runs.cpp);
#   separators    the separator rules give the native answer for every code
#                 point; the tool takes the Wine user's decimal symbol, from
#                 the regional format (the Unix locale Wine starts in) and
#                 the one the user set (HKCU\Control Panel\International,
#                 sDecimal), under the one-character rule;
#   console       on a console (Wine's console on a terminal) the tool's
#                 Hebrew and separators, and its standard error, show as
#                 themselves;
#   write-errors  a full disk, a closed standard output and a pipe whose
#                 reader has gone end the tool with status 3 and the native
#                 tool's message.
# Headless: no X server, WINEDEBUG=-all. MORVANE_WINDOWS_PAIRS (60) random
# start pairs, MORVANE_WINDOWS_QUOTIENTS (100000), MORVANE_WINDOWS_SEED;
# MORVANE_WINDOWS_JOBS, the build's jobs (every core).
# Exit 77 (skipped) when MinGW-w64 or Wine is missing, or under the sanitizers.
set -euo pipefail

step=$1 source_dir=$2 windows_dir=$3 native_table=$4 native_ratio_texts=$5 native_table_batch=$6
case_list=$7 native_separator_answers=$8 sanitized=${9:-OFF}
triplet=x86_64-w64-mingw32
cxx=$triplet-g++-posix
pairs=${MORVANE_WINDOWS_PAIRS:-60}
quotients=${MORVANE_WINDOWS_QUOTIENTS:-100000}
seed=${MORVANE_WINDOWS_SEED:-20240605}

# shellcheck source=scripts/skip.sh
source "$(dirname "$0")/../../scripts/skip.sh"
# shellcheck source=scripts/wine-path.sh
source "$(dirname "$0")/../../scripts/wine-path.sh"
case $sanitized in
ON | on | TRUE | true | 1)
    skip "sanitizer build: the plain build already runs the same code under Wine" ;;
esac
command -v "$cxx" >/dev/null || missing "$cxx not found (scripts/bootstrap installs g++-mingw-w64-x86-64-posix)"
for tool in wine wineboot wineserver; do
    command -v "$tool" >/dev/null || missing "$tool not found (scripts/bootstrap installs wine and wine64)"
done
for tool in script setarch; do
    command -v "$tool" >/dev/null || missing "$tool not found (util-linux)"
done
[ -f /usr/src/googletest/CMakeLists.txt ] || missing "no GoogleTest sources in /usr/src/googletest (package googletest)"

# One build folder for all steps, built once at a time; Ninja rebuilds only
# what changed since the last run.
build=$windows_dir/build
mkdir -p "$windows_dir"
(
    flock 9
    # A folder configured from elsewhere (the sources moved) starts afresh.
    if [ -f "$build/CMakeCache.txt" ] &&
        ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$source_dir/tests/cross/project" "$build/CMakeCache.txt"; then
        rm -rf "$build"
    fi
    if [ ! -f "$build/CMakeCache.txt" ]; then
        cmake -S "$source_dir/tests/cross/project" -B "$build" -G Ninja -DMORVANE_WERROR=ON \
            -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/$triplet.cmake" >/dev/null
    fi
    cmake --build "$build" --target engine_tests morvane-table ratio_texts table_runs separator_answers \
        -j "${MORVANE_WINDOWS_JOBS:-$(nproc)}" >"$build.log" 2>&1 || { cat "$build.log"; exit 1; }
) 9>"$windows_dir/.build.lock"
bin=$build/bin

# Wine, headless and quiet, with the MinGW runtime DLLs where the compiler
# keeps them, no offer to install Mono or Gecko into a new prefix and no
# menu entries written for its programs.
export WINEPREFIX=$windows_dir/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
WINEPATH="$(dirname "$("$cxx" -print-file-name=libstdc++-6.dll)");$(dirname "$("$cxx" -print-file-name=libwinpthread-1.dll)")"
export WINEPATH
unset DISPLAY WAYLAND_DISPLAY
# Wine's regional format follows the Unix locale it starts in.
export LC_ALL=C.UTF-8
# Wine's programs run with the address layout not randomized. Debian's Wine
# has no preloader, which would keep the loader's heap out of the low 2 GiB
# that a Windows program's layout needs: randomized, the heap starts
# anywhere in the GiB above the loader (0x7d000000), and about once in a few
# thousand starts it covers the shared user data page at 0x7ffe0000. Wine
# then cannot start the program ("failed to map the shared user data:
# c0000018", CreateProcess's ERROR_INTERNAL_ERROR). Unrandomized, the heap
# follows the loader; the setting passes to the programs they start.
wine=(setarch "$(uname -m)" --addr-no-randomize wine)
(
    flock 9
    if [ ! -f "$WINEPREFIX/.made" ]; then
        rm -rf "$WINEPREFIX"
        setarch "$(uname -m)" --addr-no-randomize wineboot --init >/dev/null 2>&1
        wineserver --wait # the registry is on disk
        touch "$WINEPREFIX/.made"
    fi
    # The prefix's server and the session's own programs (services.exe and
    # the like, which the first program starts), started here with no
    # standard streams: started by a step's command, they keep its output
    # open, and ctest waits for the step until they end, 10 s after the
    # last program of any step. (The server's start is an error when one is
    # running already.)
    wineserver --persistent=10 </dev/null >/dev/null 2>&1 || true
    "${wine[@]}" cmd /c exit </dev/null >/dev/null 2>&1
) 9>"$windows_dir/.prefix.lock"
# The separators step changes the user's regional settings: it runs alone.
exec 8>"$windows_dir/.settings.lock"
if [ "$step" = separators ]; then flock -x 8; else flock -s 8; fi

# compare NAME EXPECTED ACTUAL: 0 when the files are the same bytes.
compare() {
    if cmp -s "$2" "$3"; then
        echo "$1: identical"
        return 0
    fi
    echo "$1: DIFFERENT"
    diff "$2" "$3" | head -40
    return 1
}

case $step in
engine-tests)
    "${wine[@]}" "$bin/engine_tests.exe"
    ;;
ratio-texts)
    work=$windows_dir/ratio-texts
    mkdir -p "$work"
    "$native_ratio_texts" "$quotients" "$seed" >"$work/linux"
    "${wine[@]}" "$bin/ratio_texts.exe" "$quotients" "$seed" >"$work/windows"
    compare "$quotients ratio texts (seed $seed)" "$work/linux" "$work/windows"
    ;;
table-output)
    # One batch per core; each batch's cases run one after another.
    work=$windows_dir/table-output
    rm -rf "$work"
    mkdir -p "$work"
    batches=$(nproc)
    "$case_list" "$seed" "$pairs" "$batches" "$work/cases"
    pids=()
    for ((b = 0; b < batches; b++)); do
        "$native_table_batch" <"$work/cases.$b" >"$work/linux.$b" &
        pids+=($!)
        "${wine[@]}" "$bin/table_runs.exe" <"$work/cases.$b" >"$work/windows.$b" &
        pids+=($!)
    done
    status=0
    for pid in "${pids[@]}"; do wait "$pid" || status=1; done
    [ $status = 0 ] || { echo "a batch failed"; exit 1; }
    for ((b = 0; b < batches; b++)); do
        cat "$work/linux.$b" >>"$work/linux"
        cat "$work/windows.$b" >>"$work/windows"
    done
    compare "$(grep -c '^=== ' "$work/linux") runs ($pairs random start pairs, seed $seed, $batches batches)" \
        "$work/linux" "$work/windows"
    ;;
separators)
    work=$windows_dir/separators
    mkdir -p "$work"
    "$native_separator_answers" >"$work/linux"
    "${wine[@]}" "$bin/separator_answers.exe" >"$work/windows"
    status=0
    compare "the separator rules over every code point" "$work/linux" "$work/windows" || status=1

    international='HKCU\Control Panel\International'
    set_symbol() {
        "${wine[@]}" reg add "$international" /v sDecimal /d "$1" /f >/dev/null
    }
    # Whatever happens, the prefix keeps the plain format for the other steps.
    trap 'set_symbol . || true' EXIT
    # follows NAME SEPARATOR [VAR=VALUE]: the tool's output, with the
    # settings as they are now, is the native tool's with SEPARATOR.
    follows() {
        local name=$1 separator=$2
        shift 2
        "$native_table" --decimal-separator="$separator" --csv phi 0 1 >"$work/expected"
        env "$@" "${wine[@]}" "$bin/morvane-table.exe" --csv phi 0 1 >"$work/actual" || true
        compare "$name" "$work/expected" "$work/actual" || status=1
    }
    # The user's own symbol, under the one-character rule: where the native
    # tool refuses it as --decimal-separator, the tool takes ".".
    for symbol in ',' $'\u066B' $'\u05F3' $'\U0001F600' . ab ' ' 5 $'\u0663' $'\u0301' '' '...'; do
        separator=$symbol
        "$native_table" --decimal-separator="$symbol" phi 0 1 >/dev/null 2>&1 || separator=.
        set_symbol "$symbol"
        follows "the user's symbol [$symbol] gives [$separator]" "$separator"
    done
    # The regional format of the locale Wine starts in, which replaces the
    # user's own symbol: German's ",", Hebrew's ".", and back.
    set_symbol $'\u066B'
    follows "the German format" , LC_ALL=de_DE.UTF-8
    follows "the Hebrew format" . LC_ALL=he_IL.UTF-8
    follows "the American format again" . LC_ALL=C.UTF-8
    exit $status
    ;;
console)
    # script(1) gives Wine a terminal, which Wine's console draws on. What
    # shows there, less its control sequences and the blanks (tabs become
    # spaces, long lines wrap), is the native output less its blanks. The
    # separators stay in Unicode's basic plane: Wine's console shows a
    # character beyond it as two U+FFFD.
    work=$windows_dir/console
    mkdir -p "$work"
    status=0
    for args in "--csv --decimal-separator=\u066B phi 0 1" "--decimal-separator=\u05F3 root2 0 1" \
        "root6 \u05D0 1" "--decimal-separator=\u0663 phi 0 1"; do
        printf -v args '%b' "$args"
        read -ra words <<<"$args"
        expected_status=0
        "$native_table" "${words[@]}" >"$work/expected" 2>&1 || expected_status=$?
        printf -v command '%q ' "${wine[@]}" "$bin/morvane-table.exe" "${words[@]}"
        actual_status=0
        script -qec "$command" /dev/null </dev/null >"$work/terminal" || actual_status=$?
        sed 's/\x1b\[[0-9;?]*[A-Za-z]//g' "$work/terminal" | tr -d ' \t\r\n' >"$work/actual"
        tr -d ' \t\r\n' <"$work/expected" >"$work/expected-shown"
        compare "on a console: $args" "$work/expected-shown" "$work/actual" || status=1
        [ "$actual_status" = "$expected_status" ] ||
            { echo "exit status $actual_status, not $expected_status"; status=1; }
    done
    exit $status
    ;;
write-errors)
    work=$windows_dir/write-errors
    mkdir -p "$work"
    fifo=$work/fifo
    rm -f "$fifo"
    mkfifo "$fifo"
    status=0
    # ends TOOL ARGS...: how the tool ends with standard output set up as
    # $where says, its standard error and its status.
    ends() {
        local code=0
        case $where in
        full) "$@" >/dev/full 2>"$work/err" || code=$? ;;
        closed) "$@" >&- 2>"$work/err" || code=$? ;;
        pipe)
            # A pipe with no reader left: opened both ways, then the
            # reading end closed. SIGPIPE ignored, so that the write fails.
            (
                # shellcheck disable=SC2094 # both ends of the one FIFO, on purpose
                exec 3<>"$fifo" 4>"$fifo" 3<&-
                trap '' PIPE
                "$@" >&4 2>"$work/err"
            ) || code=$?
            ;;
        esac
        cat "$work/err"
        echo "exit $code"
    }
    for where in full closed pipe; do
        for args in "phi 0 1" "--csv root6 0 1" "--help" "phi 1 0"; do
            read -ra words <<<"$args"
            ends "$native_table" "${words[@]}" >"$work/expected"
            ends "${wine[@]}" "$bin/morvane-table.exe" "${words[@]}" >"$work/actual"
            compare "standard output $where: $args" "$work/expected" "$work/actual" || status=1
        done
    done
    exit $status
    ;;
*)
    echo "unknown step $step" >&2
    exit 2
    ;;
esac
