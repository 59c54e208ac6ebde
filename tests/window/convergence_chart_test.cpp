// SPDX-License-Identifier: MIT
// The convergence chart window: opening it, following the list, hover texts,
// the keyboard's cursor and what a screen reader reads, saving as PNG and SVG
// and a failed save.
#include "chart/convergence_window.h"
#include "chart/kind_pen.h"
#include "common/bidi_isolate.h"
#include "common/file_write.h"
#include "common/kind_presentation.h"
#include "failing_save.h"
#include "help/help_window.h"
#include "modal_steps.h"
#include "window_fixture.h"
#include "worked_rows.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdlib>

using morvane::SeriesEnd;

// The legend lists each kind once, in the menu's order, and the series are
// told apart by their colours and, without colour, by their lines: no two
// kinds share either. Checked as the test is built, so a kind added with a
// copied row fails here.
static_assert(
    [] {
        for (morvane::TSequenceKind kind : morvane::allSequenceKinds)
            if (std::count(kindsInMenuOrder.begin(), kindsInMenuOrder.end(), kind) != 1)
                return false;
        for (std::size_t i = 0; i < kindPresentations.size(); ++i)
            for (std::size_t j = i + 1; j < kindPresentations.size(); ++j)
                if (kindPresentations[i].colour == kindPresentations[j].colour ||
                    kindPresentations[i].line == kindPresentations[j].line)
                    return false;
        return true;
    }(),
    "each kind once in the menu's order, with a colour and a line of its own");

class TestConvergenceChart : public QObject {
    Q_OBJECT
    ShownWindow window;
    std::unique_ptr<ReportRecorder> reports;

    ConvergenceWindow* chartWindow() const {
        const auto windows = window->findChildren<ConvergenceWindow*>();
        return windows.size() == 1 ? windows.front() : nullptr;
    }
    ConvergenceWindow* openChart() {
        window->convergenceChartAction->trigger();
        ConvergenceWindow* chart = chartWindow();
        if (chart && !QTest::qWaitForWindowExposed(chart))
            return nullptr;
        return chart;
    }
    // The chart of Pell's run from 0 and 1, its window active.
    ConvergenceWindow* activeChartOfPell() {
        ConvergenceWindow* chart = openChart();
        if (!chart)
            return nullptr;
        runFrom(*window, window->N21);
        chart->activateWindow();
        return QTest::qWaitForWindowActive(chart) ? chart : nullptr;
    }

  private slots:
    void init() {
        reports = std::make_unique<ReportRecorder>();
        window = showWindow();
    }
    void cleanup() {
        window.reset();
        reports.reset();
    }

