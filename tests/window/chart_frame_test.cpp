// SPDX-License-Identifier: MIT
// The chart's axes without a window: the step of their ticks, which of the
// decimals' lines are labelled, and how far the rows' axis runs.
#include "chart/chart_frame.h"

#include <QList>
#include <QTest>

using morvane::SeriesEnd;

namespace {

struct StepCase {
    double pixelsPerUnit;
    double minSpacing;
    int step;
};

struct LabelsCase {
    double plotHeight;
    double lineHeight;
    QList<int> labelled; // the decimals whose lines are labelled, from 0
};

struct LastRowCase {
    QList<int> lastPointRows; // a series' last point's row each, 0 for none
    QList<int> endRows;
    int lastRow;
};

} // namespace

Q_DECLARE_METATYPE(StepCase)
Q_DECLARE_METATYPE(LabelsCase)
Q_DECLARE_METATYPE(LastRowCase)

class TestChartFrame : public QObject {
    Q_OBJECT
  private slots:
    // 1, 2 or 5 times a power of ten, the smallest that keeps the ticks
    // apart, and never past 1000.
    void tickStep_data() {
        QTest::addColumn<StepCase>("ticks");
        const auto row = [](const char* name, StepCase ticks) { QTest::newRow(name) << ticks; };
        row("every unit", {20, 16, 1});
        row("every second", {10, 16, 2});
        row("exactly apart", {8, 16, 2});
        row("every fifth", {5, 16, 5});
        row("every tenth", {3, 16, 10});
        row("every fiftieth", {1, 40, 50});
        row("every two hundredth", {0.1, 16, 200});
        row("at most a thousand", {0.001, 40, 1000});
        row("no room at all", {0, 16, 1000});
    }
    void tickStep() {
        QFETCH(StepCase, ticks);
        QCOMPARE(::tickStep(ticks.pixelsPerUnit, ticks.minSpacing), ticks.step);
    }

    // The 19 decimals' lines: the step's labelled, a text line and two
    // pixels apart; the top always, and a step's line too close below it
    // gives way.
    void decimalsLabels_data() {
        QTest::addColumn<LabelsCase>("labels");
        const auto row = [](const char* name, const LabelsCase& labels) {
            QTest::newRow(name) << labels;
        };
        QList<int> all;
        for (int d = 0; d <= 19; ++d)
            all << d;
        row("every line", {380, 14, all});
        row("every second, 18 gives way to the top",
            {190, 14, {0, 2, 4, 6, 8, 10, 12, 14, 16, 19}});
        row("every second, 18 a text line below the top",
            {190, 10, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 19}});
        row("every fifth", {95, 14, {0, 5, 10, 15, 19}});
        row("every fifth, 15 gives way to the top", {76, 17, {0, 5, 10, 19}});
        row("every tenth", {38, 14, {0, 10, 19}});
    }
    void decimalsLabels() {
        QFETCH(LabelsCase, labels);
        const int step = decimalsStep(labels.plotHeight, labels.lineHeight);
        QList<int> labelled;
        for (int d = 0; d <= ChartFrame::maxDecimals; ++d)
            if (decimalsLabelled(d, step, labels.plotHeight, labels.lineHeight))
                labelled << d;
        QCOMPARE(labelled, labels.labelled);
    }

    // The rows' ticks at least a label's width apart, the axis to the next
    // ten past the furthest point or end.
    void rowsAxis() {
        QCOMPARE(rowsStep(910, 100, 32), 5);
        QCOMPARE(rowsStep(400, 200, 32), 20);
        QCOMPARE(lastRowOf(std::nullopt), 10);
    }
    void lastRow_data() {
        QTest::addColumn<LastRowCase>("rows");
        const auto row = [](const char* name, const LastRowCase& rows) {
            QTest::newRow(name) << rows;
        };
        row("short series", {{1, 2}, {2, 3}, 10});
        row("an end on a ten", {{29, 49}, {30, 50}, 50});
        row("an end past a ten", {{29, 50}, {30, 51}, 60});
        row("no points, a failed start", {{0, 0}, {0, 0}, 10});
        row("a point past the ends", {{0, 71}, {0, 3}, 80});
    }
    void lastRow() {
        QFETCH(LastRowCase, rows);
        ChartData data;
        for (qsizetype i = 0; i < rows.endRows.size(); ++i) {
            morvane::ConvergenceSeries& series = data.series.emplace_back();
            if (rows.lastPointRows[i] > 0)
                series.points.push_back({rows.lastPointRows[i], "", 0});
            series.end = SeriesEnd::RowCap;
            series.endRow = rows.endRows[i];
        }
        QCOMPARE(lastRowOf(data), rows.lastRow);
    }
};

QTEST_APPLESS_MAIN(TestChartFrame)
#include "chart_frame_test.moc"
