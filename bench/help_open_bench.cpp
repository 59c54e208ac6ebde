// SPDX-License-Identifier: MIT
// The help's first opening, as F1 in the main window opens it: the window
// built, laid out and painted once. The main window is built, themed, shown
// and settled first; helpOpenOnce is what bench/help_open_bench.sh counts
// with callgrind. Prints the opening's wall-clock time (help_open_us) and
// the help's size.
#include "help/help_window.h"
#include "themed_window.h"

#include <QTextBrowser>

#include <chrono>
#include <cstdio>

namespace {

// F1's work, then the event loop until the help's text has painted.
[[gnu::noinline]] HelpWindow* helpOpenOnce(QWidget* window, PaintSeen& paints) {
    HelpWindow* help = showHelp(window, HelpPart::Top);
    help->browser()->viewport()->installEventFilter(&paints);
    paints.untilPainted();
    return help;
}

} // namespace

int main(int argc, char* argv[]) {
    return withThemedWindow(argc, argv, [](const ThemedWindow& window) {
        PaintSeen paints;
        const auto start = std::chrono::steady_clock::now();
        const HelpWindow* help = helpOpenOnce(window.get(), paints);
        const long long micros = microsSince(start);
        std::printf("help_open_us %lld\nhelp_size %dx%d\n", micros, help->width(), help->height());
        return 0;
    });
}
