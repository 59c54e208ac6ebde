#!/usr/bin/env bash
# The Windows programs' resources, read from the built files (icoutils'
# wrestool): each carries the manifest (asInvoker without UI access, common
# controls 6, per-monitor DPI awareness v2, the UTF-8 code page, Windows 10
# and 11) and the version information 1.0.0.0 with its names; the window
# carries the main icon at 16 to 256 pixels.
# Usage (from scripts/test-windows): resources_test.sh OUT
set -euo pipefail
out=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAILED: $*"
  exit 1
}

for program in Morvane morvane-table; do
  file=$out/Morvane/$program.exe
  wrestool --extract --raw --type=24 "$file" >"$work/manifest"
  for part in 'level="asInvoker"' 'uiAccess="false"' 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' \
    '>PerMonitorV2<' '>UTF-8</activeCodePage>' 'supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"'; do
    tr -s ' \n' ' ' <"$work/manifest" | grep -qF -- "$part" || fail "$program.exe: the manifest lacks $part"
  done
  # The version resource's strings are UTF-16.
  wrestool --extract --raw --type=16 "$file" | iconv -f UTF-16LE -t UTF-8 -c | tr '\0' '\n' >"$work/version"
  for pair in "FileVersion 1.0.0.0" "ProductVersion 1.0.0.0" "ProductName Morvane" \
    "OriginalFilename $program.exe" "InternalName $program"; do
    grep -qzF -- "${pair% *}"$'\n'"${pair#* }" <(tr -s '\n' <"$work/version") ||
      fail "$program.exe: the version information lacks $pair"
  done
  echo "$program.exe: manifest and version information 1.0.0.0"
done

wrestool --extract --type=group_icon "$out/Morvane/Morvane.exe" >"$work/morvane.ico"
sizes=$(icotool --list "$work/morvane.ico" | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | sort -n | tr '\n' ' ')
[ "$sizes" = "16 32 48 64 128 256 " ] || fail "Morvane.exe: the icon's sizes are $sizes"
echo "Morvane.exe: the main icon at $sizes"
