# shellcheck shell=bash
# The program's standard error less the one line a system library writes of
# its own accord on some releases; sourced by the display tests that want the
# program's standard error empty.
#
# Qt 6.11's AT-SPI adaptor (Debian unstable) writes this line when
# at-spi2-core 2.62's registry asks the application for a method Qt has not
# implemented; the program has no part in that exchange.
foreign_stderr_line='qt.accessibility.atspi: AtSpiAdaptor::applicationInterface does not implement "GetApplicationBusAddress" "/org/a11y/atspi/accessible/root"'

# own_stderr FILE: the lines of FILE that are not that one.
own_stderr() { grep -v -x -F -e "$foreign_stderr_line" "$1" || true; }
