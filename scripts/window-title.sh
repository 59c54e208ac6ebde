# shellcheck shell=bash
# The main window's title, which the tests that check it compare with (they
# find the window by its class, never by this). Sourced; the program takes it
# from its catalogue (app/common/i18n/morvane_he.ts).
# shellcheck disable=SC2034 # used by the scripts that source this file
window_title='חישוב יחסי גדילה דינאמיים'
