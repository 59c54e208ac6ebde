#!/usr/bin/env bash
# Runs a test program with MORVANE_FULL_FOLDER, a tmpfs of 8 KiB mounted in a
# user and mount namespace of its own: a device that fills up after a file
# was opened, without root (where the kernel lets users make namespaces).
# Exit status: the program's; 77 (skipped) where no namespace can be made.
# Usage: full_device.sh FOLDER PROGRAM [ARGUMENT...]
set -euo pipefail
folder=$1
shift
mkdir -p "$folder"
if ! unshare --user --map-root-user --mount true 2>/dev/null; then
  echo "SKIPPED: this system lets no user make a mount namespace (unshare --user --mount)"
  exit 77
fi
# shellcheck disable=SC2016 # expanded by the inner shell
exec unshare --user --map-root-user --mount -- sh -c \
  'mount -t tmpfs -o size=8k morvane-full "$0" && MORVANE_FULL_FOLDER="$0" exec "$@"' \
  "$folder" "$@"
