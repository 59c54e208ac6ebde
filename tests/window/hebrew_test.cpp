// SPDX-License-Identifier: MIT
// Hebrew all the way through: Qt's own texts in Hebrew, pop-ups right to
// left, and the texts the program fixes itself unchanged.
#include "modal_steps.h"
#include "window_fixture.h"

#include "chart/convergence_window.h"
#include "common/translation.h"
#include "help/help_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>

class TestHebrew : public QObject {
    Q_OBJECT
    ShownWindow window;

    QMenu* fieldMenu(QLineEdit* field) {
        field->setFocus();
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5),
                                  field->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(field, &request);
        QMenu* menu = nullptr;
        const bool opened = QTest::qWaitFor([&] {
            return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr;
        });
        return opened ? menu : nullptr;
    }

  private slots:
    void initTestCase() {
        QVERIFY(loadQtHebrew(*qApp));
        QCoreApplication::processEvents(); // the language change
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    }
    void init() { window = showWindow(); }
    void cleanup() { window.reset(); }

    // The error report's one button says OK in Hebrew; its caption and the
    // message keep their own wording.
    void errorBoxButton() {
        auto box = makeErrorBox(window.get(), QStringLiteral("Morvane"),
                                QStringLiteral("''x'' is not a valid integer value."));
        QCOMPARE(box->button(QMessageBox::Ok)->text(), QStringLiteral("אישור"));
        QCOMPARE(box->windowTitle(), QStringLiteral("Morvane"));
        QCOMPARE(box->text(), QStringLiteral("''x'' is not a valid integer value."));
        ReportRecorder reports;
        window->Edit1->setText(QString());
        window->N4->trigger();
        QCOMPARE(reports.texts, QStringList{"'''' is not a valid integer value."});
    }

    // Hebrew as it is typeset: a Hebrew prefix joined to a Latin word ("כ־CSV")
    // by a maqaf, not a hyphen, and no final letter inside a word, where it
    // means two words run together. In every text the user reads: the menus,
    // buttons and titles of the window, the chart and the help, the save
    // dialogs' titles, and the help's document.
    void typesetHebrew() {
        window->N4->trigger();
        window->convergenceChartAction->trigger();
        auto* chart = window->findChild<ConvergenceWindow*>();
        QVERIFY(chart && QTest::qWaitForWindowExposed(chart));
        QStringList texts;
        const auto dialogTitle = [&](QWidget* from, const std::function<void()>& open) {
            QVERIFY(QTest::qWaitFor([from] {
                from->activateWindow();
                return QApplication::activeWindow() == from;
            }));
            ModalSteps steps({[&texts](QWidget* modal) {
                texts.append(modal->windowTitle());
                static_cast<QDialog*>(modal)->reject();
            }});
            open();
            QCOMPARE(steps.done(), size_t(1));
        };
        dialogTitle(window.get(),
                    [this] { QTest::keyClick(window->FLV, Qt::Key_S, Qt::ControlModifier); });
        for (const char* button : {"savePng", "saveSvg"})
            dialogTitle(chart,
                        [chart, button] { chart->findChild<QPushButton*>(button)->click(); });
        QVERIFY(QTest::qWaitFor([this] {
            window->activateWindow();
            return QApplication::activeWindow() == window.get();
        }));
        QTest::keyClick(window->FLV, Qt::Key_F1);
        auto* help = window->findChild<HelpWindow*>();
        QVERIFY(help);
        texts.append(help->browser()->document()->toPlainText());
        for (QWidget* shown : {static_cast<QWidget*>(window.get()), static_cast<QWidget*>(chart),
                               static_cast<QWidget*>(help)}) {
            texts.append(shown->windowTitle());
            for (const QAction* action : shown->findChildren<QAction*>())
                texts << action->text() << action->toolTip();
            for (const QWidget* widget : shown->findChildren<QWidget*>())
                texts.append(widget->toolTip());
            for (const QAbstractButton* button : shown->findChildren<QAbstractButton*>())
                texts.append(button->text());
            for (const QLabel* label : shown->findChildren<QLabel*>())
                texts.append(label->text());
        }
        static const QRegularExpression hyphenedPrefix(QStringLiteral("[\u05D0-\u05EA]-[A-Za-z]"));
        static const QRegularExpression finalInside(QStringLiteral("[םןץףך][\u05D0-\u05EA]"));
        for (const QString& text : texts)
            for (const QRegularExpression* wrong : {&hyphenedPrefix, &finalInside}) {
                const QRegularExpressionMatch match = wrong->match(text);
                QVERIFY2(
                    !match.hasMatch(),
                    qPrintable(text.mid(std::max<qsizetype>(0, match.capturedStart() - 30), 60)));
            }
    }

    // The fields' context menu is Hebrew, right to left, and shows no key for
    // a command whose key the field drops (Ctrl+V, Ctrl+Z, Ctrl+A, ...); keys
    // that work (Delete) keep their hint.
    void fieldMenuOffersWhatWorks_data() {
        QTest::addColumn<QString>("field");
        QTest::newRow("Edit1") << "Edit1";
        QTest::newRow("Edit2") << "Edit2";
    }
    void fieldMenuOffersWhatWorks() {
        QFETCH(QString, field);
        auto* edit = window->findChild<QLineEdit*>(field);
        edit->setText(QStringLiteral("12"));
        edit->selectAll();
        QMenu* menu = fieldMenu(edit);
        QVERIFY(menu);
        QCOMPARE(menu->layoutDirection(), Qt::RightToLeft);
        QStringList texts;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            texts.append(action->text());
            const qsizetype tab = action->text().indexOf(u'\t');
            if (tab >= 0) {
                QVERIFY2(!action->text().contains(QStringLiteral("Ctrl")),
                         qPrintable(action->text()));
            }
        }
        menu->close();
        QVERIFY2(texts.contains(QStringLiteral("ה&דבק")), qPrintable(texts.join('|')));
        QVERIFY2(texts.contains(QStringLiteral("&בטל")), qPrintable(texts.join('|')));
    }

    // The file dialog's type column, which qtbase_he leaves in English for
    // a folder, and the MIME database's name of a CSV file: both Hebrew.
    void fileDialogTypes() {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("sub")));
        QFile csv(folder.filePath(QStringLiteral("rows.csv")));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.close();
        QFileDialog dialog(window.get(), QString(), folder.path());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.show();
        auto* files = dialog.findChild<QFileSystemModel*>();
        QVERIFY(files);
        const auto type = [&](const QString& name) {
            return files->index(folder.filePath(name), 2).data().toString();
        };
        QTRY_COMPARE(type(QStringLiteral("sub")), QStringLiteral("תיקייה"));
        QTRY_COMPARE(type(QStringLiteral("rows.csv")), QStringLiteral("מסמך CSV"));
        QCOMPARE(files->headerData(2, Qt::Horizontal).toString(), QStringLiteral("סוג"));
    }

    // Drop-down and context menus read right to left: items stand against
    // the right edge.
    void popupsReadRightToLeft_data() {
        QTest::addColumn<QString>("menu");
        QTest::newRow("N1") << "N1";
        QTest::newRow("N3") << "N3";
        QTest::newRow("list") << "listContextMenu";
    }
    void popupsReadRightToLeft() {
        QFETCH(QString, menu);
        auto* popup = window->findChild<QMenu*>(menu);
        QVERIFY(popup);
        popup->popup(window->mapToGlobal(QPoint(300, 100)));
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QCOMPARE(popup->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(popup->isRightToLeft(), true);
        popup->close();
    }
};

QTEST_MAIN(TestHebrew)
#include "hebrew_test.moc"
