#!/usr/bin/env bash
# Where Morvane's start-up to the first paint differs from the yardstick's, on
# scripts/x-session like bench/startup_bench.sh: one start of each under
# callgrind (whole-process instructions and the inclusive counts of the
# functions that make most of the difference), and one start of each with
# /proc/self/smaps copied at the first paint (resident KB per mapping, Morvane
# minus yardstick, where they differ by 40 KB or more).
# Usage: bench/startup_profile.sh [BUILD_DIR]
set -euo pipefail

build=$(realpath "${1:-build}")
if [ -z "${MORVANE_X_SESSION:-}" ]; then
  exec "$(dirname "$0")/../scripts/x-session" --need "valgrind callgrind_annotate" \
    "$build/x-sessions/startup-profile" -- "$0" "$build"
fi

probe=$build/bench/libwindow_first_paint_probe.so
work=$MORVANE_X_SESSION/tmp
for name in Morvane yardstick; do
  LD_PRELOAD=$probe valgrind --tool=callgrind --callgrind-out-file="$work/$name.callgrind" \
    "$build/bin/$name" >/dev/null 2>&1 || true
  MORVANE_PROBE_SMAPS=$work/$name.smaps LD_PRELOAD=$probe "$build/bin/$name" >/dev/null 2>&1
done

functions='QFontconfigDatabase::(setupFontEngine|fallbacksForFamily|populateFontDatabase)|QWidget::setStyleSheet|QIcon::addFile'
for name in Morvane yardstick; do
  echo "$name: $(sed -n 's/^summary: //p' "$work/$name.callgrind") instructions; inclusive:"
  callgrind_annotate --inclusive=yes "$work/$name.callgrind" 2>/dev/null |
    grep -E "^ *[0-9,]+ \([ 0-9.]+%\) +[^ =]*($functions)\(" | sed 's/ \[.*//; s/^/  /'
done

echo "resident KB per mapping at the first paint: Morvane, yardstick, difference"
rows=$(awk '/^[0-9a-f]+-[0-9a-f]+ / { name = NF >= 6 ? $6 : "[anon]" }
  $1 == "Rss:" { kb[FILENAME == ARGV[1], name] += $2; names[name] }
  END {
    for (n in names) {
      a = kb[1, n] + 0; b = kb[0, n] + 0; ta += a; tb += b
      if (a - b >= 40 || b - a >= 40) printf "%8d %8d %+8d  %s\n", a, b, a - b, n
    }
    printf "%8d %8d %+8d  all mappings\n", ta, tb, ta - tb
  }' "$work/Morvane.smaps" "$work/yardstick.smaps")
grep -v 'all mappings$' <<<"$rows" | sort -k3,3gr
grep 'all mappings$' <<<"$rows"
