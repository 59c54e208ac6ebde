#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into their own folder and runs one
# of them for a bounded time (10 s; MORVANE_FUZZ_SECONDS) from the committed
# seed corpus, which already holds the coverage a long run found. The corpus it
# grows stays in the build folder for the next run.
# Exit 77 (skipped) when clang's fuzzer runtime is missing or under the
# sanitizer build.
set -euo pipefail

fuzzer=$1 source_dir=$(realpath "$2") fuzz_dir=$(realpath -m "$3") sanitized=${4:-OFF}
seconds=${MORVANE_FUZZ_SECONDS:-10} # 0: until stopped

# shellcheck source=scripts/skip.sh
source "$(dirname "$0")/../../scripts/skip.sh"
case $sanitized in
ON | on | TRUE | true | 1)
    skip "sanitizer build: the plain build already fuzzes the same code under ASan + UBSan" ;;
esac
# The clang version scripts/bootstrap installs, unless MORVANE_FUZZ_CXX names one.
if [ -z "${MORVANE_FUZZ_CXX:-}" ]; then
    version=$("$source_dir/scripts/tool-version" clang) ||
        missing "no clang for the fuzzers (scripts/bootstrap test installs it)"
fi
clangxx=${MORVANE_FUZZ_CXX:-clang++-$version}
command -v "$clangxx" >/dev/null || missing "$clangxx not found (scripts/bootstrap test installs clang-$version)"

mkdir -p "$fuzz_dir"
# The runtime is where the release keeps it (Ubuntu 24.04's clang under
# lib/linux/, not in the folder -print-runtime-dir names): clang finds it
# when a fuzzer links.
probe=$fuzz_dir/runtime-probe-$fuzzer
printf '%s\n' '#include <cstddef>' '#include <cstdint>' \
    'extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }' >"$probe.cpp"
if ! "$clangxx" -fsanitize=fuzzer,address,undefined "$probe.cpp" -o "$probe" 2>"$probe.log"; then
    missing "$clangxx links no fuzzer: $(grep -m 1 -E "cannot find|error" "$probe.log") (scripts/bootstrap test installs libclang-rt-${version:-N}-dev)"
fi
(
    flock 9
    # A folder configured with another clang (a newer one installed since)
    # starts again.
    if ! grep -qx "CMAKE_CXX_COMPILER:[A-Z]*=$(command -v "$clangxx")" "$fuzz_dir/CMakeCache.txt" 2>/dev/null; then
        rm -rf "$fuzz_dir/CMakeCache.txt" "$fuzz_dir/CMakeFiles"
    fi
    if [ ! -f "$fuzz_dir/CMakeCache.txt" ]; then
        cmake -S "$source_dir/tests/fuzz/project" -B "$fuzz_dir" -G Ninja \
            -DCMAKE_CXX_COMPILER="$(command -v "$clangxx")" >/dev/null
    fi
    cmake --build "$fuzz_dir" -j "$(nproc)" >"$fuzz_dir/build.log" 2>&1 ||
        { cat "$fuzz_dir/build.log"; exit 1; }
) 9>"$fuzz_dir/.lock"

corpus=$fuzz_dir/corpus/$fuzzer
mkdir -p "$corpus" "$fuzz_dir/crashes"
cd "$fuzz_dir/crashes"
# shellcheck disable=SC2086 # MORVANE_FUZZ_FLAGS holds several options
exec "$fuzz_dir/bin/${fuzzer}_fuzzer" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -print_final_stats=1 ${MORVANE_FUZZ_FLAGS:-} "$corpus" "$source_dir/tests/fuzz/corpus/$fuzzer"
