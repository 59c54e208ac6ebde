#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The words that name the kinds agree with the engine's kinds table
# (tests/cross/kind_names.cpp prints its names): the tool's list of kinds in
# its man page, the README's synopsis and the manual; a row for each kind in
# the tables of the window's man page, the README and the manual; and how
# many kinds and limits there are, in the README, the manual, the window's
# man page, debian/control, the AppStream metadata and the help. A kind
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
# says FILE TEXT: the file holds the text, its lines joined (a sentence may
# wrap anywhere).
says() {
  tr '\n' ' ' <"$source_dir/$1" | tr -s ' ' | grep -qF -- "$2" || problem "$1: no \"$2\""
}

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
says man/morvane-table.1.scd "_KIND_ is $(list '*' '*')."
# shellcheck disable=SC2016 # the backticks are Markdown's
says README.md "KIND is $(list '`' '`');"
# shellcheck disable=SC2016
says docs/manual.md "KIND is $(list '`' '`')."

# The window's man page: a table row of each kind's name for the tool.
for kind in "${kinds[@]}"; do
  grep -qxF ":  $kind" "$source_dir/man/Morvane.1.scd" || problem "man/Morvane.1.scd: no row for $kind"
done
# Its one table's rows start with "|  ".
rows=$(grep -c '^|  ' "$source_dir/man/Morvane.1.scd" || true)
[ "$rows" = "$count" ] || problem "man/Morvane.1.scd: $rows kinds' rows, the table has $count"

# The kinds' tables of the README and the manual: a row a kind.
for file in README.md docs/manual.md; do
  rows=$(grep -cE '^ *\| "' "$source_dir/$file" || true)
  [ "$rows" = "$count" ] || problem "$file: $rows kinds' rows, the table has $count"
done

# How many kinds there are, in words, and the limits the ratios settle toward.
for file in README.md man/Morvane.1.scd debian/control; do
  says "$file" "${english[count]} second-order recurrences"
  limits=$(tr '\n' ' ' <"$source_dir/$file" | tr -s ' ' | grep -oP 'settles toward \K.*?(?=\. Every )' || true)
  items=$(awk -F', ' '{ print NF }' <<<"${limits/ or /, }")
  [ "${items:-0}" = "$count" ] || problem "$file: ${items:-no} limits the ratio settles toward, the table has $count"
done
for file in README.md debian/control; do
  says "$file" "(Fibonacci, Pell and ${english[count - 2]} others)"
done
says docs/manual.md "the ${english[count]} kinds"
number=${english[count]}
says packaging/org.morvane.Morvane.metainfo.xml.in "${number^} sequence kinds"
says app/help/help.html "${hebrew[count]} הרצפים"
if [ "$status" = 0 ]; then
  echo "the words name the table's $count kinds: ${kinds[*]}"
fi
exit "$status"
