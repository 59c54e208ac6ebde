// SPDX-License-Identifier: MIT
// The chart's keyboard cursor without a window: where each key moves it over
// a small set of marks, along series of several lengths and between them.
#include "chart/chart_cursor.h"
#include "common/kind_presentation.h"

#include <QTest>

#include <optional>

using morvane::SeriesEnd;
using morvane::TSequenceKind;

namespace {

// Five series in the marks' order, by their marks' indices and rows:
//   root 2   0-2 rows 1-3, end 3 at row 4
//   root 3   4-15 rows 1-12, end 16 at row 13
//   root 4   only its end, 17 at row 1
//   root 5   18 row 2, 19 row 4, end 20 at row 6
//   root 6   21 row 3, end 22 at row 5
std::vector<ChartMark> someMarks() {
    std::vector<ChartMark> marks;
    const auto series = [&marks](TSequenceKind kind, std::vector<int> rows, int endRow) {
        for (int point = 0; point < int(rows.size()); ++point)
            marks.push_back({kind, point, rows[std::size_t(point)]});
        marks.push_back({kind, -1, endRow});
    };
    series(morvane::skRoot2, {1, 2, 3}, 4);
    series(morvane::skRoot3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 13);
    series(morvane::skRoot4, {}, 1);
    series(morvane::skRoot5, {2, 4}, 6);
    series(morvane::skRoot6, {3}, 5);
    return marks;
}

struct KeyCase {
    int from;
    Qt::Key key;
    std::optional<int> to; // none: the key is not the cursor's
};

} // namespace

Q_DECLARE_METATYPE(KeyCase)

class TestChartCursor : public QObject {
    Q_OBJECT
  private slots:
    void keysMoveTheCursor_data() {
        QTest::addColumn<KeyCase>("move");
        const auto row = [](const char* name, KeyCase move) { QTest::newRow(name) << move; };
        row("right along a series", {0, Qt::Key_Right, 1});
        row("right stops at the end", {3, Qt::Key_Right, 3});
        row("right from a later series' end stays", {16, Qt::Key_Right, 16});
        row("left to the previous", {16, Qt::Key_Left, 15});
        row("left stops at the first series' first", {0, Qt::Key_Left, 0});
        row("left stops at a later series' first", {4, Qt::Key_Left, 4});
        row("a page on", {4, Qt::Key_PageDown, 14});
        row("a page on stops at the end", {10, Qt::Key_PageDown, 16});
        row("a page back", {15, Qt::Key_PageUp, 5});
        row("a page back stops at a later series' first", {8, Qt::Key_PageUp, 4});
        row("a page back in the first series", {2, Qt::Key_PageUp, 0});
        row("a page in a short series", {18, Qt::Key_PageDown, 20});
        row("home", {9, Qt::Key_Home, 4});
        row("home in the first series", {3, Qt::Key_Home, 0});
        row("end", {9, Qt::Key_End, 16});
        row("end in the first series", {0, Qt::Key_End, 3});
        row("home in a series of one mark", {17, Qt::Key_Home, 17});
        row("end in a series of one mark", {17, Qt::Key_End, 17});
        row("down keeps the row", {2, Qt::Key_Down, 6});
        row("down from an end keeps its row", {3, Qt::Key_Down, 7});
        row("up keeps the row", {6, Qt::Key_Up, 2});
        row("up to the nearest row, an end", {14, Qt::Key_Up, 3});
        row("up stays in the first series", {1, Qt::Key_Up, 1});
        row("down to a series of one mark", {16, Qt::Key_Down, 17});
        row("up from a series of one mark", {17, Qt::Key_Up, 4});
        row("down from a series of one mark", {17, Qt::Key_Down, 18});
        row("down, the earlier of two as near", {19, Qt::Key_Down, 21});
        row("up, the earlier of two as near", {21, Qt::Key_Up, 18});
        row("down stays in the last series", {21, Qt::Key_Down, 21});
        row("down stays at the last series' end", {22, Qt::Key_Down, 22});
        // Enter is the screen reader's key for the whole description.
        row("enter is not the cursor's", {5, Qt::Key_Return, std::nullopt});
        row("tab is not the cursor's", {5, Qt::Key_Tab, std::nullopt});
        row("a letter is not the cursor's", {5, Qt::Key_A, std::nullopt});
    }
    void keysMoveTheCursor() {
        QFETCH(KeyCase, move);
        QCOMPARE(markAfterKey(someMarks(), move.from, move.key), move.to);
    }

    // A mark per point and one for the end, each series in the menu's order,
    // each mark at its point's row or the series' end row.
    void marksFollowTheMenusOrder() {
        ChartData data;
        data.current = morvane::skRoot4;
        for (const TSequenceKind kind : morvane::allSequenceKinds) {
            morvane::ConvergenceSeries& series = data.series.emplace_back();
            series.kind = kind;
            for (int row = 1; row <= int(kind) + 1; ++row)
                series.points.push_back({row + 10, "", 0});
            series.end = SeriesEnd::NegativeTerm;
            series.endRow = 100 + int(kind);
        }
        const std::vector<ChartMark> marks = chartMarks(data);
        std::size_t at = 0;
        for (const TSequenceKind kind : kindsInMenuOrder) {
            const morvane::ConvergenceSeries& series = data.series[std::size_t(kind)];
            for (int point = 0; point < int(series.points.size()); ++point, ++at) {
                QVERIFY(at < marks.size());
                QCOMPARE(marks[at].kind, kind);
                QCOMPARE(marks[at].point, point);
                QCOMPARE(marks[at].row, series.points[std::size_t(point)].row);
            }
            QVERIFY(at < marks.size());
            QCOMPARE(marks[at].kind, kind);
            QCOMPARE(marks[at].point, -1);
            QCOMPARE(marks[at].row, series.endRow);
            ++at;
        }
        QCOMPARE(at, marks.size());
    }
};

QTEST_APPLESS_MAIN(TestChartCursor)
#include "chart_cursor_test.moc"
