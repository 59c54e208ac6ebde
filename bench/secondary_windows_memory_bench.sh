#!/usr/bin/env bash
# The memory the chart and the help hold after they are closed
# (bench/secondary_windows_memory_bench.cpp), on Qt's offscreen platform with
# one 1280 x 800 screen, against a contender (the same program of another
# build), in alternating starts: per start, what each close leaves over the
# resident set before the first opening (raw, and after malloc_trim), and the
# openings' times. Prints each start, the medians, and the load.
# Usage: bench/secondary_windows_memory_bench.sh BUILD_DIR ROUNDS [CONTENDER]
set -euo pipefail
# shellcheck source=bench/offscreen_pair.sh
source "$(dirname "$0")/offscreen_pair.sh" secondary_windows_memory_bench "$@"

# One start: "left1 trimmed1 left2 trimmed2 chart1 help1 chart2 help2", in kB and µs.
start() {
  "$1" 2>/dev/null | awk '
    /^rss_before_kb/ { before = $2 }
    /rss_closed_kb/ { left[$2 + 0] = $4 - before; trimmed[$2 + 0] = $6 - before }
    /chart_open_us/ { chart[$2 + 0] = $4; help[$2 + 0] = $6 }
    END { print left[1], trimmed[1], left[2], trimmed[2], chart[1], help[1], chart[2], help[2] }'
}

echo "columns: kB left after the 1st close, trimmed; after the 2nd, trimmed;" \
  "µs chart 1st opening, help 1st; chart 2nd, help 2nd"
: >"$work/program"
: >"$work/contender"
for round in $(seq "$rounds"); do
  if ((round % 2)); then start "$program" >>"$work/program"; start "$contender" >>"$work/contender"
  else start "$contender" >>"$work/contender"; start "$program" >>"$work/program"; fi
  echo "round $round: $(tail -1 "$work/program") / $(tail -1 "$work/contender")"
done
echo "load average after: $(loadAverage)"
for who in program contender; do
  medians=""
  for column in 1 2 3 4 5 6 7 8; do
    medians="$medians $(cut -d' ' -f$column "$work/$who" | median)"
  done
  echo "median, $who:$medians"
done
