#!/usr/bin/env bash
# Runs a test program as full_device.sh does, with a file-size limit in
# place of the small device: every file the program writes stops at 4 KiB
# (RLIMIT_FSIZE; what the 8 KiB tmpfs leaves beside an old file of one page),
# SIGXFSZ ignored, so that a write past it fails with EFBIG. Any user may
# lower the limit: this runs in a package build and a plain chroot too,
# where no namespace can be made. MORVANE_FULL_FOLDER names an ordinary
# folder; MORVANE_FULL_LIMIT says that the limit stands in for the device.
# Usage: file_size_limited.sh FOLDER PROGRAM [ARGUMENT...]
set -euo pipefail
folder=$1
shift
mkdir -p "$folder"
trap '' XFSZ
# Only the soft limit: the program may lower it further, and raise it back.
ulimit -S -f 4
MORVANE_FULL_FOLDER=$folder MORVANE_FULL_LIMIT=4096 exec "$@"
