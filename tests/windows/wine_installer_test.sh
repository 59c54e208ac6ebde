#!/usr/bin/env bash
# The installer under Wine: silent (/S), for the current user, it installs
# the folder (every file of OUT/Morvane, byte for byte), a Start-menu entry
# and the "Apps & features" entry; the uninstaller named there, silent too,
# leaves the Wine prefix's files and the user's registry as they were before.
# Usage (from scripts/test-windows): scripts/x-session DIR -- wine_installer_test.sh OUT
set -euo pipefail
out=$1
setup=$(ls "$out"/Morvane-*-setup.exe)
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Morvane'
work=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
fail() {
  echo "FAILED: $*"
  exit 1
}

wine wineboot --init >/dev/null 2>&1
wineserver -w
# The prefix's files (but the temporary ones) and the user's registry.
state() { # NAME
  (cd "$WINEPREFIX/drive_c" && find . -path '*/Temp' -prune -o -path ./windows/temp -prune -o -print |
    LC_ALL=C sort) >"$work/$1.files"
  wine reg export HKCU "$work/$1.reg" /y >/dev/null 2>&1
  wineserver -w
  iconv -f UTF-16LE -t UTF-8 "$work/$1.reg" | tr -d '\r' >"$work/$1.reg.txt"
}
state before

wine "$setup" /S
wineserver -w
folder=$(wine reg query "$key" /v InstallLocation 2>/dev/null | tr -d '\r' |
  sed -n 's/.*InstallLocation *REG_SZ *//p')
[ -n "$folder" ] || fail "no InstallLocation in $key"
unix_folder=$(winepath -u "$folder")
echo "installed in $folder"
for value in DisplayName DisplayVersion Publisher UninstallString; do
  wine reg query "$key" /v "$value" 2>/dev/null | tr -d '\r' | grep -F "$value" ||
    fail "no $value in $key"
done
wine reg query "$key" /v DisplayVersion | tr -d '\r' | grep -q 'REG_SZ *1\.0\.0\.0$' ||
  fail "DisplayVersion is not 1.0.0.0"
(cd "$out/Morvane" && find . -type f | LC_ALL=C sort) >"$work/expected-files"
while IFS= read -r file; do
  cmp -s "$out/Morvane/$file" "$unix_folder/$file" || fail "$file is not installed as it is in the folder"
done <"$work/expected-files"
echo "every file of the folder is installed ($(wc -l <"$work/expected-files"))"
start_menu=$(winepath -u "$(wine cmd /c echo '%APPDATA%' | tr -d '\r')")/Microsoft/Windows/Start\ Menu/Programs
[ -f "$start_menu/Morvane.lnk" ] || fail "no Start-menu entry in $start_menu"
echo "the Start-menu entry is there"
[ "$(wine "$unix_folder/morvane-table.exe" root2 0 1 | wc -l)" -gt 10 ] ||
  fail "the installed morvane-table.exe gives no rows"

uninstaller=$(wine reg query "$key" /v UninstallString | tr -d '\r' | sed -n 's/.*REG_SZ *"\(.*\)"$/\1/p')
wine "$uninstaller" /S
wineserver -w
state after
if ! diff "$work/before.files" "$work/after.files"; then fail "the uninstall left files (above)"; fi
if ! diff "$work/before.reg.txt" "$work/after.reg.txt"; then fail "the uninstall left registry keys (above)"; fi
echo "after the uninstall the prefix's files and the user's registry are as before"
