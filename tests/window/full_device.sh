#!/usr/bin/env bash
# Runs a test program in a mount namespace of its own, with
# MORVANE_FULL_FOLDER, a tmpfs of 8 KiB mounted there: a device that fills up
# after a file was opened, and room to make a file a mount point, without
# touching anyone else's mounts. A user namespace makes it without root
# (where the kernel lets users make one); root needs none.
# Exit status: the program's; 77 (skipped) where no namespace can be made,
# a failure under CI=true (scripts/skip.sh).
# Usage: full_device.sh FOLDER PROGRAM [ARGUMENT...]
set -euo pipefail
# shellcheck source=scripts/skip.sh
source "$(dirname "$0")/../../scripts/skip.sh"
folder=$1
shift
mkdir -p "$folder"
if unshare --user --map-root-user --mount true 2>/dev/null; then
  namespace=(unshare --user --map-root-user --mount)
elif [ "$(id -u)" -eq 0 ] && unshare --mount true 2>/dev/null; then
  namespace=(unshare --mount)
else
  missing "this system lets $(id -un) make no mount namespace (unshare --user --mount: $(unshare --user --map-root-user --mount true 2>&1))"
fi
# shellcheck disable=SC2016 # expanded by the inner shell
exec "${namespace[@]}" -- sh -c \
  'mount -t tmpfs -o size=8k morvane-full "$0" && MORVANE_FULL_FOLDER="$0" exec "$@"' \
  "$folder" "$@"
