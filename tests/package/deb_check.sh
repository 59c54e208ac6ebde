#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian source package and from it the binary package (without
# its own test run: `make test` runs the same tests), requires lintian to find
# no error or warning in either, unpacks the .deb into a scratch root and
# checks its file list and the unpacked programs.
# Usage: deb_check.sh SOURCE_DIR OUT_DIR
set -euo pipefail
source_dir=$1
out_dir=$2

# shellcheck source=scripts/skip.sh
source "$(dirname "$0")/../../scripts/skip.sh"
for tool in dpkg-buildpackage dh lintian fakeroot; do
  command -v "$tool" >/dev/null || missing "$tool is not installed (scripts/bootstrap test installs it)"
done

fail() {
  echo "FAILED: $*"
  exit 1
}

DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" "$source_dir/scripts/build-deb" "$out_dir" \
  >"$out_dir.log" 2>&1 || { tail -n 40 "$out_dir.log"; fail "the package build failed or lintian found errors or warnings"; }

version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
deb=$out_dir/morvane_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $deb"
echo "package: $deb"
# The orig tarball is upstream's tree alone: debian/ is the package's own.
orig=$out_dir/morvane_${version%-*}.orig.tar.xz
for file in "$out_dir/morvane_$version.dsc" "$orig"; do [ -f "$file" ] || fail "no $file"; done
orig_files=$(tar -tf "$orig")
grep -q '^[^/]*/debian/' <<<"$orig_files" && fail "the orig tarball holds debian/"
grep -q '^[^/]*/CMakeLists.txt$' <<<"$orig_files" || fail "the orig tarball lacks CMakeLists.txt"
grep -q '^[^/]*/Testing/' <<<"$orig_files" && fail "the orig tarball holds CTest's Testing/"
# Made again, the orig tarball is the same, byte for byte.
"$source_dir/scripts/deb-source" "$out_dir.again" >"$out_dir.again.log" 2>&1 ||
  { cat "$out_dir.again.log"; fail "scripts/deb-source failed"; }
cmp "$orig" "$out_dir.again/${orig##*/}" || fail "the orig tarball differs when made again"

app_id=org.morvane.Morvane
expected=(
  usr/bin/Morvane
  usr/bin/morvane
  usr/bin/morvane-table
  "usr/share/applications/$app_id.desktop"
  usr/share/doc/morvane/changelog.Debian.gz
  usr/share/doc/morvane/copyright
  "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  usr/share/lintian/overrides/morvane
  usr/share/man/man1/Morvane.1.gz
  usr/share/man/man1/morvane-table.1.gz
  usr/share/man/man1/morvane.1.gz
  "usr/share/metainfo/$app_id.metainfo.xml"
  # The print dialog and the chart's SVG writer, loaded on first use.
  "usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/morvane/morvane_print.so"
  "usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/morvane/morvane_svg.so"
)
for size in 16 32 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
root="$out_dir/root"
rm -rf "$root"
dpkg -x "$deb" "$root"
diff -u <(printf '%s\n' "${expected[@]}" | sort) \
  <(cd "$root" && find . ! -type d | sed 's|^\./||' | sort) ||
  fail "the package's files differ from the expected list (- expected, + packaged)"

[ "$(zcat "$root/usr/share/man/man1/Morvane.1.gz" | sed -n 1p)" = "'\\\" t" ] ||
  fail "Morvane.1 does not start with the tbl preprocessor line"
[ "$(readlink "$root/usr/bin/morvane")" = Morvane ] || fail "usr/bin/morvane is not a link to Morvane"
[ "$(readlink "$root/usr/share/man/man1/morvane.1.gz")" = Morvane.1.gz ] ||
  fail "the morvane man page is not a link to Morvane's"
for program in usr/bin/Morvane usr/bin/morvane-table usr/lib/*/morvane/*.so; do
  readelf -d "$root/$program" | grep -qE 'RPATH|RUNPATH' && fail "$program carries a RUNPATH"
done
grep -q '^Recommends:.*qt6-wayland' <(dpkg-deb -f "$deb") || fail "qt6-wayland is not recommended"
grep -q '^Recommends:.*qt6-translations-l10n' <(dpkg-deb -f "$deb") ||
  fail "qt6-translations-l10n is not recommended"

# The unpacked programs run from the scratch root.
table=$(LC_ALL=C.UTF-8 "$root/usr/bin/morvane-table" root2 0 1 | head -n 2)
[ "$table" = $'2.0000000000000000000\t2\t1+1+0\n2.5000000000000000000\t5\t2+2+1' ] ||
  fail "the unpacked morvane-table printed: $table"
# The window starts and stays up until it is ended (offscreen: no display here).
status=0
QT_QPA_PLATFORM=offscreen timeout 5 "$root/usr/bin/morvane" >"$out_dir/window.log" 2>&1 || status=$?
[ "$status" -eq 124 ] || { cat "$out_dir/window.log"; fail "the unpacked Morvane ended with status $status"; }
echo "package checked: ${#expected[@]} files"
