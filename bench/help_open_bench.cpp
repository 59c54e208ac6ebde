// SPDX-License-Identifier: MIT
// The help's first opening, as F1 in the main window opens it: the window
// built, laid out and painted once. The main window is built, themed, shown
// and settled first; helpOpenOnce is what bench/help_open_bench.sh counts
// with callgrind. Prints the opening's wall-clock time (help_open_us) and
// the help's size.
#include "help/help_window.h"
#include "shell/theme_registry.h"
#include "window/unit1.h"

#include <QApplication>
#include <QTextBrowser>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

class PaintSeen : public QObject {
  public:
    bool painted = false;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

// F1's work, then the event loop until the help's text has painted.
[[gnu::noinline]] HelpWindow* helpOpenOnce(QWidget* window, PaintSeen& paints) {
    HelpWindow* help = showHelp(window, HelpPart::Top);
    help->browser()->viewport()->installEventFilter(&paints);
    while (!paints.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return help;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    auto window = std::make_unique<TForm1>();
    Form1 = window.get();
    ThemeRegistry themes;
    if (!trySetTheme(themes, QStringLiteral("Aqua Graphite"), false))
        return 1;
    themes.applyActive(window.get());
    window->show();
    for (int settle = 0; settle < 20; ++settle)
        QCoreApplication::processEvents();

    PaintSeen paints;
    const auto start = std::chrono::steady_clock::now();
    const HelpWindow* help = helpOpenOnce(window.get(), paints);
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);
    std::printf("help_open_us %lld\nhelp_size %dx%d\n", static_cast<long long>(micros.count()),
                help->width(), help->height());
    Form1 = nullptr;
    return 0;
}
