#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The words that name the kinds agree with the engine's kinds table
# (tests/cross/kind_names.cpp prints its names): the tool's list of kinds in
# its man page, the README's synopsis and the manual; a row for each kind in
# the window's man page; and how many kinds there are, in the README, the
# manual, both man pages' descriptions, debian/control and the help. A kind
# added to the table, or one taken out, fails here until the words follow.
# Usage: kind_words_check.sh SOURCE_DIR KIND_NAMES
set -euo pipefail
source_dir=$1
mapfile -t kinds < <("$2")
count=${#kinds[@]}
[ "$count" -gt 0 ] || { echo "no kinds from $2" >&2; exit 1; }

english=(no one two three four five six seven eight nine ten eleven twelve)
# The Hebrew number as it stands before a definite noun ("ששת הרצפים").
hebrew=("" "" "שני" "שלושת" "ארבעת" "חמשת" "ששת" "שבעת" "שמונת" "תשעת" "עשרת")
[ "$count" -lt ${#hebrew[@]} ] || { echo "no number words for $count kinds here" >&2; exit 1; }

status=0
problem() {
  echo "$1" >&2
  status=1
}
# A file's text as one line: a sentence may wrap anywhere.
joined() { tr '\n' ' ' <"$source_dir/$1" | tr -s ' '; }

# list OPEN CLOSE: the kinds' names, each between OPEN and CLOSE, ", "
# between them and " or " before the last.
list() {
  local i text=""
  for ((i = 0; i < count; i++)); do
    if ((i > 0)); then
      if ((i == count - 1)); then text+=" or "; else text+=", "; fi
    fi
    text+="$1${kinds[i]}$2"
  done
  printf '%s' "$text"
}
# shellcheck disable=SC2016 # the backticks are Markdown's
for file_and_sentence in \
  "man/morvane-table.1.scd|_KIND_ is $(list '*' '*')." \
  "README.md|KIND is $(list '`' '`');" \
  "docs/manual.md|KIND is $(list '`' '`')."; do
  file=${file_and_sentence%%|*} sentence=${file_and_sentence#*|}
  joined "$file" | grep -qF -- "$sentence" || problem "$file: no \"$sentence\""
done

# The window's man page: a table row of each kind's name for the tool.
for kind in "${kinds[@]}"; do
  grep -qxF ":  $kind" "$source_dir/man/Morvane.1.scd" || problem "man/Morvane.1.scd: no row for $kind"
done
rows=$(grep -cxE ':  (phi|root[0-9]+)' "$source_dir/man/Morvane.1.scd" || true)
[ "$rows" = "$count" ] || problem "man/Morvane.1.scd: $rows kinds' rows, the table has $count"

# How many kinds there are, in words.
for file_and_phrase in \
  "README.md|${english[count]} second-order recurrences" \
  "man/Morvane.1.scd|${english[count]} second-order recurrences" \
  "debian/control|${english[count]} second-order recurrences" \
  "docs/manual.md|the ${english[count]} kinds" \
  "app/help/help.html|${hebrew[count]} הרצפים"; do
  file=${file_and_phrase%%|*} phrase=${file_and_phrase#*|}
  joined "$file" | grep -qF -- "$phrase" || problem "$file: no \"$phrase\" ($count kinds)"
done
if [ "$status" = 0 ]; then
  echo "the words name the table's $count kinds: ${kinds[*]}"
fi
exit "$status"
