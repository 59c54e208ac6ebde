// SPDX-License-Identifier: MIT
// The memory the chart and the help hold after they are closed: the themed
// main window after a run of "שורש 2 (פל)", settled; then the chart (Ctrl+G's
// action) and the help (F1's showHelp) opened up to their paints and closed,
// twice. Prints the resident set (VmRSS) before, with both open, after each
// close, and after each close with glibc's free memory handed back
// (malloc_trim), and each opening's wall-clock time.
#include "chart/convergence_window.h"
#include "help/help_window.h"
#include "themed_window.h"

#include <QFile>
#include <QTextBrowser>

#include <malloc.h>

#include <chrono>
#include <cstdio>

namespace {

long long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLongLong();
    return -1;
}

template <typename Open> long long openMicros(Open open) {
    const auto start = std::chrono::steady_clock::now();
    PaintSeen paints;
    QWidget* painted = open();
    painted->installEventFilter(&paints);
    paints.untilPainted();
    painted->removeEventFilter(&paints);
    return microsSince(start);
}

} // namespace

int main(int argc, char* argv[]) {
    return withThemedWindow(argc, argv, [](const ThemedWindow& window) {
        runFromZeroAndOne(window, window->N21);
        settle();
        malloc_trim(0);
        std::printf("rss_before_kb %lld\n", residentKb());
        for (int round = 1; round <= 2; ++round) {
            ConvergenceWindow* chart = nullptr;
            const long long chartOpen = openMicros([&]() -> QWidget* {
                window->convergenceChartAction->trigger();
                chart = window->findChild<ConvergenceWindow*>();
                return chart->chart();
            });
            HelpWindow* help = nullptr;
            const long long helpOpen = openMicros([&]() -> QWidget* {
                help = showHelp(window.get(), HelpPart::Top);
                return help->browser()->viewport();
            });
            settle();
            std::printf("round %d: chart_open_us %lld help_open_us %lld rss_open_kb %lld\n", round,
                        chartOpen, helpOpen, residentKb());
            chart->close();
            help->close();
            settle();
            const long long closed = residentKb();
            malloc_trim(0);
            std::printf("round %d: rss_closed_kb %lld rss_closed_trimmed_kb %lld\n", round, closed,
                        residentKb());
        }
        return 0;
    });
}
