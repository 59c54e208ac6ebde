// SPDX-License-Identifier: MIT
// The help window (F1): one window, raised when open again, fitting its
// screen; its kinds, limits, row caps and example are the program's own, so
// that it cannot drift from the menu and the engine; F1 in the chart window
// opens it at the chart's part.
#include "chart/convergence_window.h"
#include "common/kind_presentation.h"
#include "help/help_text.h"
#include "help/help_window.h"
#include "locale_switch.h"
#include "modal_steps.h"
#include "morvane/convergence.h"
#include "morvane/version.h"
#include "per_kind.h"
#include "table_tool.h"
#include "window_fixture.h"

#include <QAbstractTextDocumentLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QtMath>

#include <algorithm>
#include <memory>

namespace {

// A cell's text without the marks that keep numbers left to right, with the
// spaces that the layout kept from breaking as plain spaces.
QString cellText(QTextTable* table, int row, int column) {
    QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
    cursor.setPosition(table->cellAt(row, column).lastCursorPosition().position(),
                       QTextCursor::KeepAnchor);
    return cursor.selectedText()
        .remove(QChar(0x2066))
        .remove(QChar(0x2069))
        .replace(QChar::Nbsp, u' ')
        .trimmed();
}

// A kind's rule and limit as the design writes them in the help's table.
struct WrittenKind {
    const char16_t* rule;
    const char16_t* limit;
};
constexpr PerKind<WrittenKind> designsKinds = {{
    {morvane::skPhi, {u"a(k) = a(k−1) + a(k−2)", u"φ = (1 + √5) / 2"}},
    {morvane::skRoot2, {u"a(k) = 2a(k−1) + a(k−2)", u"1 + √2"}},
    {morvane::skRoot3, {u"a(k) = 2a(k−1) + 2a(k−2)", u"1 + √3"}},
    {morvane::skRoot4, {u"a(k) = 2a(k−1)", u"√4 = 2"}},
    {morvane::skRoot5, {u"a(k) = a(k−1) + a(k−2) *", u"2 + √5 = φ³"}},
    {morvane::skRoot6, {u"a(k) = 4a(k−1) + 2a(k−2)", u"2 + √6"}},
}};

QList<QTextTable*> tables(QTextDocument* document) {
    QList<QTextTable*> found;
    for (QTextFrame* frame : document->rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            found.append(table);
    return found;
}

// The top of the block that holds the named anchor, in document coordinates.
std::optional<qreal> anchorTop(QTextDocument* document, const QString& name) {
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().charFormat().anchorNames().contains(name))
                return document->documentLayout()->blockBoundingRect(block).top();
    return std::nullopt;
}

QString plain(const HelpWindow& help) {
    return help.browser()->toPlainText().remove(QChar(0x2066)).remove(QChar(0x2069));
}

} // namespace

class TestHelp : public QObject {
    Q_OBJECT
    ShownWindow window;

    QList<HelpWindow*> helpWindows() const { return window->findChildren<HelpWindow*>(); }
    HelpWindow* pressF1(QWidget* where) {
        if (!QTest::qWaitFor([where] {
                where->activateWindow();
                return QApplication::activeWindow() == where->window();
            }))
            return nullptr;
        QTest::keyClick(where, Qt::Key_F1);
        const QList<HelpWindow*> windows = helpWindows();
        if (windows.size() != 1 || !QTest::qWaitForWindowActive(windows.front()))
            return nullptr;
        return windows.front();
    }

  private slots:
    void initTestCase() { QApplication::setWindowIcon(QPixmap(16, 16)); }
    void init() { window = showWindow(); }
    void cleanup() { window.reset(); }

