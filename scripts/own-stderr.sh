# shellcheck shell=bash
# The program's standard error less the lines system libraries write of their
# own accord on some releases; sourced by the display tests that want the
# program's standard error empty.
#
# Qt 6.11's AT-SPI adaptor (Debian unstable) writes this line when
# at-spi2-core 2.62's registry asks the application for a method Qt has not
# implemented; the program has no part in that exchange.
foreign_stderr_line='qt.accessibility.atspi: AtSpiAdaptor::applicationInterface does not implement "GetApplicationBusAddress" "/org/a11y/atspi/accessible/root"'
# Mesa, where there is no GPU (Ubuntu 24.04's Mesa 25.2 under weston), as Qt's
# Wayland client looks for EGL and falls back to shared memory: lines with
# the prefixes of Mesa's EGL and its own log ("libEGL warning: egl: failed
# to create dri2 screen", "MESA: error: ZINK: failed to choose pdev"), and
# the empty line that a message ending in its own newline leaves after them.
mesa_stderr_line='^(libEGL (warning|info|debug)|MESA: (error|warning|info|debug)): '

# own_stderr FILE: the lines of FILE that are none of those.
own_stderr() {
  awk -v qt="$foreign_stderr_line" -v mesa="$mesa_stderr_line" '
    $0 == qt { next }
    $0 ~ mesa { after_mesa = 1; next }
    after_mesa && $0 == "" { after_mesa = 0; next }
    { after_mesa = 0; print }' "$1"
}
