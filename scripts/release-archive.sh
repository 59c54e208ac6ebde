# shellcheck shell=bash
# The archive of one Debian or Ubuntu release for mmdebstrap; sourced by
# scripts/test-release and scripts/deb-clean-room, which run as root.
#   release_archive RELEASE ARCH
# sets release_sources (mmdebstrap's source lines: the release with its
# updates and security suites) and release_options (mmdebstrap's options).
# A Debian release comes from the archive this machine's apt sources name.
# An Ubuntu series (one that distro-info-data lists, such as noble) comes
# from Ubuntu's archive, main and universe (Qt is in universe), checked with
# the keys of Debian's ubuntu-keyring package, installed here when missing.

# The archive of this machine's apt sources with that label.
# shellcheck disable=SC2016 # $(...) is apt's format, not the shell's.
labelled_archive() {
  apt-get indextargets --format '$(LABEL) $(REPO_URI)' | awk -v label="$1" '$1 == label { print $2; exit }'
}

ubuntu_keyring=/usr/share/keyrings/ubuntu-archive-keyring.gpg
# Debian 13 and later carry ubuntu-keyring; Debian 12 in its backports suite,
# which this machine's apt sources may not name: then the package comes
# from there through a list of apt's own, and this machine's sources stay
# as they were.
install_ubuntu_keyring() {
  [ -s "$ubuntu_keyring" ] && return
  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=600)
  if apt-cache policy ubuntu-keyring 2>/dev/null | grep -q '^  Candidate: [^(]'; then
    "${apt[@]}" install ubuntu-keyring
    return
  fi
  local codename main private
  codename=$(sed -n 's/^VERSION_CODENAME=//p' /etc/os-release)
  main=$(labelled_archive Debian)
  private=$(mktemp -d)
  mkdir -p "$private/lists/partial" "$private/archives/partial"
  echo "deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] ${main:-http://deb.debian.org/debian/} $codename-backports main" \
    >"$private/sources.list"
  local own=(-o Dir::Etc::SourceList="$private/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o Dir::State::Lists="$private/lists" -o Dir::Cache::Archives="$private/archives")
  echo "release-archive: installing ubuntu-keyring from $codename-backports"
  "${apt[@]}" "${own[@]}" update
  (cd "$private" && "${apt[@]}" "${own[@]}" download ubuntu-keyring)
  "${apt[@]}" install "$(echo "$private"/ubuntu-keyring_*.deb)"
  rm -rf "$private"
  [ -s "$ubuntu_keyring" ] || { echo "release-archive: ubuntu-keyring brought no $ubuntu_keyring" >&2; return 1; }
}

# shellcheck disable=SC2034 # the arrays are read by the sourcing script
release_archive() {
  local release=$1 arch=$2
  release_sources=()
  release_options=()
  if ! [ -e /usr/share/distro-info/ubuntu.csv ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q -o DPkg::Lock::Timeout=600 distro-info-data
  fi
  if grep -q "^[^,]*,[^,]*,$release," /usr/share/distro-info/ubuntu.csv; then
    install_ubuntu_keyring
    local main=http://archive.ubuntu.com/ubuntu/ security=http://security.ubuntu.com/ubuntu/
    case $arch in
    amd64 | i386) ;;
    *) main=http://ports.ubuntu.com/ubuntu-ports/ security=$main ;;
    esac
    release_sources=("deb $main $release main universe" "deb $main $release-updates main universe"
      "deb $security $release-security main universe")
    release_options=(--keyring="$ubuntu_keyring")
    return
  fi
  local main security
  main=$(labelled_archive Debian)
  security=$(labelled_archive Debian-Security)
  main=${main:-http://deb.debian.org/debian/}
  security=${security:-http://deb.debian.org/debian-security/}
  release_sources=("deb $main $release main")
  case $release in
  # unstable's Release file is valid for a week only: a mirror or snapshot
  # that lags more than that is still used.
  sid | unstable | experimental) release_options=(--aptopt='Acquire::Check-Valid-Until "false"') ;;
  *) release_sources+=("deb $main $release-updates main" "deb $security $release-security main") ;;
  esac
}
