// SPDX-License-Identifier: MIT
// Getting the results out of the list: copy, the context menu, save as CSV,
// tooltips on cut cells, and the same texts as the table tool.
#include "common/bidi_isolate.h"
#include "failing_save.h"
#include "locale_switch.h"
#include "modal_steps.h"
#include "morvane/table_text.h"
#include "table_tool.h"
#include "window/run_commands.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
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

// A run the window and the tool are compared on, in a numeric locale, and
// the key that copies it after Ctrl+A (C, or Insert).
struct ToolRunCase {
    const char* locale;
    morvane::TSequenceKind kind;
    const char* first;
    const char* second;
    Qt::Key copyKey;
};

// Long formulas, the comma separator (a quoted CSV field), separators of two
// bytes and more, a failed division's empty row, both copy keys.
void addToolRuns() {
    QTest::addColumn<ToolRunCase>("run");
    const std::pair<const char*, ToolRunCase> cases[] = {
        {"C, root 2", {"C.UTF-8", morvane::skRoot2, "0", "1", Qt::Key_C}},
        {"C, root 6", {"C.UTF-8", morvane::skRoot6, "0", "1", Qt::Key_C}},
        {"de_DE, root 2, comma separator, quoted",
         {"de_DE.UTF-8", morvane::skRoot2, "0", "1", Qt::Key_C}},
        {"de_DE, phi, Ctrl+Insert", {"de_DE.UTF-8", morvane::skPhi, "0", "1", Qt::Key_Insert}},
        {"ar_EG, root 6", {"ar_EG.UTF-8", morvane::skRoot6, "0", "1", Qt::Key_C}},
        {"ps_AF, root 5", {"ps_AF.UTF-8", morvane::skRoot5, "3", "7", Qt::Key_C}},
        {"C, failed division", {"C.UTF-8", morvane::skPhi, "-1", "1", Qt::Key_C}},
        {"es_PE, failed division", {"es_PE.UTF-8", morvane::skPhi, "-1", "1", Qt::Key_C}},
    };
    for (const auto& [name, run] : cases)
        QTest::newRow(name) << run;
}

// The run's kind as the tool names it.
QString toolKind(const ToolRunCase& run) {
    return QString::fromUtf8(morvane::kindName(run.kind).data());
}

// Types the run's start values and runs its kind from its menu item.
void runInWindow(TForm1& window, const ToolRunCase& run) {
    runFrom(window, window.*runCommand(run.kind).item, run.first, run.second);
}

} // namespace

