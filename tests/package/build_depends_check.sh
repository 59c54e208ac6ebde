#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every package and component the build asks CMake for (find_package in the
# project's CMake files), and every program it cannot build without
# (find_program ... REQUIRED), must come from a Build-Depends entry of
# debian/control, so that the package builds in a clean chroot. What the
# product needs must be unconditional; what only the tests need may carry
# <!nocheck> (debian/rules then configures with BUILD_TESTING=OFF); what only
# the benchmarks need is left out when debian/rules turns them off.
# Where a row's Debian package is installed, dpkg must say it ships that CMake
# package's configuration or that program, so the table below cannot drift
# from Debian.
# Usage: build_depends_check.sh SOURCE_DIR
set -euo pipefail
source_dir=$1

# CMake package or Qt6 component, and the Debian 12 package that ships its
# CMake configuration (usr/lib/<arch>/cmake/<name>).
declare -A ships=(
  [Qt6::Core]=qt6-base-dev
  [Qt6::Gui]=qt6-base-dev
  [Qt6::Widgets]=qt6-base-dev
  [Qt6::PrintSupport]=qt6-base-dev
  [Qt6::Test]=qt6-base-dev
  [Qt6::Concurrent]=qt6-base-dev
  [Qt6::DBus]=qt6-base-dev
  [Qt6::Network]=qt6-base-dev
  [Qt6::OpenGL]=qt6-base-dev
  [Qt6::OpenGLWidgets]=qt6-base-dev
  [Qt6::Sql]=qt6-base-dev
  [Qt6::Xml]=qt6-base-dev
  [Qt6::Svg]=qt6-svg-dev
  [Qt6::SvgWidgets]=qt6-svg-dev
  [GTest]=libgtest-dev
  [benchmark]=libbenchmark-dev
  [fmt]=libfmt-dev
  # A module of CMake's own (FindFontconfig), not a package's configuration.
  [Fontconfig]=libfontconfig-dev
  # Programs, as find_program names them.
  [program:lrelease]=qt6-l10n-tools
  [program:lupdate]=qt6-l10n-tools
  [program:scdoc]=scdoc
)

failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# Build-Depends(-Arch) entries: package name -> "always" or "nocheck" (only
# built with the tests).
declare -A build_depends=()
while IFS= read -r entry; do
  name=${entry%%[ (<\[]*}
  [ -n "$name" ] || continue
  if [[ $entry == *'<!nocheck>'* ]]; then
    build_depends[$name]=nocheck
  else
    build_depends[$name]=always
  fi
done < <(awk '/^Build-Depends(-Arch)?:/ { on = 1; sub(/^[^:]*:/, "") }
              /^[^ \t]/ && !/^Build-Depends/ { on = 0 }
              on' "$source_dir/debian/control" | tr '\n' ' ' | tr ',' '\n' | sed 's/^ *//; s/ *$//')

rules=$source_dir/debian/rules
grep -q -- '-DMORVANE_BUILD_BENCH=OFF' "$rules" && bench_off=1 || bench_off=0
grep -q -- '-DBUILD_TESTING=OFF' "$rules" && nocheck_off=1 || nocheck_off=0

multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || true)
checked_rows=()
check_row() { # key, the CMake file asking for it
  local key=$1 file=$2 package config owners
  package=${ships[$key]:-}
  if [ -z "$package" ]; then
    fail "$file asks CMake for $key, which has no row in the table of $0"
    return
  fi
  # The row itself, against what dpkg knows (each row once).
  if [ -n "$multiarch" ] && [[ " ${checked_rows[*]} " != *" $key "* ]]; then
    checked_rows+=("$key")
    if [[ $key == program:* ]]; then
      # Any file named so in a bin folder; the row's package must be among them.
      if owners=$(dpkg-query -S "bin/${key#program:}" 2>/dev/null); then
        grep -q -E "(^|, )$package(, |:)" <<<"$owners" ||
          fail "the table says $package ships $key, dpkg says: $owners"
      fi
    else
      config=/usr/lib/$multiarch/cmake/${key/::/}
      # "libgtest-dev:amd64, libgmock-dev:amd64: PATH": the owners in any
      # order (Debian 13 names libgmock-dev first), without their
      # architecture; the row's package must be among them.
      if owners=$(dpkg-query -S "$config" 2>/dev/null); then
        [[ ", $(sed 's/: [^:]*$//; s/:[^ ,]*//g' <<<"$owners"), " == *", $package, "* ]] ||
          fail "the table says $package ships $key, dpkg says: $owners"
      fi
    fi
  fi
  case $file in
  bench/*)
    [ "$bench_off" = 1 ] || [ -n "${build_depends[$package]:-}" ] ||
      fail "$file needs $package ($key): debian/rules builds the benchmarks, Build-Depends lacks it"
    ;;
  tests/*)
    [ -n "${build_depends[$package]:-}" ] ||
      fail "$file needs $package ($key), which Build-Depends lacks"
    [ "${build_depends[$package]:-}" != nocheck ] || [ "$nocheck_off" = 1 ] ||
      fail "$package is <!nocheck> but debian/rules does not turn the tests off under nocheck"
    ;;
  *)
    case ${build_depends[$package]:-} in
    always) ;;
    nocheck) fail "$file needs $package ($key) in every build, but Build-Depends has it as <!nocheck>" ;;
    *) fail "$file needs $package ($key), which Build-Depends lacks" ;;
    esac
    ;;
  esac
}

# The project's CMake files (the tracked ones, or in an unpacked source
# package all but the build folders), without the separate projects under
# tests/ (each has its own project() and is not part of the package build).
cd "$source_dir"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files --cached --others --exclude-standard \
    'CMakeLists.txt' '*/CMakeLists.txt' '*.cmake')
else
  mapfile -t files < <(find . \( -name 'build*' -o -name 'obj-*' -o -name debian \) -prune -o \
    \( -name CMakeLists.txt -o -name '*.cmake' \) -print | sed 's|^\./||')
fi
separate=()
for file in "${files[@]}"; do
  [ "$file" != CMakeLists.txt ] && [[ $file == */CMakeLists.txt ]] &&
    grep -q '^project(' "$file" && separate+=("${file%/CMakeLists.txt}")
done
calls=0
for file in "${files[@]}"; do
  for dir in "${separate[@]}"; do
    [[ $file == "$dir"/* ]] && continue 2
  done
  # Only the Windows cross build reads packaging/windows/; its tools come
  # from the chroot that scripts/windows-qt makes, never from Build-Depends.
  [[ $file == packaging/windows/* ]] && continue
  # One line per find_package call, comments dropped.
  while read -r -a words; do
    calls=$((calls + 1))
    name=${words[0]}
    components=()
    listing=0
    for word in "${words[@]:1}"; do
      case $word in
      REQUIRED | COMPONENTS | OPTIONAL_COMPONENTS) listing=1 ;;
      EXACT | QUIET | CONFIG | NO_MODULE | MODULE | GLOBAL | NO_POLICY_SCOPE | BYPASS_PROVIDER | NAMES | CONFIGS | HINTS | PATHS | PATH_SUFFIXES) listing=0 ;;
      [0-9]*) ;;
      *) [ "$listing" = 1 ] && components+=("$word") ;;
      esac
    done
    if [ ${#components[@]} -eq 0 ]; then
      check_row "$name" "$file"
    else
      for component in "${components[@]}"; do
        check_row "$name::$component" "$file"
      done
    fi
  done < <(sed 's/#.*//' "$file" | tr '\n' ' ' | grep -o 'find_package([^)]*)' |
    sed 's/^find_package(//; s/)$//' || true)
  # One line per find_program call the build cannot do without: the first
  # name after the variable (or after NAMES).
  while read -r -a words; do
    calls=$((calls + 1))
    name=${words[1]}
    [ "$name" != NAMES ] || name=${words[2]}
    check_row "program:$name" "$file"
  done < <(sed 's/#.*//' "$file" | tr '\n' ' ' | grep -o 'find_program([^)]*)' |
    grep -w REQUIRED | sed 's/^find_program(//; s/)$//' || true)
done

[ "$calls" -gt 0 ] || fail "found no find_package or find_program call: the parser is broken"
[ "$failures" -eq 0 ] || exit 1
echo "Build-Depends cover all $calls find_package and required find_program calls"