    // F1 wherever the focus is in the main window.
    void f1OpensTheHelp_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("list") << "FLV";
        QTest::newRow("first field") << "Edit1";
        QTest::newRow("second field") << "Edit2";
        QTest::newRow("menu bar") << "MainMenu1";
    }
    void f1OpensTheHelp() {
        QFETCH(QString, focus);
        auto* where = window->findChild<QWidget*>(focus);
        QVERIFY(where);
        where->setFocus();
        QVERIFY(helpWindows().isEmpty()); // nothing of it before the first F1
        HelpWindow* help = pressF1(where);
        QVERIFY(help);
        QVERIFY(help->isWindow());
        QVERIFY(help->isVisible());
        QVERIFY(!help->isModal());
        QCOMPARE(help->windowTitle(), QStringLiteral("עזרה"));
        QCOMPARE(help->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(help->browser()->document()->defaultTextOption().textDirection(), Qt::RightToLeft);
        QVERIFY(!help->testAttribute(Qt::WA_QuitOnClose));
        QCOMPARE(help->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
        // Non-modal: the main window still runs a kind.
        window->N21->trigger();
        QVERIFY(window->FLV->rowCount() > 0);
        // No Help menu: the menu bar keeps its two menus.
        QCOMPARE(window->MainMenu1->actions().size(), 2);
    }

    // F1 in a menu open from the main window (which takes every key) closes
    // the menus and opens the help.
    void f1InAnOpenMenu_data() {
        QTest::addColumn<QString>("menu");
        QTest::newRow("actions") << "N1";
        QTest::newRow("kinds") << "N3";
        QTest::newRow("list's context menu") << "listContextMenu";
    }
    void f1InAnOpenMenu() {
        QFETCH(QString, menu);
        auto* open = window->findChild<QMenu*>(menu);
        QVERIFY(open);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        open->popup(window->mapToGlobal(QPoint(200, 60)));
        QTRY_COMPARE(QApplication::activePopupWidget(), open);
        QTest::keyClick(open, Qt::Key_F1);
        QVERIFY(!open->isVisible());
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        const QList<HelpWindow*> windows = helpWindows();
        QCOMPARE(windows.size(), 1);
        QVERIFY(windows.front()->isVisible());
    }

    // F1 again gives the same window, shown, restored and active; closing
    // hides it, and F1 in the main window brings it back at its top.
    void oneHelpWindowRaised() {
        HelpWindow* help = pressF1(window->FLV);
        QVERIFY(help);
        QScrollBar* scroll = help->browser()->verticalScrollBar();
        QVERIFY(scroll->maximum() > 0);
        scroll->setValue(scroll->maximum() / 2);
        const int place = scroll->value();

        help->showMinimized();
        QTRY_VERIFY(help->isMinimized());
        QCOMPARE(pressF1(window->Edit1), help);
        QVERIFY(!help->isMinimized());
        QTRY_COMPARE(QApplication::activeWindow(), help);
        QCOMPARE(helpWindows().size(), 1);

        QVERIFY(help->close());
        QVERIFY(!help->isVisible());
        QVERIFY(place > 0);
        QCOMPARE(pressF1(window->Edit2), help);
        QVERIFY(help->isVisible());
        QCOMPARE(scroll->value(), 0);
    }

    // The program's keys wherever its windows are: Ctrl+W closes the chart
    // or the help, Ctrl+Q closes every window from any of them, and in the
    // help Ctrl+S, Ctrl+P and Ctrl+G are the main window's save, print and
    // chart.
    void keysOfEveryWindow_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("does");
        QTest::newRow("Ctrl+W, chart") << "chart" << int(Qt::Key_W) << "closes";
        QTest::newRow("Ctrl+W, help") << "help" << int(Qt::Key_W) << "closes";
        QTest::newRow("Ctrl+Q, main") << "main" << int(Qt::Key_Q) << "quits";
        QTest::newRow("Ctrl+Q, chart") << "chart" << int(Qt::Key_Q) << "quits";
        QTest::newRow("Ctrl+Q, help") << "help" << int(Qt::Key_Q) << "quits";
        QTest::newRow("Ctrl+S, help") << "help" << int(Qt::Key_S) << "saveCsv";
        QTest::newRow("Ctrl+P, help") << "help" << int(Qt::Key_P) << "printList";
        QTest::newRow("Ctrl+G, help") << "help" << int(Qt::Key_G) << "chart";
    }
    void keysOfEveryWindow() {
        QFETCH(QString, where);
        QFETCH(int, key);
        QFETCH(QString, does);
        window->N4->trigger();
        window->convergenceChartAction->trigger();
        auto* chart = window->findChild<ConvergenceWindow*>();
        QVERIFY(chart && QTest::qWaitForWindowExposed(chart));
        if (does == QLatin1String("chart"))
            chart->close();
        HelpWindow* help = showHelp(window.get(), HelpPart::Top);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QWidget* pressed = where == QLatin1String("main")    ? static_cast<QWidget*>(window.get())
                           : where == QLatin1String("chart") ? static_cast<QWidget*>(chart)
                                                             : help;
        QVERIFY(QTest::qWaitFor([pressed] {
            pressed->activateWindow();
            return QApplication::activeWindow() == pressed;
        }));
        int triggered = 0;
        if (auto* action = window->findChild<QAction*>(does))
            connect(action, &QAction::triggered, this, [&triggered] { ++triggered; });
        // The dialog a save or print opens, closed unanswered.
        const ModalSteps dialogs({[](QWidget* modal) { modal->close(); }});
        QWidget* focus = pressed->focusWidget() ? pressed->focusWidget() : pressed;
        QTest::keyClick(focus, Qt::Key(key), Qt::ControlModifier);

        const QList<QWidget*> windows = {window.get(), chart, help};
        const auto shown = [&windows] {
            QString open;
            for (QWidget* each : windows)
                open += each->isVisible() ? '1' : '0';
            return open;
        };
        if (does == QLatin1String("closes")) {
            QTRY_VERIFY(!pressed->isVisible());
            QCOMPARE(shown(), pressed == chart ? QStringLiteral("101") : QStringLiteral("110"));
        } else if (does == QLatin1String("quits")) {
            QTRY_COMPARE(shown(), QStringLiteral("000"));
        } else if (does == QLatin1String("chart")) {
            QTRY_VERIFY(chart->isVisible());
            QTRY_COMPARE(QApplication::activeWindow(), chart);
        } else {
            QTRY_COMPARE(triggered, 1);
            QTRY_COMPARE(dialogs.done(), size_t(1));
            QCOMPARE(shown(), QStringLiteral("111"));
        }
    }

    // The whole window, frame aside, lies on the screen's free area.
    void fitsTheScreen() {
        HelpWindow* help = pressF1(window->FLV);
        QVERIFY(help);
        const QRect area = help->screen()->availableGeometry();
        QVERIFY2(area.contains(help->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                .arg(help->frameGeometry().x())
                                .arg(help->frameGeometry().y())
                                .arg(help->frameGeometry().width())
                                .arg(help->frameGeometry().height())
                                .arg(area.width())
                                .arg(area.height())));
        // The kinds' table needs no horizontal scroll bar, and on any
        // screen the limits, on rows of their own, are never broken: each
        // stands on one line. Where the screen is wide enough no cell of
        // the table breaks a line at all.
        // MORVANE_KEEP_SCREENSHOTS=FOLDER keeps the kinds' table as shown.
        if (qEnvironmentVariableIsSet("MORVANE_KEEP_SCREENSHOTS")) {
            help->browser()->scrollToAnchor(QStringLiteral("kinds"));
            const QSize screen = help->screen()->size() * help->devicePixelRatio();
            help->grab().save(QStringLiteral("%1/help-kinds-%2x%3-%4x.png")
                                  .arg(qEnvironmentVariable("MORVANE_KEEP_SCREENSHOTS"))
                                  .arg(screen.width())
                                  .arg(screen.height())
                                  .arg(help->devicePixelRatio()));
        }
        QVERIFY(!help->browser()->horizontalScrollBar()->isVisible());
        // The vertical bar is there only where the text is taller than its
        // view (on a screen tall enough for the whole text, not at all).
        const qreal textHeight = help->browser()->document()->size().height();
        QTRY_COMPARE(help->browser()->verticalScrollBar()->isVisible(),
                     textHeight > help->browser()->viewport()->height());
        QTextTable* kinds = tables(help->browser()->document()).front();
        const bool wide = help->width() < area.width() * 9 / 10;
        for (int row = 0; row < kinds->rows(); ++row)
            for (int column = 0; column < kinds->columns(); ++column) {
                const QTextTableCell cell = kinds->cellAt(row, column);
                const bool limit = cell.columnSpan() == kinds->columns();
                if (wide || limit)
                    QVERIFY2(cell.firstCursorPosition().block().layout()->lineCount() == 1,
                             qPrintable(cellText(kinds, row, column)));
            }
    }

    // The text is laid out a screen first, the rest after the first paint:
    // the scroll bar comes to span the whole text without anything asking.
    void scrollBarSpansTheWholeText() {
        HelpWindow* help = pressF1(window->FLV);
        QVERIFY(help);
        QScrollBar* bar = help->browser()->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        const int whole = qCeil(help->browser()->document()->size().height()) -
                          help->browser()->viewport()->height();
        QTRY_COMPARE(bar->maximum(), whole);
    }

    // The width the help is sized by is the widest line of its whole text:
    // all of it laid out at width 0, no cell of the kinds' table broken.
    void widestLineIsTheWholeTexts() {
        HelpWindow* help = pressF1(window->FLV);
        QVERIFY(help);
        const std::unique_ptr<QTextDocument> whole(help->browser()->document()->clone());
        QTextTable* kinds = tables(whole.get()).front();
        QTextCursor cells = kinds->firstCursorPosition();
        cells.setPosition(kinds->lastCursorPosition().position(), QTextCursor::KeepAnchor);
        QTextBlockFormat unbroken;
        unbroken.setNonBreakableLines(true);
        cells.mergeBlockFormat(unbroken);
        whole->setTextWidth(0);
        QCOMPARE(help->widestLine(), qCeil(whole->size().width()));
    }

    // Each row of the kinds' table names a menu item; running that item
    // gives the kind whose limit, rule and row cap the row shows.
    void kindsAreTheMenusAndTheEngines() {
        HelpWindow* help = pressF1(window->FLV);
        QVERIFY(help);
        const QList<QTextTable*> found = tables(help->browser()->document());
        QVERIFY(!found.isEmpty());
        QTextTable* kinds = found.front();
        // A row of the kind, then a row of its limit's 30 decimals.
        QCOMPARE(kinds->rows(), 1 + 2 * int(window->N3->actions().size()));

        QStringList captions;
        for (int row = 1; row < kinds->rows(); row += 2) {
            // Written right to left: the caption in the last column.
            const QString caption = cellText(kinds, row, kinds->columns() - 1);
            QAction* item = nullptr;
            for (QAction* action : window->N3->actions())
                if (action->text() == caption)
                    item = action;
            QVERIFY2(item, qPrintable(caption));
            captions.append(caption);
            window->Edit1->setText(QStringLiteral("0"));
            window->Edit2->setText(QStringLiteral("1"));
            item->trigger();
            QVERIFY(window->listedRun());
            const morvane::TSequenceKind kind = window->listedRun().value().kind;
            QCOMPARE(cellText(kinds, row + 1, 0),
                     QStringLiteral("הגבול עם 30 ספרות: ") +
                         QString::fromUtf8(morvane::limitText(kind).data(),
                                           qsizetype(morvane::limitText(kind).size())));
            QCOMPARE(cellText(kinds, row, 0), QString::number(morvane::rowCap(kind)));
            // And the design's own numbers, so that a wrong cap in the
            // engine's table does not reach the help unseen.
            QCOMPARE(cellText(kinds, row, 0), QString::number(kind == morvane::skRoot6 ? 31 : 199));
            QCOMPARE(cellText(kinds, row, 1), QString::fromUtf16(designsKinds[kind].limit));
            QCOMPARE(cellText(kinds, row, 2), QString::fromUtf16(designsKinds[kind].rule));
        }
        captions.removeDuplicates();
        QCOMPARE(captions.size(), kinds->rows() / 2);
    }

    // Every placeholder is filled; the example is what morvane-table prints;
    // the foot names the version and the licence; the errors and the column
    // captions are the program's.
    void textIsTheProgramsOwn() {
        HelpWindow* help = pressF1(window->FLV);
        QVERIFY(help);
        const QString text = plain(*help);
        QVERIFY2(!text.contains(QStringLiteral("{{")), qPrintable(text));
        QVERIFY(!helpHtml().contains(QStringLiteral("<ltr>")));

        const ToolRun tool = runTableTool({"root2", "0", "1"});
        QCOMPARE(tool.status, 0);
        const QStringList lines = QString::fromUtf8(tool.out).split(u'\n');
        const QString example =
            QStringLiteral("$ morvane-table root2 0 1 | head -n 3\n") + lines.mid(0, 3).join(u'\n');
        QVERIFY2(help->browser()->toPlainText().contains(example), qPrintable(example));

        const qsizetype about = text.lastIndexOf(QStringLiteral("אודות"));
        QVERIFY(about > 0);
        const QString version =
            QString::fromUtf8(morvane::version.data(), qsizetype(morvane::version.size()));
        QVERIFY(text.indexOf(QStringLiteral("גרסה ") + version, about) > about);
        QVERIFY(text.indexOf(QStringLiteral("MIT"), about) > about);
        QVERIFY(text.indexOf(QStringLiteral("Morvane"), about) > about);

        for (const QString& expected :
             {QStringLiteral("Floating point division by zero."),
              QStringLiteral("Invalid floating point operation."),
              QStringLiteral("'''' is not a valid integer value."), QStringLiteral("\"היחס\""),
              QStringLiteral("\"הרצף\""), QStringLiteral("\"נוסחאת החישוב\""),
              QStringLiteral("9223372036854775807"), QStringLiteral("-2147483648"),
              QStringLiteral("2147483647"), QStringLiteral("\"התחל רצף:\"")})
            QVERIFY2(text.contains(expected), qPrintable(expected));
    }

    // The division errors as the help pairs them: by zero when the divisor
    // alone is 0, the invalid operation when the new term is 0 too.
    void divisionErrorsTheRightWayRound() {
        const QString text = QString(helpHtml()).remove(QChar(0x2066)).remove(QChar(0x2069));
        QVERIFY2(text.contains(QStringLiteral("\"Floating point division by zero.\", או \"Invalid "
                                              "floating point operation.\" כשגם האיבר החדש הוא 0")),
                 qPrintable(text));
    }

    // The examples (the limits, the tool's rows, the chart's ratio) are
    // written with the user's decimal separator, as the list and the tool
    // write theirs.
    void examplesFollowTheSeparator() {
        const LocaleSwitch german("de_DE.UTF-8");
        const QString html = QString(helpHtml()).remove(QChar(0x2066)).remove(QChar(0x2069));
        const ToolRun tool = runTableTool({"root2", "0", "1"});
        QCOMPARE(tool.status, 0);
        const QStringList lines = QString::fromUtf8(tool.out).split(u'\n');
        QVERIFY2(lines.front().contains(u','), "no de_DE locale");
        const QString example = lines.mid(0, 3).join(u'\n').toHtmlEscaped();
        QVERIFY2(html.contains(example), qPrintable(example));
        const std::string_view limit = morvane::limitText(morvane::skRoot2);
        const QString written = QString::fromUtf8(limit.data(), qsizetype(limit.size()));
        QVERIFY(html.contains(QString(written).replace(u'.', u',')));
        QVERIFY(!html.contains(written));
        QVERIFY(html.contains(QString(written).replace(u'.', u',').left(21) + u'…'));
        const morvane::ConvergenceSeries series =
            morvane::convergenceSeries(morvane::skRoot2, "0", "1", U',');
        QVERIFY(html.contains(QString::fromStdString(series.points.back().ratioText)));
    }

    // Filling the help runs the engine for its examples; the term store
    // keeps the window's last run.
    void keepsTheWindowsTerms() {
        window->Edit1->setText(QStringLiteral("3"));
        window->Edit2->setText(QStringLiteral("4"));
        window->N31->trigger();
        const std::vector<std::int64_t> terms = morvane::AV;
        QVERIFY(pressF1(window->FLV));
        QVERIFY(morvane::AV == terms);
    }

    // The most rows a run leaves, as the help says them for phi and root 6,
    // are those the row cap leaves: a root 6 run from 0 and 1 ends there.
    void mostRowsAreTheRowCapsOwn() {
        HelpWindow* help = pressF1(window->FLV);
        QVERIFY(help);
        const QString text = plain(*help);
        window->N61->trigger();
        const int rows = window->FLV->rowCount();
        QCOMPARE(rows, morvane::rowCap(morvane::skRoot6) - 2);
        for (const auto& [kind, most] :
             {std::pair{morvane::skPhi, morvane::rowCap(morvane::skPhi) - 2},
              std::pair{morvane::skRoot6, rows}}) {
            const QString said = QStringLiteral("%1 ב\"%2\"").arg(most).arg(kindCaption(kind));
            QVERIFY2(text.contains(said), qPrintable(said));
        }
    }

    // The chart's example: the last ratio of the listed run and its correct
    // decimals, as the chart counts them.
    void chartExampleIsTheCharts() {
        HelpWindow* help = pressF1(window->FLV);
        QVERIFY(help);
        const morvane::ConvergenceSeries series =
            morvane::convergenceSeries(morvane::skRoot2, "0", "1");
        const morvane::ConvergencePoint& last = series.points.back();
        QTextTable* digits = nullptr;
        for (QTextTable* table : tables(help->browser()->document()))
            if (cellText(table, 0, 1) == QStringLiteral("היחס בשורה האחרונה:"))
                digits = table;
        QVERIFY(digits);
        QCOMPARE(cellText(digits, 0, 0), QString::fromStdString(last.ratioText));
        const std::string_view limit = morvane::limitText(morvane::skRoot2);
        QCOMPARE(cellText(digits, 1, 0),
                 QString::fromUtf8(limit.data(), qsizetype(limit.size())).left(21) + u'…');
        QVERIFY(plain(*help).contains(QStringLiteral("נמצאת בגובה %1").arg(last.correctDecimals)));
    }

    // F1 in the chart window opens the help at the chart's part, the caret
    // (where a screen reader reads from, and Tab goes on) there too; F1 in the
    // main window then opens it at its top, caret and all, whether the help
    // stayed open or was closed in between.
    // The arrows walk the help's caret through every line, down to the end
    // and up to the top, each press moving it on (a screen reader reads the
    // line it lands on).
    void arrowsWalkEveryLine() {
        HelpWindow* help = pressF1(window->FLV);
        QVERIFY(help);
        QTextBrowser* browser = help->browser();
        // Presses the key until the caret stops; false if a press moved it back.
        const auto walk = [browser](Qt::Key key) {
            for (int press = 0; press < 5000; ++press) {
                const int before = browser->textCursor().position();
                QTest::keyClick(browser, key);
                const int after = browser->textCursor().position();
                if (after == before)
                    return true;
                if (key == Qt::Key_Down ? after < before : after > before)
                    return false;
            }
            return false;
        };
        QVERIFY(walk(Qt::Key_Down));
        const QTextBlock last = browser->document()->lastBlock();
        browser->document()->documentLayout()->blockBoundingRect(last);
        const QTextLayout* lastLayout = last.layout();
        QVERIFY(lastLayout && lastLayout->lineCount() > 0);
        QVERIFY2(browser->textCursor().position() >=
                     last.position() + lastLayout->lineAt(lastLayout->lineCount() - 1).textStart(),
                 qPrintable(QStringLiteral("Down stopped at %1 of %2")
                                .arg(browser->textCursor().position())
                                .arg(browser->document()->characterCount())));
        const QTextLayout* firstLayout = browser->document()->firstBlock().layout();
        QVERIFY(walk(Qt::Key_Up));
        QVERIFY2(
            browser->textCursor().position() <= firstLayout->lineAt(0).textLength(),
            qPrintable(QStringLiteral("Up stopped at %1").arg(browser->textCursor().position())));
    }

    // A table's row is one line to a screen reader: Down from the top and Up
    // from the end stop in every row of every table once, a row of cells of
    // several lines too.
    void arrowsStopOnceInEachTableRow() {
        HelpWindow* help = pressF1(window->FLV);
        QVERIFY(help);
        QTextBrowser* browser = help->browser();
        QList<QPair<QTextTable*, int>> rows;
        for (QTextTable* table : tables(browser->document()))
            for (int row = 0; row < table->rows(); ++row)
                rows.append({table, row});
        const auto rowOf = [browser]() -> QPair<QTextTable*, int> {
            QTextTable* table = browser->textCursor().currentTable();
            return {table, table ? table->cellAt(browser->textCursor()).row() : -1};
        };
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
            QList<QPair<QTextTable*, int>> met;
            for (int press = 0; press < 5000; ++press) {
                const int before = browser->textCursor().position();
                QTest::keyClick(browser, key);
                if (browser->textCursor().position() == before)
                    break;
                if (rowOf().first)
                    met.append(rowOf());
            }
            if (key == Qt::Key_Up)
                std::reverse(met.begin(), met.end());
            QCOMPARE(met, rows);
        }
    }

    void chartOpensItsPart() {
        window->convergenceChartAction->trigger();
        auto* chart = window->findChild<ConvergenceWindow*>();
        QVERIFY(chart);
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        HelpWindow* help = pressF1(chart);
        QVERIFY(help);
        QCOMPARE(help->parentWidget(), window.get());
        QScrollBar* scroll = help->browser()->verticalScrollBar();
        const std::optional<qreal> top =
            anchorTop(help->browser()->document(), QString::fromUtf16(chartHelpAnchor));
        QVERIFY(top);
        QVERIFY(top.value() > help->browser()->viewport()->height());
        QTRY_COMPARE(scroll->value(), qMin(qRound(top.value()), scroll->maximum()));
        const auto caretAt = [help](const QString& words) {
            const QTextCursor caret = help->browser()->textCursor();
            return !caret.hasSelection() && caret.block().text().startsWith(words);
        };
        const QString chartHeading = QStringLiteral("גרף ההתכנסות");
        const QString topHeading = QStringLiteral("עזרה: חישוב יחסי גדילה דינאמיים");
        QVERIFY(caretAt(chartHeading));

        scroll->setValue(0);
        QCOMPARE(pressF1(chart), help);
        QTRY_COMPARE(scroll->value(), qMin(qRound(top.value()), scroll->maximum()));
        QVERIFY(caretAt(chartHeading));
        QCOMPARE(pressF1(window->FLV), help);
        QCOMPARE(scroll->value(), 0);
        QVERIFY(caretAt(topHeading));
        QCOMPARE(helpWindows().size(), 1);

        // Closed after the chart's part, opened again from the main window.
        QCOMPARE(pressF1(chart), help);
        QVERIFY(caretAt(chartHeading));
        help->close();
        QTRY_VERIFY(!help->isVisible());
        QCOMPARE(pressF1(window->FLV), help);
        QCOMPARE(scroll->value(), 0);
        QVERIFY(caretAt(topHeading));
    }
};

QTEST_MAIN(TestHelp)
#include "help_test.moc"