Q_DECLARE_METATYPE(ToolRunCase)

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
    void copyAllIsTheToolsOutput_data() { addToolRuns(); }
    void copyAllIsTheToolsOutput() {
        QFETCH(ToolRunCase, run);
        const LocaleSwitch switched(run.locale, window.get());
        ReportRecorder reports;
        runInWindow(*window, run);
        QTest::keyClick(window->FLV, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window->FLV, run.copyKey, Qt::ControlModifier);
        const ToolRun expected = runTableTool({"--", toolKind(run), run.first, run.second});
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
        const QString shown = window->FLV->model()->index(2, 1).data().toString();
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
        list->setCurrentIndex(list->model()->index(7, 0));
        list->selectionModel()->select(list->model()->index(2, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        list->selectionModel()->select(list->model()->index(4, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text().toUtf8(),
                 lines[2] + '\n' + lines[4] + '\n' + lines[7] + '\n');
    }

    // Right click, the Menu key and Shift+F10 open the same menu: Hebrew,
    // right to left, copy, copy the ratio, select all, save as CSV, print,
    // each disabled while it has nothing to act on, then the chart and,
    // apart, the help with its key.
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
            for (QAction* action : menu->actions().first(5))
                flags += action->isEnabled() ? '1' : '0';
            return flags;
        };
        open();
        QCOMPARE(menu->layoutDirection(), Qt::RightToLeft);
        const QList<QAction*> items = menu->actions();
        // Copy, copy the ratio, select all, save as CSV…, print…, the
        // convergence chart, then the help.
        QCOMPARE(items.size(), 8);
        QCOMPARE(items[5], window->convergenceChartAction);
        QCOMPARE(items[0]->text(), QStringLiteral("העתק"));
        QCOMPARE(items[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
        QCOMPARE(items[1]->text(), QStringLiteral("העתק את היחס"));
        QCOMPARE(items[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
        QCOMPARE(items[2]->text(), QStringLiteral("בחר הכל"));
        QCOMPARE(items[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
        QCOMPARE(items[3]->text(), QStringLiteral("שמור כ־CSV…"));
        QCOMPARE(items[3]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(items[4]->text(), QStringLiteral("הדפסה…"));
        QCOMPARE(items[4]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        QVERIFY(items[6]->isSeparator());
        QCOMPARE(items[7]->text(), QStringLiteral("עזרה"));
        QCOMPARE(items[7]->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(enabled(), "00000");
        // The first item stands against the menu's right edge.
        QVERIFY(menu->actionGeometry(items[0]).right() >= menu->width() - 8);
        menu->close();

        window->N41->trigger();
        window->FLV->clearSelection();
        open();
        QCOMPARE(enabled(), "00111");
        menu->close();
        window->FLV->setCurrentIndex(window->FLV->model()->index(0, 0));
        open();
        QCOMPARE(enabled(), "11111");
        items[2]->trigger();
        QCOMPARE(window->FLV->selectionModel()->selectedRows().size(), window->FLV->rowCount());
        menu->close();
        window->N2->trigger();
        open();
        QCOMPARE(enabled(), "00000");
        // The help's item opens the help.
        items[7]->trigger();
        QTRY_VERIFY(window->findChild<QDialog*>(QStringLiteral("helpWindow")));
        QTRY_VERIFY(window->findChild<QDialog*>(QStringLiteral("helpWindow"))->isVisible());
    }

    // Ctrl+Shift+C, and its item in the list's menu, put the current row's
    // ratio on the clipboard, its text alone, as a calculator copies its
    // result; the selection is not what it copies.
    void copyTheRatio() {
        window->N31->trigger();
        ResultListView* list = window->FLV;
        list->setFocus();
        list->setCurrentIndex(list->model()->index(3, 0));
        list->selectionModel()->select(list->model()->index(5, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QApplication::clipboard()->clear();
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QApplication::clipboard()->text(), rowTexts(*window, 3)[0]);
        QTest::keyClick(list, Qt::Key_Down);
        window->copyRatio->trigger();
        QCOMPARE(QApplication::clipboard()->text(), rowTexts(*window, 4)[0]);
        QVERIFY(!QApplication::clipboard()->text().contains(u'\n'));
    }

    // The CSV is byte for byte the tool's --csv for the same run.
    void saveCsvAsTheTool_data() { addToolRuns(); }
    void saveCsvAsTheTool() {
        QFETCH(ToolRunCase, run);
        const LocaleSwitch switched(run.locale, window.get());
        ReportRecorder reports;
        runInWindow(*window, run);
        QTemporaryDir folder(QDir::currentPath() + "/results_out-XXXXXX");
        const QString path = folder.filePath(QStringLiteral("rows.csv"));
        QVERIFY(window->saveCsvTo(path));
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(),
                 runTableTool({"--csv", "--", toolKind(run), run.first, run.second}).out);
    }

    // Over an old file whose name is near the longest a name may be (too
    // long for a temporary file named after it): saved all the same, byte
    // for byte, the old file's permissions kept, nothing else left in the
    // folder. On the file system the tests run on, not a pretended one.
    void saveUnderLongName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("old");
        QTest::newRow("250 bytes, over an old file") << QString(246, u'n') + ".csv" << true;
        QTest::newRow("255 bytes, over an old file") << QString(251, u'n') + ".csv" << true;
        QTest::newRow("255 bytes, new") << QString(251, u'n') + ".csv" << false;
        QTest::newRow("Hebrew, 252 bytes") << QString(124, u'ש') + ".csv" << true;
        QTest::newRow("248 bytes, the longest QSaveFile takes")
            << QString(244, u'n') + ".csv" << true;
    }
    void saveUnderLongName() {
        QFETCH(QString, name);
        QFETCH(bool, old);
        QVERIFY(name.toUtf8().size() <= 255);
        runFrom(*window, window->N61);
        QTemporaryDir folder(QDir::currentPath() + "/long-name-XXXXXX");
        const QString path = folder.filePath(name);
        const QFileDevice::Permissions readable =
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
        if (old) {
            QFile file(path);
            QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
            QVERIFY(file.write("the old file\n") > 0);
            file.close();
            QVERIFY(file.setPermissions(readable));
        }
        ReportRecorder reports;
        QString shown;
        ModalSteps steps({FailingSave::boxStep(shown)});
        const bool saved = window->saveCsvTo(path);
        QVERIFY2(saved, qPrintable(shown));
        QCOMPARE(steps.done(), size_t(0));
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), runTableTool({"--csv", "root6", "0", "1"}).out);
        if (old)
            QCOMPARE(written.permissions() & ~QFileDevice::Permissions(0x0F00), readable);
        QCOMPARE(
            QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
            QStringList{name});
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
        const int rows = window->FLV->rowCount();
        QString shown;
        ModalSteps steps({FailingSave::boxStep(shown)});
        {
            const auto inForce = save.fault();
            QVERIFY(!window->saveCsvTo(save.path()));
        }
        QCOMPARE(steps.done(), size_t(1));
        save.verify(shown);
        QCOMPARE(window->FLV->rowCount(), rows);
    }

    // A cell cut short shows its whole text as a tooltip; a cell that fits
    // shows none.
    void tooltipOnCutCells() {
        runFrom(*window, window->N61);
        auto* list = window->FLV;
        const QModelIndex last = list->model()->index(list->rowCount() - 1, 0);
        list->scrollTo(last);
        const auto tipAt = [&](int column) {
            QToolTip::hideText();
            if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
                return QStringLiteral("<tooltip stays>");
            const QRect cell = list->visualRect(last.siblingAtColumn(column));
            QHelpEvent event(QEvent::ToolTip, cell.center(),
                             list->viewport()->mapToGlobal(cell.center()));
            QApplication::sendEvent(list->viewport(), &event);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        // The formula of the last root 6 row is wider than its column.
        const QString formula = last.siblingAtColumn(3).data().toString();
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
    // division's row three empty cells, in the environment's numeric locale;
    // each cell named by its column's caption, the ratio by its row's number
    // too (Orca reads a row by its cells' names alone).
    void accessibleCellsAreTheToolsRows_data() { addToolRuns(); }
    void accessibleCellsAreTheToolsRows() {
        QFETCH(ToolRunCase, run);
        const LocaleSwitch switched(run.locale, window.get());
        ReportRecorder reports;
        runInWindow(*window, run);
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
        const ToolRun tool = runTableTool({"--", toolKind(run), run.first, run.second});
        QVERIFY(!tool.out.isEmpty());
        QString expected;
        const QStringList lines = QString::fromUtf8(tool.out).split(u'\n', Qt::SkipEmptyParts);
        for (int row = 0; row < lines.size(); ++row) {
            QStringList cells = lines[row].split(u'\t');
            cells.resize(3);
            for (int column = 0; column < 3; ++column) {
                const std::string_view caption = morvane::columnCaptions[std::size_t(column)];
                QString name = QString::fromUtf8(caption.data(), qsizetype(caption.size())) + u':';
                if (!cells[column].isEmpty())
                    name += u' ' + isolated(cells[column]);
                if (column == 0)
                    name =
                        QStringLiteral("שורה %1, ").arg(isolated(QString::number(row + 1))) + name;
                cells[column] = name;
            }
            expected += cells.join('\t') + '\n';
        }
        QCOMPARE(read, expected);
    }

    // Left and Right go to the cell drawn beside the current one in its row,
    // which alone holds a screen reader's focus; the row stays selected.
    void leftAndRightGoFromCellToCell() {
        runFrom(*window, window->N21, QStringLiteral("0"));
        ResultListView* list = window->FLV;
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        QAccessibleTableInterface* table =
            QAccessible::queryAccessibleInterface(list)->tableInterface();
        // The second row, entered at its right end, where it is read from.
        QCOMPARE(list->currentIndex().column(), int(ResultListView::FormulaColumn));
        // Its cells from the left: ratio, term, formula.
        const struct {
            Qt::Key key;
            int cell;
        } steps[] = {{Qt::Key_Left, 1},  {Qt::Key_Left, 0},  {Qt::Key_Left, 0},
                     {Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_Right, 2}};
        for (const auto& step : steps) {
            QTest::keyClick(list, step.key);
            QCOMPARE(list->currentIndex().row(), 1);
            QCOMPARE(list->currentIndex().column(), ResultListView::RatioColumn + step.cell);
            for (int column = 0; column < 3; ++column)
                QCOMPARE(table->cellAt(1, column)->state().focused, column == step.cell);
            QCOMPARE(table->selectedRows(), QList<int>{1});
        }
    }

    // A pasted start text's control characters (NUL, a line break, an
    // escape that a terminal would obey) reach the report whole, each as its
    // picture on one line: the report that morvane-table prints for it (a
    // command line holds no NUL).
    void errorTextKeepsNul() {
        const QString controls = QStringLiteral("2\r\n\x1b[31m\x7f\u009b");
        const QString shown = QStringLiteral(u"2\u240D\u240A\u241B[31m\u2421\uFFFD");
        for (const QString& lead : {QStringLiteral("1") + QChar(0), QStringLiteral("$")}) {
            ReportRecorder reports;
            window->Edit1->setText(lead + controls);
            window->N4->trigger();
            const QString shownLead = QString(lead).replace(QChar(0), QChar(0x2400));
            QCOMPARE(reports.texts,
                     QStringList{"''" + shownLead + shown + "'' is not a valid integer value."});
            if (lead.contains(QChar(0)))
                continue;
            QProcess tool;
            tool.start(QStringLiteral(MORVANE_TABLE_PATH), {"phi", lead + controls, "1"});
            QVERIFY(tool.waitForFinished(60000));
            QCOMPARE(QString::fromUtf8(tool.readAllStandardError()), reports.texts.front() + '\n');
        }
    }
};

QTEST_MAIN(TestResultsOut)
#include "results_out_test.moc"
