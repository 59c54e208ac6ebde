// SPDX-License-Identifier: MIT
// Hebrew all the way through: Qt's own texts in Hebrew, pop-ups right to
// left, and the texts the program fixes itself unchanged.
#include "window_fixture.h"

#include "common/translation.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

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
