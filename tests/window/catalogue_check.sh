#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program's catalogue is whole and in step with the sources:
# - lupdate, run over app/ into a copy of app/common/i18n/morvane_he.ts,
#   changes nothing: no text of the sources is missing from it, none of it
#   has vanished from the sources;
# - every entry has its translation (none unfinished, vanished or obsolete);
# - no string literal in app/'s C++ holds a Hebrew letter: every word the
#   user reads comes from the catalogue (comments may quote them).
# Usage: catalogue_check.sh LUPDATE SOURCE_DIR
set -euo pipefail
lupdate=$1
cd "$2"
catalogue=app/common/i18n/morvane_he.ts
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

cp "$catalogue" "$work/updated.ts"
"$lupdate" -silent -locations none -extensions cpp,h app -ts "$work/updated.ts"
if ! diff -u "$catalogue" "$work/updated.ts" >"$work/diff"; then
  echo "FAILED: $catalogue is not in step with the sources (lupdate would change it):"
  cat "$work/diff"
  failed=1
fi

if grep -n -E 'type="(unfinished|vanished|obsolete)"' "$catalogue"; then
  echo "FAILED: $catalogue has entries without a finished translation (above)"
  failed=1
fi

# The C++ of app/ with its comments blanked, searched for a Hebrew letter
# (U+0590 to U+05FF) inside a string literal.
# shellcheck disable=SC2016 # Perl's variables, not the shell's
hebrew_literals='
  s{/\*.*?\*/}{}g;
  if ($in_comment) { if (s{^.*?\*/}{}) { $in_comment = 0 } else { next } }
  $in_comment = 1 if s{/\*.*$}{};
  s{//.*$}{};
  print "$ARGV:$.: $_" if /"[^"]*\p{Hebrew}[^"]*"/;
} continue {
  if (eof) { close ARGV; $in_comment = 0 }
'
# (find, not git: a source package has no repository.)
literals=$(find app -type f \( -name '*.cpp' -o -name '*.h' \) | sort |
  xargs perl -CSD -ne "$hebrew_literals")
if [ -n "$literals" ]; then
  echo "FAILED: Hebrew in the sources' string literals, not in the catalogue:"
  echo "$literals"
  failed=1
fi

[ "$failed" -eq 0 ] || exit 1
echo "the catalogue holds every text of the sources, each translated; no Hebrew literal in app/"
