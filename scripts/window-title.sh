# shellcheck shell=bash
# The main window's title, for the scripts and tests that find the real window
# by it. Sourced; the program sets the same text in app/window/unit1.cpp.
# shellcheck disable=SC2034 # used by the scripts that source this file
window_title='חישוב יחסי גדילה דינאמיים'