    void opensFromTheListsContextMenu() {
        emit window->FLV->customContextMenuRequested(QPoint(20, 20));
        auto* menu = window->FLV->findChild<QMenu*>(QStringLiteral("listContextMenu"));
        QVERIFY(menu);
        QCOMPARE(menu->layoutDirection(), Qt::RightToLeft);
        QVERIFY(menu->actions().contains(window->convergenceChartAction));
        QCOMPARE(window->convergenceChartAction->text(), QStringLiteral("גרף התכנסות"));
        QCOMPARE(window->convergenceChartAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
        QVERIFY(window->actions().contains(window->convergenceChartAction));
        menu->close();

        QVERIFY(!chartWindow()); // nothing of the chart exists before the first time
        QApplication::setWindowIcon(QPixmap(16, 16));
        ConvergenceWindow* chart = openChart();
        QVERIFY(chart);
        QCOMPARE(chart->windowTitle(), QStringLiteral("גרף התכנסות"));
        QVERIFY(chart->isWindow());
        QCOMPARE(chart->parentWidget(), window.get());
        QVERIFY(!chart->isModal());
        QCOMPARE(chart->layoutDirection(), Qt::RightToLeft);
        QVERIFY(!chart->testAttribute(Qt::WA_QuitOnClose));
        QVERIFY(!chart->windowIcon().isNull());

        // Only one at a time; closing it hides it and leaves the program be.
        QCOMPARE(openChart(), chart);
        QVERIFY(chart->close());
        QVERIFY(!chart->isVisible());
        QVERIFY(window->isVisible());
        QCOMPARE(openChart(), chart);
        QVERIFY(chart->isVisible());
        QApplication::setWindowIcon(QIcon());
    }

    // The chart and the help, set up alike: Escape, the Close key and their
    // close button each close (hide) the window and leave the program be.
    void secondaryWindowsClose_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("how");
        for (const char* which : {"chart", "help"})
            for (const char* how : {"Escape", "Close key", "close button"})
                QTest::addRow("%s, %s", which, how) << which << how;
    }
    void secondaryWindowsClose() {
        QFETCH(QString, which);
        QFETCH(QString, how);
        QWidget* shown = which == u"chart" ? static_cast<QWidget*>(openChart())
                                           : showHelp(window.get(), HelpPart::Top);
        QVERIFY(shown);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        shown->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown));
        if (how == u"Escape") {
            QTest::keyClick(shown, Qt::Key_Escape);
        } else if (how == u"Close key") {
            const QKeySequence close(QKeySequence::Close);
            QVERIFY(!close.isEmpty());
            QTest::keySequence(shown, close);
        } else {
            auto* button = shown->findChild<QPushButton*>(QStringLiteral("close"));
            QVERIFY(button);
            QCOMPARE(button->text(), QStringLiteral("סגור"));
            button->click();
        }
        QVERIFY(!shown->isVisible());
        QVERIFY(window->isVisible());
    }

    // Closed, the chart and the help give back their window-system windows
    // (and with them their backing stores), and the chart its kept layers;
    // opened again they come back where they were, the chart looking as it
    // did (the help lays its text out in steps, so its scroll bar's length
    // depends on when it is looked at).
    void closedWindowsGiveBackTheirWindows_data() {
        QTest::addColumn<QString>("which");
        QTest::newRow("chart") << "chart";
        QTest::newRow("help") << "help";
    }
    void closedWindowsGiveBackTheirWindows() {
        QFETCH(QString, which);
        runFrom(*window, window->N21);
        const auto open = [this, &which]() -> QWidget* {
            QWidget* shown = which == u"chart" ? static_cast<QWidget*>(openChart())
                                               : showHelp(window.get(), HelpPart::Top);
            return shown && QTest::qWaitForWindowExposed(shown) ? shown : nullptr;
        };
        QWidget* shown = open();
        QVERIFY(shown);
        ConvergenceChart* chart = which == u"chart" ? chartWindow()->chart() : nullptr;
        // The chart without its cursor, which comes with the focus.
        const auto looks = [chart, shown] {
            shown->findChild<QPushButton*>(QStringLiteral("close"))->setFocus();
            return chart->grab().toImage();
        };
        const QRect geometry = shown->geometry();
        const QImage before = chart ? looks() : QImage();
        shown->close();
        QTRY_VERIFY(!shown->windowHandle());
        QVERIFY(!shown->testAttribute(Qt::WA_WState_Created));
        QVERIFY(!chart || !chart->backdrop().holdsLayers());

        QCOMPARE(open(), shown);
        QVERIFY(shown->windowHandle());
        QCOMPARE(shown->geometry(), geometry);
        if (chart)
            QCOMPARE(looks(), before);
    }

    // Each kind's series and legend sample are drawn in its row's line: one
    // of Qt's styles, or the row's own dashes; the same for a faint one.
    void eachKindsPenIsItsRowsLine() {
        for (const KindPresentation& row : kindPresentations)
            for (const bool faint : {false, true}) {
                const QPen pen = kindPen(row.kind, faint, 1.5);
                QCOMPARE(pen.style(), row.line.style);
                QCOMPARE(pen.color(), kindColour(row.kind, faint));
                if (row.line.style == Qt::CustomDashLine)
                    QCOMPARE(pen.dashPattern(),
                             QList<qreal>(row.line.dashes.begin(),
                                          row.line.dashes.begin() + row.line.dashCount));
            }
    }

    void opensByItsShortcut() {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window->FLV, Qt::Key_G, Qt::ControlModifier);
        QVERIFY(chartWindow());
        QVERIFY(chartWindow()->isVisible());
    }

    void followsRunsAndClear() {
        ConvergenceWindow* chart = openChart();
        QVERIFY(chart);
        const auto data = [chart]() -> const std::optional<ChartData>& {
            return chart->chart()->data();
        };
        QVERIFY(!data());

        runFrom(*window, window->N21);
        QVERIFY(data());
        QCOMPARE(data().value().current, morvane::skRoot2);
        QCOMPARE(data().value().first, QStringLiteral("0"));
        QCOMPARE(data().value().second, QStringLiteral("1"));
        QCOMPARE(data().value().decimalSeparator, window->decimalSeparator());
        QCOMPARE(data().value().series.size(), morvane::allSequenceKinds.size());
        for (morvane::TSequenceKind kind : morvane::allSequenceKinds)
            QCOMPARE(int(data().value().series[kind].points.size()), workedRowCount(kind));
        QCOMPARE(int(data().value().series[morvane::skRoot2].points.size()),
                 window->FLV->rowCount());

        // The faint series share the start values of the run.
        runFrom(*window, window->N4, QStringLiteral("7"));
        QCOMPARE(data().value().current, morvane::skPhi);
        QCOMPARE(data().value().first, QStringLiteral("7"));
        QCOMPARE(data().value().series[morvane::skRoot4].points.size(), std::size_t(62));

        // A start text that does not convert leaves the list, and the chart.
        runFrom(*window, window->N21, QStringLiteral("x"));
        QCOMPARE(reports->texts.size(), 1);
        QCOMPARE(data().value().current, morvane::skPhi);
        QCOMPARE(data().value().first, QStringLiteral("7"));

        // A failed division ends the series where the list ends.
        runFrom(*window, window->N4, QStringLiteral("-1"));
        QCOMPARE(reports->texts.size(), 2);
        const morvane::ConvergenceSeries& failed = data().value().series[morvane::skPhi];
        QCOMPARE(failed.end, SeriesEnd::DivisionError);
        QCOMPARE(failed.endRow, 2); // the list's row 2, whose ratio failed
        QCOMPARE(failed.points.size(), std::size_t(1));
        QCOMPARE(window->FLV->rowCount(), 2);

        window->N2->trigger();
        QVERIFY(!data());

        // While hidden it does not follow; it catches up when shown again.
        chart->close();
        runFrom(*window, window->N61);
        QVERIFY(!data());
        QCOMPARE(openChart(), chart);
        QVERIFY(data());
        QCOMPARE(data().value().current, morvane::skRoot6);
    }

    // Resting on the point of the list's row N names row N and that row's
    // ratio text; the end marker names the row the run removed or failed on.
    void hoverNamesTheListsRow_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("decimals");
        QTest::newRow("root 2, row 1") << "N21"
                                       << "0" << 1 << 0;
        QTest::newRow("root 2, row 3") << "N21"
                                       << "0" << 3 << 1;
        QTest::newRow("root 2, row 10") << "N21"
                                        << "0" << 10 << 6;
        QTest::newRow("root 2, last row") << "N21"
                                          << "0" << 49 << 16;
        QTest::newRow("phi from 7, row 11") << "N4"
                                            << "7" << 11 << -1;
        QTest::newRow("root 6, last row") << "N61"
                                          << "0" << 29 << 15;
    }
    void hoverNamesTheListsRow() {
        QFETCH(QString, item);
        QFETCH(QString, first);
        QFETCH(int, row);
        QFETCH(int, decimals);
        ConvergenceWindow* chart = openChart();
        QVERIFY(chart);
        auto* command = window->findChild<QAction*>(item);
        runFrom(*window, command, first);
        const morvane::TSequenceKind kind = chart->chart()->data().value().current;
        const QSizeF size = chart->chart()->size();
        const QPointF point = chart->chart()->pointAt(kind, row, size);
        const QString text = chart->chart()->toolTipAt(point + QPointF(2, -2), size);
        QVERIFY2(text.startsWith(command->text()), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("שורה %1\n").arg(isolated(QString::number(row)))),
                 qPrintable(text));
        const QString ratio = window->FLV->model()->index(row - 1, 1).data().toString();
        QVERIFY2(text.contains(isolated(ratio)), qPrintable(text + QLatin1Char('|') + ratio));
        if (decimals >= 0)
            QVERIFY2(text.endsWith(QStringLiteral("נכונות: %1").arg(decimals)), qPrintable(text));

        // The end marker, one row past the list's last: the wrapped or capped
        // term's row, which the run removed.
        const int rows = window->FLV->rowCount();
        const QPointF last = chart->chart()->pointAt(kind, rows, size);
        const QPointF pastEnd =
            last + QPointF(last.x() - chart->chart()->pointAt(kind, rows - 1, size).x(), 0);
        const QString end = chart->chart()->toolTipAt(pastEnd, size);
        QVERIFY2(end.contains(QStringLiteral("שורה %1 ").arg(isolated(QString::number(rows + 1)))),
                 qPrintable(end));
        QVERIFY(chart->chart()->toolTipAt(QPointF(1, 1), size).isEmpty());
    }

    // The arrows, Home, End, Page Up and Page Down move the cursor from the
    // first point of the list's run (root 2 from 0 and 1, the legend's first):
    // along a series it stops at the first point and the end; between series
    // it keeps the row, or comes to the nearest.
    void keysMoveTheCursor_data() {
        QTest::addColumn<QString>("keys"); // Right Left Up Down Home End Next-page Previous-page
        QTest::addColumn<QString>("kind"); // the menu item's object name
        QTest::addColumn<int>("row");      // 0 for the series' end
        QTest::newRow("where it starts") << ""
                                         << "N21" << 1;
        QTest::newRow("two right") << "RR"
                                   << "N21" << 3;
        QTest::newRow("left stops at the first") << "RLL"
                                                 << "N21" << 1;
        QTest::newRow("a page on, and back") << "NNP"
                                             << "N21" << 11;
        QTest::newRow("end") << "E"
                             << "N21" << 0;
        QTest::newRow("right stops at the end") << "ER"
                                                << "N21" << 0;
        QTest::newRow("left of the end") << "EL"
                                         << "N21" << 49;
        QTest::newRow("a page back from the end") << "EP"
                                                  << "N21" << 40;
        QTest::newRow("home") << "NH"
                              << "N21" << 1;
        QTest::newRow("down keeps the row") << "RRD"
                                            << "N31" << 3;
        QTest::newRow("down and up") << "RRDU"
                                     << "N21" << 3;
        QTest::newRow("up stops at the first series") << "RU"
                                                      << "N21" << 2;
        QTest::newRow("down to a shorter series") << "ELD"
                                                  << "N31" << 0;
        QTest::newRow("the legend's last series") << "DDDDDDD"
                                                  << "N4" << 1;
        // In a series below the first, Page Up and Home stop at its own start.
        QTest::newRow("a page back near a second series' start") << "DRRP"
                                                                 << "N31" << 1;
        QTest::newRow("home in a second series") << "DNH"
                                                 << "N31" << 1;
    }
    void keysMoveTheCursor() {
        QFETCH(QString, keys);
        QFETCH(QString, kind);
        QFETCH(int, row);
        ConvergenceWindow* chartWindow = activeChartOfPell();
        QVERIFY(chartWindow);
        ConvergenceChart* chart = chartWindow->chart();
        QCOMPARE(QApplication::focusWidget(), chart); // the first to take the focus
        const QHash<QChar, Qt::Key> names = {{u'R', Qt::Key_Right},    {u'L', Qt::Key_Left},
                                             {u'U', Qt::Key_Up},       {u'D', Qt::Key_Down},
                                             {u'H', Qt::Key_Home},     {u'E', Qt::Key_End},
                                             {u'N', Qt::Key_PageDown}, {u'P', Qt::Key_PageUp}};
        for (QChar key : keys)
            QTest::keyClick(chart, names.value(key));

        const QString caption = window->findChild<QAction*>(kind)->text();
        const int at = chart->cursorMark();
        QVERIFY(at >= 0);
        const ConvergenceChart::Mark mark = chart->marks().at(std::size_t(at));
        const morvane::ConvergenceSeries& series = chart->data().value().series.at(mark.kind);
        const QString text = chart->markText(at);
        QVERIFY2(text.startsWith(caption + QStringLiteral(", ")), qPrintable(text));
        if (row == 0) {
            QCOMPARE(mark.point, -1);
            QVERIFY2(text.contains(
                         QStringLiteral("שורה %1 ").arg(isolated(QString::number(series.endRow)))),
                     qPrintable(text));
        } else {
            QVERIFY2(text.contains(
                         QStringLiteral(", שורה %1, יחס: ").arg(isolated(QString::number(row)))),
                     qPrintable(text));
            QVERIFY2(
                text.endsWith(QStringLiteral(", ספרות עשרוניות נכונות: %1")
                                  .arg(series.points.at(std::size_t(mark.point)).correctDecimals)),
                qPrintable(text));
            // The list's run reads its ratio as the list shows it.
            if (kind == QLatin1String("N21"))
                QVERIFY2(text.contains(
                             QStringLiteral("יחס: %1,")
                                 .arg(isolated(
                                     window->FLV->model()->index(row - 1, 1).data().toString()))),
                         qPrintable(text));
        }

        // A screen reader finds the cursor's mark focused, named as it reads,
        // where it is drawn.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(chart);
        QVERIFY(accessible);
        // The marks, then the whole description.
        QCOMPARE(accessible->childCount(), int(chart->marks().size()) + 1);
        QAccessibleInterface* focused = accessible->focusChild();
        QVERIFY(focused);
        QCOMPARE(accessible->indexOfChild(focused), at);
        QCOMPARE(focused->text(QAccessible::Name), text);
        QVERIFY(focused->state().focused);
        QVERIFY(!accessible->child(at == 0 ? 1 : 0)->state().focused);
        if (const std::optional<QPointF> drawn = chart->markPosition(at, chart->size())) {
            const QPoint centre = chart->mapToGlobal(drawn->toPoint());
            // Centred on the mark, and about as large (a pointer takes a
            // 12-pixel square for it).
            const QRect box = focused->rect();
            QVERIFY2(box.contains(centre) && (box.center() - centre).manhattanLength() <= 2 &&
                         box.width() <= 24 && box.height() <= 24,
                     qPrintable(QStringLiteral("%1: %2,%3 %4x%5 for %6,%7")
                                    .arg(at)
                                    .arg(box.x())
                                    .arg(box.y())
                                    .arg(box.width())
                                    .arg(box.height())
                                    .arg(centre.x())
                                    .arg(centre.y())));
            QCOMPARE(accessible->childAt(centre.x(), centre.y()), focused);
        }
        // Away from the chart the mark keeps its name but not the focus.
        chartWindow->findChild<QPushButton*>(QStringLiteral("close"))->setFocus();
        QVERIFY(!focused->state().focused);
        QVERIFY(!accessible->focusChild());
    }

    // The chart is named by its window and described in a line: the list's
    // run, the cursor and the keys that matter first. Enter sends a screen
    // reader to what it shows in full: the header, the axes, each kind's
    // line and end, the keys; any other key back to the cursor.
    void aScreenReaderReadsTheHeaderAndLegend() {
        ConvergenceWindow* chartWindow = openChart();
        QVERIFY(chartWindow);
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(chartWindow->chart());
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::Chart);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("גרף התכנסות"));
        QVERIFY(accessible->state().focusable);
        QCOMPARE(accessible->childCount(), 0);
        QVERIFY(
            accessible->text(QAccessible::Description).startsWith(QStringLiteral("הרשימה ריקה")));

        runFrom(*window, window->N4, QStringLiteral("7"));
        ConvergenceChart* chart = chartWindow->chart();
        const QString announced = accessible->text(QAccessible::Description);
        QCOMPARE(
            announced,
            QStringLiteral("ברשימה: פי (פיבונאצי), מ־%1 ו־%2. הסמן: %3. החצים "
                           "מזיזים את הסמן, Enter מקריא את כל הגרף.")
                .arg(isolated(QStringLiteral("7")), isolated(QStringLiteral("1")),
                     chart->markText(chart->cursorMark()).section(QStringLiteral(", "), 0, 1)));
        chart->setFocus();
        QTRY_VERIFY(chart->hasFocus());
        const int cursor = chart->cursorMark();
        QCOMPARE(accessible->focusChild(), accessible->child(cursor));
        QTest::keyClick(chart, Qt::Key_Return);
        QAccessibleInterface* whole = accessible->child(int(chart->marks().size()));
        QVERIFY(whole);
        QCOMPARE(accessible->focusChild(), whole);
        QVERIFY(whole->state().focused);
        QVERIFY(!accessible->child(cursor)->state().focused);
        QCOMPARE(chart->cursorMark(), cursor);
        QCOMPARE(accessible->indexOfChild(whole), int(chart->marks().size()));
        const char32_t separator = window->decimalSeparator();
        const QStringList lines = whole->text(QAccessible::Name).split(u'\n');
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines[0], QStringLiteral("ערכי התחלה: %1 ו־%2   ·   מפריד עשרוני: \"%3\"   ·   "
                                          "ברשימה: פי (פיבונאצי)")
                               .arg(isolated(QStringLiteral("7")), isolated(QStringLiteral("1")),
                                    isolated(QString::fromUcs4(&separator, 1))));
        QVERIFY2(lines[1].startsWith(QStringLiteral("ציר אנכי: ספרות עשרוניות נכונות")),
                 qPrintable(lines[1]));
        QCOMPARE(lines[2], QStringLiteral("ציר אופקי: שורה ברשימה."));
        // The legend, in the menu's order, each kind with its own line.
        QSet<QString> styles;
        for (std::size_t i = 0; i < kindsInMenuOrder.size(); ++i) {
            const QString& line = lines[int(3 + i)];
            const QString caption = kindCaption(kindsInMenuOrder[i]);
            QVERIFY2(line.startsWith(caption + QStringLiteral(": קו ")), qPrintable(line));
            styles.insert(line.section(u',', 0, 0).section(QStringLiteral(": "), 1));
            QCOMPARE(line.contains(QStringLiteral("מודגש, הרצף שברשימה")),
                     kindsInMenuOrder[i] == morvane::skPhi);
            QVERIFY2(line.contains(QStringLiteral("השורה הוסרה והרצף נעצר כאן")) ||
                         line.contains(QStringLiteral("נכשל")),
                     qPrintable(line));
        }
        QCOMPARE(styles.size(), 6);
        QVERIFY2(lines[9].contains(QStringLiteral("Home")), qPrintable(lines[9]));
        QTest::keyClick(chart, Qt::Key_Right);
        QCOMPARE(accessible->focusChild(), accessible->child(cursor + 1));
        QVERIFY(!whole->state().focused);
    }

    // The chart names the list's run by its start values, whatever their
    // texts: in its header (and so its description) and in what a screen
    // reader hears as it takes the focus, leading zeros go and a long pasted
    // text is not repeated.
    void namesTheStartValuesNotTheirTexts_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("firstValue");
        QTest::addColumn<QString>("secondValue");
        QTest::newRow("leading zeros") << "0003"
                                       << "-01"
                                       << "3"
                                       << "-1";
        QTest::newRow("hexadecimal") << "$1F"
                                     << "+2"
                                     << "31"
                                     << "2";
        QTest::newRow("a long pasted text") << QString(100000, u'0') + QStringLiteral("7") << "1"
                                            << "7"
                                            << "1";
    }
    void namesTheStartValuesNotTheirTexts() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, firstValue);
        QFETCH(QString, secondValue);
        ConvergenceWindow* chartWindow = openChart();
        QVERIFY(chartWindow);
        runFrom(*window, window->N21, first, second);
        QVERIFY(reports->texts.isEmpty());
        const ConvergenceChart* chart = chartWindow->chart();
        QVERIFY(chart->data());
        const char32_t separator = window->decimalSeparator();
        const QString header = chart->summary().section(u'\n', 0, 0);
        QCOMPARE(header, QStringLiteral("ערכי התחלה: %1 ו־%2   ·   מפריד עשרוני: \"%3\"   ·   "
                                        "ברשימה: שורש 2 (פל)")
                             .arg(isolated(firstValue), isolated(secondValue),
                                  isolated(QString::fromUcs4(&separator, 1))));
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(chartWindow->chart());
        QVERIFY(accessible);
        const QString announced = accessible->text(QAccessible::Description);
        QVERIFY2(announced.startsWith(QStringLiteral("ברשימה: שורש 2 (פל), מ־%1 ו־%2. ")
                                          .arg(isolated(firstValue), isolated(secondValue))),
                 qPrintable(announced.left(200)));
        QVERIFY2(announced.size() < 300, qPrintable(QString::number(announced.size())));
    }

    // The cursor's tip stands in the plot's corner away from its mark: what
    // the focus adds to the picture, past the frame and the mark's ring, lies
    // on the other side of the plot's middle from the mark, and never on it.
    void theCursorsTipStandsAwayFromItsMark_data() {
        QTest::addColumn<QString>("keys"); // Down, End, Next page
        QTest::newRow("the first point") << "";
        QTest::newRow("the end") << "E";
        QTest::newRow("the middle of the series") << "NNN";
        QTest::newRow("a second series' end") << "DE";
    }
    void theCursorsTipStandsAwayFromItsMark() {
        QFETCH(QString, keys);
        ConvergenceWindow* chartWindow = activeChartOfPell();
        QVERIFY(chartWindow);
        ConvergenceChart* chart = chartWindow->chart();
        QVERIFY(chart->hasFocus());
        for (QChar key : keys)
            QTest::keyClick(chart, key == u'D'   ? Qt::Key_Down
                                   : key == u'N' ? Qt::Key_PageDown
                                                 : Qt::Key_End);
        const std::optional<QPointF> drawn =
            chart->markPosition(chart->cursorMark(), chart->size());
        if (!drawn)
            QFAIL("the cursor's mark is not drawn");
        const QImage focused = chart->grab().toImage();
        chartWindow->findChild<QPushButton*>(QStringLiteral("close"))->setFocus();
        const QImage plain = chart->grab().toImage();
        QCOMPARE(focused.size(), plain.size());
        const qreal ratio = focused.devicePixelRatio();
        const QPointF mark = *drawn * ratio;
        QRect added;
        for (int y = int(4 * ratio); y < focused.height() - int(4 * ratio); ++y)
            for (int x = int(4 * ratio); x < focused.width() - int(4 * ratio); ++x)
                if (focused.pixel(x, y) != plain.pixel(x, y) &&
                    QLineF(mark, QPointF(x, y)).length() > 13 * ratio)
                    added |= QRect(x, y, 1, 1);
        QVERIFY(!added.isEmpty());
        const qreal middle = chart->plotAt(chart->size()).center().x() * ratio;
        QVERIFY2(
            (mark.x() > middle ? added.right() < middle : added.left() > middle) &&
                !added.adjusted(-int(9 * ratio), -int(9 * ratio), int(9 * ratio), int(9 * ratio))
                     .contains(mark.toPoint()),
            qPrintable(QStringLiteral("box %1,%2 to %3,%4, mark at %5,%6, middle %7")
                           .arg(added.left())
                           .arg(added.top())
                           .arg(added.right())
                           .arg(added.bottom())
                           .arg(mark.x())
                           .arg(mark.y())
                           .arg(middle)));
    }

    // The cursor and the focus frame are drawn on the screen only: the image
    // copied or saved is the same with the focus or without.
    void theCursorIsDrawnOnTheScreenOnly() {
        ConvergenceWindow* chartWindow = activeChartOfPell();
        QVERIFY(chartWindow);
        ConvergenceChart* chart = chartWindow->chart();
        QTest::keyClick(chart, Qt::Key_End);
        QVERIFY(chart->hasFocus());
        const QImage focused = chart->grab().toImage();
        const QImage exported = chartWindow->image();
        chartWindow->findChild<QPushButton*>(QStringLiteral("close"))->setFocus();
        const QImage unfocused = chart->grab().toImage();
        QCOMPARE(chartWindow->image(), exported);
        QCOMPARE(unfocused.convertToFormat(QImage::Format_RGB32), exported);
        // The ring round the cursor's mark, in the highlight's colour.
        const QPoint at = chart->markPosition(chart->cursorMark(), chart->size()).value().toPoint();
        const QRgb ink = chart->palette().color(QPalette::Highlight).rgb();
        int ring = 0;
        for (int y = at.y() - 12; y <= at.y() + 12; ++y)
            for (int x = at.x() - 12; x <= at.x() + 12; ++x)
                ring += focused.pixel(x, y) == ink && unfocused.pixel(x, y) != ink;
        QVERIFY2(ring > 20, qPrintable(QString::number(ring)));
    }

    // The layers kept between repaints follow everything they show: after
    // each change the chart on the screen is the chart drawn afresh at its
    // size, and a cursor move draws the cursor alone over the kept layers.
    void theKeptLayersFollowWhatTheyShow_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("a larger window") << "size";
        QTest::newRow("another run") << "run";
        QTest::newRow("another palette") << "palette";
        QTest::newRow("another font") << "font";
    }
    void theKeptLayersFollowWhatTheyShow() {
        QFETCH(QString, change);
        ConvergenceWindow* chartWindow = activeChartOfPell();
        QVERIFY(chartWindow);
        ConvergenceChart* chart = chartWindow->chart();
        const auto afresh = [chart] {
            QImage image(chart->size(), QImage::Format_RGB32);
            QPainter painter(&image);
            chart->paintChart(painter, QRectF(QPointF(0, 0), chart->size()));
            return image;
        };
        const auto onScreen = [chart] {
            return chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        // A cursor move: the cursor is drawn elsewhere, the layers are not
        // drawn again.
        QTest::keyClick(chart, Qt::Key_End);
        const QImage atTheEnd = onScreen();
        const int drawings = chart->backdrop().drawings();
        QTest::keyClick(chart, Qt::Key_Home);
        QVERIFY(onScreen() != atTheEnd);
        QCOMPARE(chart->backdrop().drawings(), drawings);

        chartWindow->findChild<QPushButton*>(QStringLiteral("close"))->setFocus();
        const QImage before = onScreen();
        QCOMPARE(before, afresh());
        const QSize size = chart->size();
        if (change == u"size") {
            chartWindow->resize(chartWindow->size() + QSize(120, 80));
            QTRY_VERIFY(chart->size() != size);
        } else if (change == u"run") {
            runFrom(*window, window->N31);
        } else if (change == u"palette") {
            QPalette colours = chart->palette();
            colours.setColor(QPalette::Base, QColor(255, 250, 230));
            chart->setPalette(colours);
        } else {
            QFont larger = chart->font();
            if (larger.pixelSize() > 0)
                larger.setPixelSize(larger.pixelSize() * 3 / 2);
            else
                larger.setPointSizeF(larger.pointSizeF() * 1.5);
            chart->setFont(larger);
        }
        const QImage after = onScreen();
        QVERIFY(after != before);
        QCOMPARE(after, afresh());
    }

    void savesPngAndSvg() {
        ConvergenceWindow* chart = openChart();
        QVERIFY(chart);
        runFrom(*window, window->N21);
        QTemporaryDir folder(QDir::currentPath() + QStringLiteral("/chart-XXXXXX"));
        QVERIFY(folder.isValid());

        const QString png = folder.filePath(QStringLiteral("chart.png"));
        QCOMPARE(chart->savePng(png), std::nullopt);
        const QImage image(png);
        // The chart at its natural size, whatever the window's: a smaller
        // window saves the same picture.
        const QSize natural = chart->chart()->sizeHint();
        QCOMPARE(image.size(), natural);
        chart->resize(chart->minimumSize());
        QTRY_COMPARE(chart->chart()->size(), chart->chart()->minimumSize());
        QVERIFY(chart->chart()->size() != natural);
        const QString smaller = folder.filePath(QStringLiteral("smaller.png"));
        QCOMPARE(chart->savePng(smaller), std::nullopt);
        QCOMPARE(QImage(smaller), image);
        // The bold series is drawn in its kind's own colour.
        int seriesPixels = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                seriesPixels += image.pixel(x, y) == qRgb(0x00, 0x72, 0xB2);
        QVERIFY2(seriesPixels > 200, qPrintable(QString::number(seriesPixels)));

        const QString svg = folder.filePath(QStringLiteral("chart.svg"));
        QCOMPARE(chart->saveSvg(svg), std::nullopt);
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY(text.startsWith(QStringLiteral("<?xml")));
        QVERIFY(text.contains(QStringLiteral("<svg")));
        QVERIFY(text.contains(QStringLiteral("<title>גרף התכנסות</title>")));
        QVERIFY(text.contains(QStringLiteral("#0072b2")));
        // Its words are outlines; the same words as text are in its <desc>,
        // for search and reading.
        QXmlStreamReader reader(text);
        QString description;
        while (!reader.atEnd())
            if (reader.readNext() == QXmlStreamReader::StartElement &&
                reader.name() == QLatin1String("desc"))
                description = reader.readElementText();
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        QCOMPARE(description, chart->chart()->summary());
        QVERIFY(description.contains(QStringLiteral("ברשימה: שורש 2 (פל)")));
        QVERIFY(!text.contains(QStringLiteral("<text")));
        // Scaled, not cut, wherever it is shown at another size.
        QVERIFY2(
            text.contains(
                QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(natural.width()).arg(natural.height())),
            qPrintable(text.left(600)));
    }

    // At the chart's minimum size, and wider, the header's lines wrap and
    // the legend's entries flow onto further lines: nothing is cut or
    // overlaps, and the plot stays below them with room to read.
    void legendAndHeaderAreWholeAtAnySize_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("withRun");
        QTest::newRow("minimum, empty list") << 0 << false;
        QTest::newRow("minimum, after a run") << 0 << true;
        QTest::newRow("600, after a run") << 600 << true;
        QTest::newRow("size hint, after a run") << 1000 << true;
    }
    void legendAndHeaderAreWholeAtAnySize() {
        QFETCH(int, width);
        QFETCH(bool, withRun);
        ConvergenceWindow* window = openChart();
        QVERIFY(window);
        if (withRun)
            runFrom(*this->window, this->window->N21);
        const ConvergenceChart* chart = window->chart();
        const QSizeF size(width > 0 ? width : chart->minimumWidth(), chart->minimumHeight());
        QPointF topLeft;
        const ChartLegend legend = chart->legendAt(size, &topLeft);
        const double room = size.width() - 2 * topLeft.x();
        QVERIFY(room > 0);
        for (const ChartText& line : legend.header())
            QVERIFY2(line.naturalWidth() <= room, qPrintable(QString::number(line.naturalWidth())));
        QCOMPARE(legend.entries().size(), kindsInMenuOrder.size());
        for (std::size_t i = 0; i < legend.entries().size(); ++i) {
            const ChartLegend::Entry& entry = legend.entries()[i];
            QCOMPARE(entry.caption, kindCaption(kindsInMenuOrder[i]));
            QVERIFY2(entry.rect.left() >= 0 && entry.rect.right() <= room,
                     qPrintable(entry.caption));
            QVERIFY(entry.rect.bottom() <= legend.height());
            for (std::size_t j = 0; j < i; ++j)
                QVERIFY2(
                    !entry.rect.intersects(legend.entries()[j].rect),
                    qPrintable(entry.caption + QLatin1Char('/') + legend.entries()[j].caption));
        }
        const QRectF plot = chart->plotAt(size);
        QVERIFY(plot.top() >= topLeft.y() + legend.height());
        QVERIFY2(plot.height() >= 120, qPrintable(QString::number(plot.height())));
        QVERIFY(plot.width() >= 300);
        if (width == 0) // the minimum size needs more than one legend line
            QVERIFY(legend.entries().back().rect.top() > legend.entries().front().rect.top());
    }

    // The saved SVG draws its Hebrew captions as the window does: librsvg
    // renders it like the PNG export, within antialiasing (compared at a
    // quarter of the size), and at the chart's size. The files stay in
    // svg-in-librsvg/ to look at.
    void theSvgLooksAsThePngInLibrsvg_data() {
        QTest::addColumn<bool>("minimum");
        QTest::addColumn<bool>("withRun");
        QTest::newRow("shown size, after a run") << false << true;
        QTest::newRow("minimum size, after a run") << true << true;
        QTest::newRow("shown size, empty list") << false << false;
    }
    void theSvgLooksAsThePngInLibrsvg() {
        QFETCH(bool, minimum);
        QFETCH(bool, withRun);
        const QStringList tools = {QStringLiteral("rsvg-convert"), QStringLiteral("convert"),
                                   QStringLiteral("compare")};
        for (const QString& tool : tools) {
            if (!QStandardPaths::findExecutable(tool).isEmpty())
                continue;
            SKIP_OR_FAIL_UNDER_CI(
                qPrintable(tool + QStringLiteral(" is not installed (scripts/bootstrap test)")));
        }
        ConvergenceWindow* chart = openChart();
        QVERIFY(chart);
        if (withRun)
            runFrom(*window, window->N21);
        if (minimum) {
            chart->resize(chart->minimumSize());
            QTRY_COMPARE(chart->chart()->size(), chart->chart()->minimumSize());
        }
        QDir folder(QDir::current().filePath(QStringLiteral("svg-in-librsvg/") +
                                             QString::fromLatin1(QTest::currentDataTag())));
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        const auto file = [&folder](const char* name) {
            return folder.filePath(QLatin1String(name));
        };
        QCOMPARE(chart->savePng(file("chart.png")), std::nullopt);
        QCOMPARE(chart->saveSvg(file("chart.svg")), std::nullopt);
        const QSize size = chart->chart()->sizeHint();
        const auto tool = [](const QString& program, const QStringList& arguments) {
            QProcess process;
            process.start(program, arguments);
            process.waitForFinished(60000);
            return QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        };
        tool(QStringLiteral("rsvg-convert"),
             {QStringLiteral("-w"), QString::number(size.width()), QStringLiteral("-h"),
              QString::number(size.height()), QStringLiteral("-b"), QStringLiteral("white"),
              QStringLiteral("-o"), file("librsvg.png"), file("chart.svg")});
        QCOMPARE(QImage(file("librsvg.png")).size(), size);
        // At its own size (in millimetres, at a CSS pixel's 96 per inch) the
        // document is as large as the chart, within the millimetres' rounding.
        tool(QStringLiteral("rsvg-convert"),
             {QStringLiteral("-o"), file("librsvg-own-size.png"), file("chart.svg")});
        const QSize own = QImage(file("librsvg-own-size.png")).size();
        QVERIFY2(std::abs(own.width() - size.width()) <= 1 &&
                     std::abs(own.height() - size.height()) <= 1,
                 qPrintable(QStringLiteral("%1x%2").arg(own.width()).arg(own.height())));
        for (const char* name : {"chart", "librsvg"})
            tool(QStringLiteral("convert"),
                 {file(name) + QStringLiteral(".png"), QStringLiteral("-scale"),
                  QStringLiteral("25%"), file(name) + QStringLiteral("-quarter.png")});
        const QString differing =
            tool(QStringLiteral("compare"),
                 {QStringLiteral("-metric"), QStringLiteral("AE"), QStringLiteral("-fuzz"),
                  QStringLiteral("20%"), file("chart-quarter.png"), file("librsvg-quarter.png"),
                  file("difference.png")});
        // ImageMagick 7.1.2 and later print the count and, in brackets, its
        // share of the image ("12 (0.0004)"); older ones the count alone.
        bool number = false;
        const int pixels = differing.section(u' ', 0, 0).toInt(&number);
        QVERIFY2(number && pixels <= 10, qPrintable(differing + QStringLiteral(" pixels differ")));
    }

    void copiesTheChartAsAnImage() {
        ConvergenceWindow* chart = openChart();
        QVERIFY(chart);
        runFrom(*window, window->N21);
        chart->findChild<QPushButton*>(QStringLiteral("copyImage"))->click();
        const QImage copied = QApplication::clipboard()->image();
        QCOMPARE(copied.size(), chart->chart()->sizeHint());
        QCOMPARE(copied.convertToFormat(QImage::Format_RGB32), chart->image());
    }

    // A PNG or SVG that cannot be written, before the file was opened or
    // after: the save-failure box names the file and the system's reason,
    // and the file stays as it was.
    void aFailedSaveNamesTheFileAndTheReason_data() {
        failing_save::addColumns();
        for (const char* format : {"PNG", "SVG"})
            failing_save::addRows(QStringLiteral("chart.") + QString(format).toLower(),
                                  failing_save::Rows::All, QString(format) + ", ");
    }
    void aFailedSaveNamesTheFileAndTheReason() {
        const QString format = QString(QTest::currentDataTag()).section(',', 0, 0);
        const FailingSave save = FailingSave::ofTheRow();
        if (!save.ready())
            QSKIP("no full device nor mount namespace here (the ctest "
                  "convergence_chart_full_device brings them)");
        ConvergenceWindow* chart = openChart();
        QVERIFY(chart);
        runFrom(*window, window->N21);
        QString shown;
        ModalSteps steps({FailingSave::boxStep(shown)});
        {
            const auto inForce = save.fault();
            QVERIFY(!chart->saveTo(save.path(), format));
        }
        QCOMPARE(steps.done(), size_t(1));
        save.verify(shown);
    }

    // An image that does not encode is a failed save too: nothing written.
    void anImageThatDoesNotEncode() {
        QTemporaryDir folder(QDir::currentPath() + QStringLiteral("/chart-XXXXXX"));
        const QString path = folder.filePath(QStringLiteral("chart.png"));
        const std::optional<QString> failure = writeImage(path, QImage(), "PNG");
        QVERIFY(failure && !failure->isEmpty());
        QVERIFY(!QFileInfo::exists(path));
    }
};

QTEST_MAIN(TestConvergenceChart)
#include "convergence_chart_test.moc"
