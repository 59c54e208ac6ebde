// SPDX-License-Identifier: MIT
// Getting the results out of the list: copy, the context menu, save as CSV,
// tooltips on cut cells, and the same texts as the table tool.
#include "failing_save.h"
#include "locale_switch.h"
#include "modal_steps.h"
#include "table_tool.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolTip>
#include <QWindow>

namespace {

// Runs the window and the tool are compared on: long formulas, the comma
// separator (a quoted CSV field), a failed division's empty row.
void addToolRuns() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    struct Case {
        const char* name;
        const char* locale;
        const char* item;
        const char* kind;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"root 6", "C.UTF-8", "N61", "root6", "0", "1"},
        {"comma separator, quoted", "de_DE.UTF-8", "N21", "root2", "0", "1"},
        {"failed division", "C.UTF-8", "N4", "phi", "-1", "1"},
    };
    for (const Case& c : cases)
        QTest::newRow(c.name) << QString(c.locale) << QString(c.item) << QString(c.kind)
                              << QString(c.first) << QString(c.second);
}

} // namespace

class TestResultsOut : public QObject {
    Q_OBJECT
    ShownWindow window;

  private slots:
    void init() {
        qputenv("LC_ALL", "C.UTF-8");
        window = showWindow();
        window->FLV->setFocus();
        QApplication::clipboard()->clear();
    }
    void cleanup() { window.reset(); }

