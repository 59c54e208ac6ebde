# shellcheck shell=bash
# Sourced by the scripts that run Wine: puts wineserver on PATH where the
# wine package leaves it in Wine's own folder only (unstable's wine 10.0
# links no /usr/bin/wineserver; Debian 12's and 13's do). Every program the
# sourcing script starts inherits the PATH.
if ! command -v wineserver >/dev/null; then
  for wine_folder in /usr/lib/*-linux-gnu/wine /usr/lib/wine; do
    if [ -x "$wine_folder/wineserver" ]; then
      PATH=$PATH:$wine_folder
      break
    fi
  done
fi
