// SPDX-License-Identifier: MIT
// The chart's repaints, as a user makes them: the themed main window runs
// "שורש 2 (פל)" from 0 and 1 and opens the chart, which takes the focus.
// fullRepaintOnce gives the chart its run again (new data: every layer is
// drawn) and waits for the paint; cursorMoveOnce presses an arrow key, which
// moves the cursor one mark, and waits for the paint. bench/chart_repaint_bench.sh
// counts each with callgrind. Prints the calls of each and their median
// wall-clock times.
#include "chart/convergence_chart.h"
#include "chart/convergence_window.h"
#include "themed_window.h"

#include <QKeyEvent>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int calls = 20;

[[gnu::noinline]] void fullRepaintOnce(ConvergenceChart* chart, PaintSeen& paints) {
    chart->setData(chart->data());
    paints.untilPainted();
}

[[gnu::noinline]] void cursorMoveOnce(ConvergenceChart* chart, PaintSeen& paints, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(chart, &press);
    paints.untilPainted();
}

// The median of a step's wall-clock times, in microseconds.
template <typename Step> long long medianMicros(Step step) {
    std::vector<long long> times;
    for (int call = 0; call < calls; ++call) {
        const auto start = std::chrono::steady_clock::now();
        step(call);
        times.push_back(microsSince(start));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    return withThemedWindow(argc, argv, [](const ThemedWindow& window) {
        runFromZeroAndOne(window, window->N21);
        window->convergenceChartAction->trigger();
        const auto charts = window->findChildren<ConvergenceWindow*>();
        if (charts.size() != 1)
            return 1;
        ConvergenceChart* chart = charts.front()->chart();
        charts.front()->activateWindow();
        chart->setFocus();
        for (int round = 0; round < 50 && !(chart->hasFocus() && chart->data()); ++round)
            QCoreApplication::processEvents();
        settle();
        if (!chart->hasFocus() || !chart->data())
            return 1;

        PaintSeen paints;
        chart->installEventFilter(&paints);
        const long long full = medianMicros([&](int) { fullRepaintOnce(chart, paints); });
        // Right and Left in turn: the cursor steps to the next mark and back.
        const long long move = medianMicros([&](int call) {
            cursorMoveOnce(chart, paints, call % 2 ? Qt::Key_Left : Qt::Key_Right);
        });
        std::printf("calls %d\nfull_repaint_us %lld\ncursor_move_us %lld\nchart_size %dx%d\n",
                    calls, full, move, chart->width(), chart->height());
        return 0;
    });
}
