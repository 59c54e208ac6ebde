// SPDX-License-Identifier: MIT
// Message boxes on a small screen (800 x 600, or 1280 x 800 at twice the
// scale): whatever the text, the box fits and shows its beginning, "…" and
// its end; every character is shown. Every box is the one builder's: plain
// text, one OK button, laid out as its words read.
#include "common/error_report.h"
#include "common/failure_box.h"
#include "common/message_box.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

class TestMessageBoxes : public QObject {
    Q_OBJECT

    static QString shownText(const QMessageBox& box) {
        return box.text().remove(QChar(0x200B)); // break opportunities only
    }

  private slots:
    // 800 x 600, or 1280 x 800 at twice the scale: 640 x 400.
    void initTestCase() {
        const QSize screen = QGuiApplication::primaryScreen()->availableSize();
        QVERIFY(screen.width() <= 800 && screen.height() <= 600);
    }

    void fitsOnSmallScreen_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("tail");
        const QString megabyte(1'000'000, QLatin1Char('7'));
        const QString megabyteMessage = "''" + megabyte + "'' is not a valid integer value.";
        QTest::newRow("a megabyte in one word") << megabyteMessage << "''777"
                                                << "77'' is not a valid integer value.";
        QString manyLines = QStringLiteral("Exception ThemeLoadError in module Morvane.");
        for (int i = 0; i < 300; ++i)
            manyLines += QStringLiteral("\nTheme file aqua-%1.theme: not a valid theme").arg(i);
        QTest::newRow("many theme files") << manyLines << "Exception ThemeLoadError"
                                          << "aqua-299.theme: not a valid theme";
        QString words;
        for (int i = 0; i < 5000; ++i)
            words += QStringLiteral("מילה%1 ").arg(i);
        QTest::newRow("long Hebrew sentence") << words << "מילה0 מילה1"
                                              << "מילה4999 ";
        QTest::newRow("NUL shown") << QStringLiteral("''1") + QChar(0) + "2'' is not valid."
                                   << QStringLiteral("''1\u24002''") << "is not valid.";
    }
    void fitsOnSmallScreen() {
        QFETCH(QString, text);
        QFETCH(QString, head);
        QFETCH(QString, tail);
        auto errorBox = makeErrorBox(nullptr, QStringLiteral("Morvane"), text);
        auto applicationError = messageBox(
            QMessageBox::Critical, QStringLiteral("Application Error"), text, BoxWords::English);
        for (QMessageBox* box : {errorBox.get(), applicationError.get()}) {
            box->show();
            QVERIFY(QTest::qWaitForWindowExposed(box));
            const QRect frame = box->frameGeometry();
            const QSize screen = box->screen()->availableSize();
            QVERIFY2(frame.width() <= screen.width() && frame.height() <= screen.height(),
                     qPrintable(QStringLiteral("%1x%2").arg(frame.width()).arg(frame.height())));
            const QString shown = shownText(*box);
            QVERIFY2(shown.startsWith(head), qPrintable(shown.left(80)));
            QVERIFY2(shown.endsWith(tail), qPrintable(shown.right(80)));
            if (text.size() > 1000)
                QVERIFY(shown.contains(QChar(0x2026)));
            // Wrapped: the label is no wider than the box.
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(label->width() <= frame.width());
            box->hide();
        }
    }

    // The save-failure box with the longest name a file can have: it fits,
    // the whole path shown; deep in folders, it shows the path's beginning
    // and the file's name.
    void saveFailureBoxFits_data() {
        QTest::addColumn<QString>("folder");
        QTest::newRow("long name") << "/home/user";
        QTest::newRow("long name, deep") << QString("/home/user").repeated(40);
    }
    void saveFailureBoxFits() {
        QFETCH(QString, folder);
        const QString name = QString(251, 'n') + ".csv";
        const auto box = saveFailureBox(nullptr, folder + "/" + name, "No space left on device");
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        const QRect frame = box->frameGeometry();
        QVERIFY2(frame.width() <= 800 && frame.height() <= 600,
                 qPrintable(QStringLiteral("%1x%2").arg(frame.width()).arg(frame.height())));
        const QString shown = shownText(*box);
        QVERIFY2(shown.contains(folder.left(40)) && shown.contains(name.right(40)),
                 qPrintable(shown));
        if (folder.size() < 100)
            QVERIFY(shown.contains(folder + "/" + name));
    }

    // The sentence as the program writes it, every mark included: the path a
    // left-to-right run in it, the reason on a line of its own after a
    // right-to-left mark, in a first-strong isolate (its own language's
    // direction).
    void saveFailureWords() {
        const auto box = saveFailureBox(nullptr, QStringLiteral("/tmp/a.csv"),
                                        QStringLiteral("No space left on device"));
        QCOMPARE(box->text(), QStringLiteral(u"לא ניתן לשמור את הקובץ \u2066/tmp/a.csv\u2069.\n"
                                             u"\u200F\u2068No space left on device\u2069"));
    }

    // A line break in the path shows as its picture: the box has its two
    // lines, the sentence with the path and the reason.
    void pathLineBreaksShown() {
        const auto box =
            saveFailureBox(nullptr, "/home/user/a\nb\rc.csv", "No space left on device");
        const QStringList lines = shownText(*box).split(u'\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].contains(QStringLiteral(u"a\u240Ab\u240Dc.csv")), qPrintable(lines[0]));
        QVERIFY(lines[1].contains(QStringLiteral("No space left on device")));
    }

    // The handler's error report, the failure box, and the builder for the
    // boxes of start-up, a missing theme and the print dialog's refusal: a
    // text that looks like markup shows its characters, the box reads as its
    // words do, and OK is its one button.
    void everyBoxPlainWithOneOk() {
        const QString markup = QStringLiteral("<b>a.csv</b> &lt; 2");
        struct Case {
            const char* box;
            std::unique_ptr<QMessageBox> made;
            Qt::LayoutDirection direction;
        };
        Case cases[] = {
            {"error report", makeErrorBox(nullptr, QStringLiteral("Morvane"), markup),
             Qt::LeftToRight},
            {"failure box", failureBox(nullptr, markup), Qt::RightToLeft},
            {"English",
             messageBox(QMessageBox::Critical, QStringLiteral("Error"), markup, BoxWords::English),
             Qt::LeftToRight},
            {"Hebrew",
             messageBox(QMessageBox::Warning, QStringLiteral("הדפסה"), markup, BoxWords::Hebrew),
             Qt::RightToLeft},
        };
        for (const Case& c : cases) {
            QMessageBox& box = *c.made;
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            QVERIFY2(label && label->textFormat() == Qt::PlainText, c.box);
            QVERIFY2(label->text() == markup, c.box);
            QVERIFY2(box.layoutDirection() == c.direction, c.box);
            QVERIFY2(box.standardButtons() == QMessageBox::Ok && box.buttons().size() == 1, c.box);
            box.hide();
        }
    }

    void shortTextsUnchanged() {
        const QString ordinary = "''" + QString(30, QLatin1Char('8')) + "'' is not valid.";
        QCOMPARE(boxText(ordinary), ordinary);
    }
};

QTEST_MAIN(TestMessageBoxes)
#include "message_boxes_test.moc"