    // Ctrl+A then Ctrl+C (or Ctrl+Insert) copies exactly what the table tool
    // prints for the same run, in the environment's numeric locale; a failed
    // division's row is two TABs.
    void copyAllIsTheToolsOutput_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("copyKey");
        struct Case {
            const char* name;
            const char* locale;
            const char* item;
            const char* kind;
            const char* first;
            const char* second;
            int copyKey;
        };
        const Case cases[] = {
            {"C, root 2", "C.UTF-8", "N21", "root2", "0", "1", Qt::Key_C},
            {"de_DE, phi, Ctrl+Insert", "de_DE.UTF-8", "N4", "phi", "0", "1", Qt::Key_Insert},
            {"ar_EG, root 6", "ar_EG.UTF-8", "N61", "root6", "0", "1", Qt::Key_C},
            {"ps_AF, root 5", "ps_AF.UTF-8", "N51", "root5", "3", "7", Qt::Key_C},
            {"es_PE, failed division", "es_PE.UTF-8", "N4", "phi", "-1", "1", Qt::Key_C},
        };
        for (const Case& c : cases)
            QTest::newRow(c.name) << QString(c.locale) << QString(c.item) << QString(c.kind)
                                  << QString(c.first) << QString(c.second) << c.copyKey;
    }
    void copyAllIsTheToolsOutput() {
        QFETCH(QString, locale);
        QFETCH(QString, item);
        QFETCH(QString, kind);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, copyKey);
        const LocaleSwitch switched(locale.toUtf8(), window.get());
        ReportRecorder reports;
        runFrom(*window, window->findChild<QAction*>(item), first, second);
        QTest::keyClick(window->FLV, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window->FLV, Qt::Key(copyKey), Qt::ControlModifier);
        const ToolRun expected = runTableTool({"--", kind, first, second});
        QVERIFY(!expected.out.isEmpty());
        QCOMPARE(QApplication::clipboard()->text().toUtf8(), expected.out);
    }

    // The window and the tool agree on the decimal separator in every locale,
    // installed or not, whatever the separator's length in UTF-8 (ps_AF's
    // U+066B is two bytes; the test's own locales, built with localedef into
    // MORVANE_TEST_LOCALES, give three and four).
    void sameSeparatorAsTheTool_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("separator");
        for (const char* locale :
             {"ar_EG.UTF-8", "fa_IR.UTF-8", "fr_CH.UTF-8", "en_ZA.UTF-8", "af_ZA.UTF-8",
              "es_PE.UTF-8", "de_DE.UTF-8", "ar_EG", "xx_YY.UTF-8", "C"})
            QTest::newRow(locale) << locale << QString();
        QTest::newRow("ps_AF.UTF-8, 2 bytes") << "ps_AF.UTF-8" << QStringLiteral("\u066B");
        QTest::newRow("3 bytes") << "xx_SEP3.UTF-8" << QStringLiteral("\u2396");
        QTest::newRow("4 bytes") << "xx_SEP4.UTF-8" << QStringLiteral("\U0001F600");
    }
    void sameSeparatorAsTheTool() {
        QFETCH(QString, locale);
        QFETCH(QString, separator);
        // Where glibc finds the test's own locales; the installed ones stay
        // found as well.
        qputenv("LOCPATH", MORVANE_TEST_LOCALES);
        QString tool;
        {
            const LocaleSwitch switched(locale.toUtf8(), window.get());
            window->N4->trigger();
            tool = QString::fromUtf8(runTableTool({"phi", "0", "5"}).out);
        }
        qunsetenv("LOCPATH");
        const QString shown = window->FLV->topLevelItem(2)->text(1);
        if (!separator.isEmpty())
            QCOMPARE(shown,
                     QStringLiteral("1") + separator + QStringLiteral("5000000000000000000"));
        QCOMPARE(shown + '\t', tool.section('\n', 2, 2).section('\t', 0, 0) + '\t');
    }

    // Selected rows are copied in list order, whatever order they were
    // selected in.
    void copySelectionInListOrder() {
        runFrom(*window, window->N21);
        const QList<QByteArray> lines = runTableTool({"root2", "0", "1"}).out.split('\n');
        QVERIFY2(lines.size() > 7, "the table tool printed too few rows");
        auto* list = window->FLV;
        list->setCurrentItem(list->topLevelItem(7));
        list->topLevelItem(2)->setSelected(true);
        list->topLevelItem(4)->setSelected(true);
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text().toUtf8(),
                 lines[2] + '\n' + lines[4] + '\n' + lines[7] + '\n');
    }

    // Right click, the Menu key and Shift+F10 open the same menu: Hebrew,
    // right to left, copy, select all, save as CSV, print, each disabled
    // while it has nothing to act on, then the chart.
    void contextMenu_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("right click") << "mouse";
        // The X11 platform turns the Menu key into a keyboard context menu
        // event for the focus widget; the offscreen one does not.
        QTest::newRow("Menu key") << "menu";
        QTest::newRow("Shift+F10") << "shift+f10";
    }
    void contextMenu() {
        QFETCH(QString, how);
        QMenu* menu = window->listContextMenu();
        const auto open = [&] {
            if (how == "mouse") {
                const QPoint at(500, 40);
                QContextMenuEvent event(QContextMenuEvent::Mouse, at,
                                        window->FLV->viewport()->mapToGlobal(at));
                QApplication::sendEvent(window->FLV->viewport(), &event);
            } else if (how == "menu") {
                QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(10, 10),
                                        window->FLV->mapToGlobal(QPoint(10, 10)));
                QApplication::sendEvent(window->FLV, &event);
            } else {
                QTest::keyClick(window->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
            }
            QTRY_VERIFY(menu->isVisible());
        };
        const auto enabled = [&] {
            QString flags;
            for (QAction* action : menu->actions().first(4))
                flags += action->isEnabled() ? '1' : '0';
            return flags;
        };
        open();
        QCOMPARE(menu->layoutDirection(), Qt::RightToLeft);
        const QList<QAction*> items = menu->actions();
        // Copy, select all, save as CSV…, print…, then the convergence chart.
        QCOMPARE(items.size(), 5);
        QCOMPARE(items[4], window->convergenceChartAction);
        QCOMPARE(items[0]->text(), QStringLiteral("העתק"));
        QCOMPARE(items[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
        QCOMPARE(items[1]->text(), QStringLiteral("בחר הכל"));
        QCOMPARE(items[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
        QCOMPARE(items[2]->text(), QStringLiteral("שמור כ-CSV…"));
        QCOMPARE(items[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(items[3]->text(), QStringLiteral("הדפסה…"));
        QCOMPARE(items[3]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        QCOMPARE(enabled(), "0000");
        // The first item stands against the menu's right edge.
        QVERIFY(menu->actionGeometry(items[0]).right() >= menu->width() - 8);
        menu->close();

        window->N41->trigger();
        window->FLV->clearSelection();
        open();
        QCOMPARE(enabled(), "0111");
        menu->close();
        window->FLV->topLevelItem(0)->setSelected(true);
        open();
        QCOMPARE(enabled(), "1111");
        items[1]->trigger();
        QCOMPARE(window->FLV->selectedItems().size(), window->FLV->topLevelItemCount());
        menu->close();
        window->N2->trigger();
        open();
        QCOMPARE(enabled(), "0000");
        menu->close();
    }

    // The CSV is byte for byte the tool's --csv for the same run.
    void saveCsvAsTheTool_data() { addToolRuns(); }
    void saveCsvAsTheTool() {
        QFETCH(QString, locale);
        QFETCH(QString, item);
        QFETCH(QString, kind);
        QFETCH(QString, first);
        QFETCH(QString, second);
        const LocaleSwitch switched(locale.toUtf8(), window.get());
        ReportRecorder reports;
        runFrom(*window, window->findChild<QAction*>(item), first, second);
        QTemporaryDir folder(QDir::currentPath() + "/results_out-XXXXXX");
        const QString path = folder.filePath(QStringLiteral("rows.csv"));
        QVERIFY(window->saveCsvTo(path));
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), runTableTool({"--csv", "--", kind, first, second}).out);
    }

    // A file that cannot be written, before it was opened or after: the box
    // names the file and the system's reason, the file stays as it was
    // (absent, or the old bytes), and the list stays as it was.
    void saveFailureReported_data() {
        failing_save::addColumns();
        failing_save::addRows("rows.csv");
    }
    void saveFailureReported() {
        const FailingSave save = FailingSave::ofTheRow();
        if (!save.ready())
            QSKIP("no full device nor mount namespace here (the ctest results_out_full_device "
                  "brings them)");
        // 91 rows: more than the file-size limit, and than the device holds.
        runFrom(*window, window->N4);
        const int rows = window->FLV->topLevelItemCount();
        QString shown;
        ModalSteps steps({FailingSave::boxStep(shown)});
        {
            const auto inForce = save.fault();
            QVERIFY(!window->saveCsvTo(save.path()));
        }
        QCOMPARE(steps.done(), size_t(1));
        save.verify(shown);
        QCOMPARE(window->FLV->topLevelItemCount(), rows);
    }

    // A cell cut short shows its whole text as a tooltip; a cell that fits
    // shows none.
    void tooltipOnCutCells() {
        runFrom(*window, window->N61);
        auto* list = window->FLV;
        QTreeWidgetItem* last = list->topLevelItem(list->topLevelItemCount() - 1);
        list->scrollToItem(last);
        const auto tipAt = [&](int column) {
            QToolTip::hideText();
            if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
                return QStringLiteral("<tooltip stays>");
            const QRect cell = list->visualRect(list->indexFromItem(last, column));
            QHelpEvent event(QEvent::ToolTip, cell.center(),
                             list->viewport()->mapToGlobal(cell.center()));
            QApplication::sendEvent(list->viewport(), &event);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        // The formula of the last root 6 row is wider than its column.
        const QString formula = last->text(3);
        QVERIFY(list->fontMetrics().horizontalAdvance(formula) > list->header()->sectionSize(3));
        QCOMPARE(tipAt(2), QString());
        QCOMPARE(tipAt(3), formula);
        QToolTip::hideText();
    }

    // After a run or a clear, the list tells assistive tools how many rows
    // it holds.
    void accessibleRowCount_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("description");
        struct Case {
            const char* name;
            const char* item;
            const char* first;
            const char* description;
        };
        const Case cases[] = {
            {"root 2", "N21", "0", "49 שורות"},
            {"one failed row", "N4", "1", "שורה אחת"},
            {"cleared", "N2", "0", "אין שורות"},
        };
        for (const Case& c : cases)
            QTest::newRow(c.name) << QString(c.item) << QString(c.first)
                                  << QString::fromUtf8(c.description);
    }
    void accessibleRowCount() {
        QFETCH(QString, item);
        QFETCH(QString, first);
        QFETCH(QString, description);
        ReportRecorder reports;
        window->N61->trigger();
        // From the first value and 1 (0 for the failed division).
        runFrom(*window, window->findChild<QAction*>(item), first, item == "N4" ? "0" : "1");
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(window->FLV);
        QVERIFY(list);
        QCOMPARE(list->text(QAccessible::Description), description);
    }

    // What a screen reader reads cell by cell is what the table tool prints:
    // the ratio, the term and the formula of every row in order, a failed
    // division's row three empty cells, in the environment's numeric locale.
    void accessibleCellsAreTheToolsRows_data() { addToolRuns(); }
    void accessibleCellsAreTheToolsRows() {
        QFETCH(QString, locale);
        QFETCH(QString, item);
        QFETCH(QString, kind);
        QFETCH(QString, first);
        QFETCH(QString, second);
        const LocaleSwitch switched(locale.toUtf8(), window.get());
        ReportRecorder reports;
        runFrom(*window, window->findChild<QAction*>(item), first, second);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(window->FLV);
        QVERIFY(list && list->tableInterface());
        QAccessibleTableInterface* table = list->tableInterface();
        QString read;
        for (int row = 0; row < table->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < table->columnCount(); ++column) {
                QAccessibleInterface* cell = table->cellAt(row, column);
                QVERIFY(cell);
                cells.append(cell->text(QAccessible::Name));
            }
            read += cells.join('\t') + '\n';
        }
        const ToolRun expected = runTableTool({"--", kind, first, second});
        QVERIFY(!expected.out.isEmpty());
        QCOMPARE(read.toUtf8(), expected.out);
    }

    // A message with a NUL reaches the report whole.
    void errorTextKeepsNul() {
        ReportRecorder reports;
        const QString pasted = QStringLiteral("1") + QChar(0) + QStringLiteral("2");
        window->Edit1->setText(pasted);
        window->N4->trigger();
        QCOMPARE(reports.texts, QStringList{"''" + pasted + "'' is not a valid integer value."});
    }
};

QTEST_MAIN(TestResultsOut)
#include "results_out_test.moc"
