// SPDX-License-Identifier: MIT
// The window's commands: runs from the menu (and the hidden buttons bound to
// the same handlers), clear, the width nudge, and errors reaching the report.
#include "locale_switch.h"
#include "window_fixture.h"

#include "common/app_title.h"
#include "per_kind.h"
#include "worked_rows.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <stdexcept>

namespace {

// Counts the paint events of a widget.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void trigger(TForm1& window, const QString& command) {
    if (auto* item = window.findChild<QAction*>(command))
        item->trigger();
    else
        window.findChild<QToolButton*>(command)->click();
}

} // namespace

class TestWindowCommands : public QObject {
    Q_OBJECT
    ShownWindow window;

    int updateCount() const { return window->FLV->items().updateCount(); }
    int formulaWidth() const { return window->FLV->header()->sectionSize(3); }

  private slots:
    void init() { window = showWindow(); }
    void cleanup() {
        QCOMPARE(updateCount(), 0);
        QVERIFY(window->FLV->updatesEnabled());
        window.reset();
    }

    // The first and last worked rows from "0" and "1" (tests/support/
    // worked_rows.h). Each kind through its menu item and through the hidden
    // button of the same handler (the handler numbers do not follow the roots).
    void runFromCommand_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("last");
        // The object names of each kind's menu item and button.
        struct Commands {
            const char* item;
            const char* button;
        };
        constexpr PerKind<Commands> commands = {{
            {morvane::skPhi, {"N4", "SpeedButton1"}},
            {morvane::skRoot2, {"N21", "SpeedButton2"}},
            {morvane::skRoot3, {"N31", "SpeedButton3"}},
            {morvane::skRoot4, {"N41", "SpeedButton5"}},
            {morvane::skRoot5, {"N51", "SpeedButton6"}},
            {morvane::skRoot6, {"N61", "SpeedButton4"}},
        }};
        const auto cells = [](const WorkedRow& row) {
            return QStringList{QString::fromUtf8(row.ratio), QString::fromUtf8(row.term),
                               QString::fromUtf8(row.formula)};
        };
        for (const morvane::TSequenceKind kind : morvane::allSequenceKinds) {
            const int rows = workedRowCount(kind);
            const QStringList first = cells(workedRow(kind, 2));
            const QStringList last = cells(workedRow(kind, rows + 1));
            for (const char* command : {commands[kind].item, commands[kind].button})
                QTest::newRow(command) << command << rows << first << last;
        }
    }
    void runFromCommand() {
        QFETCH(QString, command);
        QFETCH(int, rows);
        QFETCH(QStringList, first);
        QFETCH(QStringList, last);
        ReportRecorder reports;
        trigger(*window, command);
        QCOMPARE(window->FLV->rowCount(), rows);
        QCOMPARE(rowTexts(*window, 0), first);
        QCOMPARE(rowTexts(*window, rows - 1), last);
        QVERIFY(window->FLV->model()->index(0, 0).data().toString().isEmpty());
        QCOMPARE(reports.texts, QStringList());

        // The same command again replaces the rows.
        trigger(*window, command);
        QCOMPARE(window->FLV->rowCount(), rows);
        QCOMPARE(rowTexts(*window, 0), first);
    }

    void clearResults() {
        window->Edit1->setText(QStringLiteral("3"));
        window->N41->trigger();
        QVERIFY(window->FLV->rowCount() > 0);
        const int formula = formulaWidth();
        window->N2->trigger();
        QCOMPARE(window->FLV->rowCount(), 0);
        QCOMPARE(window->Edit1->text(), QStringLiteral("3"));
        QCOMPARE(window->Edit2->text(), QStringLiteral("1"));
        QCOMPARE(formulaWidth(), formula);
        window->N2->trigger(); // on an empty list
        QCOMPARE(window->FLV->rowCount(), 0);
        window->N41->trigger();
        QCOMPARE(window->FLV->rowCount(), 62);
    }

    // Errors reach the report with their exact texts and the window's title;
    // the list shows what the failed run left.
    void runErrorReportedOnceKeepingItsRows_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("report");
        QTest::addColumn<int>("rows");
        struct Case {
            const char* name;
            const char* first;
            const char* second;
            const char* command;
            const char* report;
            int rows;
        };
        const Case cases[] = {
            {"empty first field", "", "1", "N4", "'''' is not a valid integer value.", 62},
            {"letters in second field", "0", "abc", "N21", "''abc'' is not a valid integer value.",
             62},
            {"nonzero over zero", "1", "0", "N4", "Floating point division by zero.", 1},
            {"zero over zero", "0", "0", "N31", "Invalid floating point operation.", 1},
            {"zero divisor at row 3", "-1", "1", "N4", "Floating point division by zero.", 2},
        };
        for (const Case& c : cases)
            QTest::newRow(c.name) << QString(c.first) << QString(c.second) << QString(c.command)
                                  << QString(c.report) << c.rows;
    }
    void runErrorReportedOnceKeepingItsRows() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, command);
        QFETCH(QString, report);
        QFETCH(int, rows);
        window->N41->trigger(); // 62 rows that a conversion error keeps
        ReportRecorder reports;
        window->Edit1->setText(first);
        window->Edit2->setText(second);
        trigger(*window, command);
        QCOMPARE(reports.texts, QStringList{report});
        QCOMPARE(reports.captions,
                 QStringList{applicationTitle(QCoreApplication::applicationFilePath())});
        QCOMPARE(reports.owners, QList<QWidget*>{window.get()});
        QCOMPARE(window->FLV->rowCount(), rows);
        if (rows < 62) // a division error leaves its row empty
            QCOMPARE(rowTexts(*window, rows - 1), QStringList({"", "", ""}));
        if (first == "-1")
            QCOMPARE(rowTexts(*window, 0), QStringList({"0.0000000000000000000", "0", "1+-1"}));
    }

    // The shared handler boundary reports what a handler throws, worded with
    // the closing "." rule, and lets nothing through.
    void handlerBoundary_data() {
        QTest::addColumn<int>("thrown");
        QTest::addColumn<QString>("report");
        QTest::newRow("ends in a letter") << 0 << "Boom.";
        QTest::newRow("ends in a dot") << 1 << "Done.";
        QTest::newRow("ends in a bracket") << 2 << "Failed (twice)";
        QTest::newRow("not a std::exception") << 3 << "Unknown error.";
    }
    void handlerBoundary() {
        QFETCH(int, thrown);
        QFETCH(QString, report);
        ReportRecorder reports;
        runHandler(window.get(), [thrown] {
            switch (thrown) {
            case 0:
                throw std::runtime_error("Boom");
            case 1:
                throw std::logic_error("Done.");
            case 2:
                throw std::runtime_error("Failed (twice)");
            default:
                throw 42;
            }
        });
        QCOMPARE(reports.texts, QStringList{report});
    }

    // A megabyte pasted into a field: the report carries the exact text, and
    // the box shows it cut in the middle and fits on the screen.
    void hugeFieldText() {
        ReportRecorder reports;
        const QString pasted(1'000'000, QLatin1Char('7'));
        window->Edit1->setText(pasted);
        QCOMPARE(window->Edit1->text().size(), pasted.size());
        window->N4->trigger();
        const QString expected = "''" + pasted + "'' is not a valid integer value.";
        QCOMPARE(reports.texts, QStringList{expected});

        auto box = makeErrorBox(window.get(), reports.captions.front(), expected);
        QVERIFY(box->text().size() <= 1000);
        QVERIFY(box->text().startsWith("''777"));
        QVERIFY(box->text().endsWith("77'' is not a valid integer value."));
        QVERIFY(box->text().contains(QChar(0x2026)));
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        const QRect screen = window->screen()->availableGeometry();
        QVERIFY(box->width() <= screen.width() && box->height() <= screen.height());

        const QString ordinary = "''" + QString(300, QLatin1Char('8')) + "'' is not a valid.";
        QCOMPARE(makeErrorBox(window.get(), "T", ordinary)->text().remove(QChar(0x200B)), ordinary);
    }

    // The box: critical icon, one OK button, left to right, plain text, modal
    // for the program and standing above the window.
    void errorBox() {
        auto box = makeErrorBox(window.get(), QStringLiteral("Morvane"),
                                QStringLiteral("<b>x</b> is not a valid integer value."));
        QCOMPARE(box->windowTitle(), QStringLiteral("Morvane"));
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->standardButtons(), QMessageBox::Ok);
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        QCOMPARE(box->windowHandle()->transientParent(), window->windowHandle());
    }

    // A style sheet scoped under the window's name does not reach the box.
    void errorBoxKeepsPlainLook() {
        const QColor themed(255, 0, 0);
        qApp->setStyleSheet(QStringLiteral("#Form1 QLabel, #Form1 QPushButton "
                                           "{ color: rgb(255, 0, 0); }"));
        auto box = makeErrorBox(window.get(), QStringLiteral("Morvane"), QStringLiteral("x."));
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        window->Label1->ensurePolished();
        const QColor windowLabel = window->Label1->palette().color(QPalette::WindowText);
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        const QColor boxLabel = label->palette().color(QPalette::WindowText);
        const QColor boxButton = box->buttons().front()->palette().color(QPalette::ButtonText);
        qApp->setStyleSheet(QString());
        QCOMPARE(windowLabel, themed);
        QVERIFY(boxLabel != themed);
        QVERIFY(boxButton != themed);
    }

    // Without a replaced reporter the box comes up modal and closing it
    // returns to the program.
    void defaultReportShowsBox() {
        QString shown;
        QTimer::singleShot(0, [&shown] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->windowTitle() + '|' + box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        window->Edit2->setText(QStringLiteral("x"));
        window->N4->trigger();
        QCOMPARE(shown, applicationTitle(QCoreApplication::applicationFilePath()) +
                            "|''x'' is not a valid integer value.");
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // The width nudge at the end of a run refits the formula column at once,
    // leaving out the scroll bar the new rows brought.
    void nudgeRefitsFormulaColumn() {
        QTreeView* list = window->FLV;
        const int withoutBar = list->viewport()->width() - 750;
        QCOMPARE(formulaWidth(), withoutBar);
        window->N4->trigger();
        QVERIFY(list->verticalScrollBar()->isVisible());
        QCOMPARE(list->width(), window->Panel3->width());
        QCOMPARE(formulaWidth(), withoutBar - list->verticalScrollBar()->width());
        QCOMPARE(formulaWidth(), list->viewport()->width() - 750);
        window->N2->trigger();
        QTRY_VERIFY(!list->verticalScrollBar()->isVisible());
        QCOMPARE(formulaWidth(), withoutBar);
    }

    // A run redraws the list once, not once per row, whether its rows bring
    // the scroll bar or find it there.
    void oneRepaintPerRun_data() {
        QTest::addColumn<QString>("before");
        QTest::newRow("empty list") << "N2";
        QTest::newRow("rows shown") << "N51";
    }
    void oneRepaintPerRun() {
        QFETCH(QString, before);
        trigger(*window, before);
        QTest::qWait(50);
        PaintCounter counter(window->FLV->viewport());
        window->N21->trigger();
        QTest::qWait(50);
        QCOMPARE(counter.paints, 1);
    }

    // The ratio's decimal separator is the environment's numeric locale's,
    // read again when the locale changes.
    void decimalSeparatorFromEnvironment() {
        {
            const LocaleSwitch german("de_DE.UTF-8", window.get());
            QCOMPARE(window->decimalSeparator(), U',');
            window->N4->trigger();
            QCOMPARE(window->FLV->model()->index(0, 1).data().toString(),
                     QStringLiteral("1,0000000000000000000"));
        }
        const LocaleSwitch plain("C.UTF-8", window.get());
        window->N4->trigger();
        QCOMPARE(window->FLV->model()->index(0, 1).data().toString(),
                 QStringLiteral("1.0000000000000000000"));
    }
};

QTEST_MAIN(TestWindowCommands)
#include "window_commands_test.moc"
