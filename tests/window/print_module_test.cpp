// SPDX-License-Identifier: MIT
// The print module as printDocument finds it beside the program: a module
// that painted the pages on a printer is a printout that went out, with no
// box; no module at all is a box that says the program cannot print (not
// that a file cannot be saved). The test runs twice, each time from a folder
// of its own: beside the tests' stub module, which says "printed", and
// beside none.
#include "common/print_job.h"
#include "modal_steps.h"

#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTest>

class TestPrintModule : public QObject {
    Q_OBJECT

  private slots:
    void printedOrCannotPrint() {
        const bool stub = qEnvironmentVariable("MORVANE_PRINT_MODULE") == QLatin1String("stub");
        QWidget owner;
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QString shown;
        ModalSteps steps({[&shown](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                shown = box->text();
            modal->close();
        }});
        const bool printed =
            printDocument(&owner, QStringLiteral("מסמך"), QStringLiteral("document"),
                          QPageLayout::Portrait, [](QPainter&, QPagedPaintDevice&) {});
        if (stub) {
            QVERIFY(printed);
            QCOMPARE(steps.done(), size_t(0));
        } else {
            QVERIFY(!printed);
            QCOMPARE(steps.done(), size_t(1));
            // The reason on a line of its own, after a right-to-left mark, in
            // a first-strong isolate.
            QVERIFY2(shown.startsWith(QStringLiteral(u"לא ניתן להדפיס.\n\u200F\u2068")) &&
                         shown.endsWith(QChar(0x2069)),
                     qPrintable(shown));
            QVERIFY2(!shown.contains(QStringLiteral("לשמור")), qPrintable(shown));
        }
    }
};

QTEST_MAIN(TestPrintModule)
#include "print_module_test.moc"
