// SPDX-License-Identifier: MIT
// What a screen reader meets of the help, on the offscreen platform: the
// document's text is the view's; each block and link reads the part of that
// text it stands for, and the caret it moves is the view's; a piece is found
// where it is drawn; its lines are the drawn ones, a table's row read from the
// right; Tab and Shift+Tab tell the links they have the
// focus, and Enter or a link's press takes the caret to the link's heading.
#include "help/help_browser.h"
#include "help/help_window.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

QString allText(QAccessibleInterface* piece) {
    QAccessibleTextInterface* text = piece->textInterface();
    return text->text(0, text->characterCount());
}

// The document's text from the caret on, as long as `words`.
QString atCaret(QAccessibleInterface* document, const QString& words) {
    QAccessibleTextInterface* text = document->textInterface();
    return text->text(text->cursorPosition(), text->cursorPosition() + int(words.size()));
}

} // namespace

class HelpAccessibleTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QWidget> owner;
    HelpWindow* help = nullptr;
    HelpBrowser* browser = nullptr;
    QAccessibleInterface* document = nullptr;

  private slots:
    void init() {
        owner = std::make_unique<QWidget>();
        owner->show();
        help = showHelp(owner.get(), HelpPart::Top);
        QVERIFY(QTest::qWaitForWindowActive(help));
        browser = qobject_cast<HelpBrowser*>(help->browser());
        QVERIFY(browser);
        browser->setFocus();
        document = QAccessible::queryAccessibleInterface(browser);
        QCOMPARE(document->role(), QAccessible::Document);
    }
    void cleanup() { owner.reset(); }

    // Each block and link: its words are the document's at the place where
    // it puts the caret, and it hangs where it is found.
    void piecesReadTheirPartOfTheText() {
        const QString whole = allText(document);
        QCOMPARE(whole, browser->toPlainText());
        int blocks = 0, headings = 0, links = 0;
        for (int b = 0; b < document->childCount(); ++b) {
            QAccessibleInterface* block = document->child(b);
            QCOMPARE(block->parent(), document);
            QCOMPARE(document->indexOfChild(block), b);
            std::vector<QAccessibleInterface*> pieces{block};
            for (int l = 0; l < block->childCount(); ++l) {
                QAccessibleInterface* link = block->child(l);
                QCOMPARE(link->role(), QAccessible::Link);
                QCOMPARE(link->parent(), block);
                QCOMPARE(block->indexOfChild(link), l);
                pieces.push_back(link);
            }
            for (QAccessibleInterface* piece : pieces) {
                QAccessibleTextInterface* text = piece->textInterface();
                QVERIFY(text && text->characterCount() > 0);
                text->setCursorPosition(0);
                QCOMPARE(text->cursorPosition(), 0);
                const int start = browser->textCursor().position();
                QCOMPARE(document->textInterface()->cursorPosition(), start);
                QCOMPARE(allText(piece), whole.mid(start, text->characterCount()));
            }
            ++blocks;
            headings += block->role() == QAccessible::Heading;
            links += block->childCount();
        }
        // The h1 and the ten h2 of help.html; its table of contents.
        QCOMPARE(headings, 11);
        QCOMPARE(links, 10);
        QVERIFY(blocks > 60);
    }

    // A block reads its block's words and no more (not the line end after
    // them); a link, the words it underlines.
    void aPieceReadsItsWordsAlone() {
        for (int b = 0; b < document->childCount(); ++b) {
            QAccessibleInterface* block = document->child(b);
            block->textInterface()->setCursorPosition(0);
            const QTextBlock words = browser->textCursor().block();
            // (The plain text reads a line break as a line end, a space that
            // does not break as a space.)
            QCOMPARE(allText(block),
                     words.text().replace(QChar::LineSeparator, u'\n').replace(QChar::Nbsp, u' '));
            for (int l = 0; l < block->childCount(); ++l) {
                QAccessibleInterface* link = block->child(l);
                QVERIFY(!allText(link).contains(u'\n'));
                QCOMPARE(allText(link).simplified(), link->text(QAccessible::Name));
            }
        }
    }

    // A screen reader's request to show a part brings its start to the top
    // of the view, from wherever the view stands; a part in view stays put.
    void scrollingToAPartShowsItFromAnywhere() {
        QScrollBar* scroll = browser->verticalScrollBar();
        std::vector<QAccessibleInterface*> headings;
        for (int b = 0; b < document->childCount(); ++b)
            if (document->child(b)->role() == QAccessible::Heading)
                headings.push_back(document->child(b));
        QVERIFY(headings.size() > 4);
        const QRect view(browser->viewport()->mapToGlobal(QPoint(0, 0)),
                         browser->viewport()->size());
        for (const int from : {0, scroll->maximum() / 2, scroll->maximum()}) {
            for (QAccessibleInterface* heading : {headings[2], headings[headings.size() - 3]}) {
                scroll->setValue(from);
                QAccessibleTextInterface* text = heading->textInterface();
                const bool shown = view.contains(text->characterRect(0));
                const int before = scroll->value();
                text->scrollToSubstring(0, text->characterCount());
                const QRect at = text->characterRect(0);
                QVERIFY2(view.contains(at), qPrintable(heading->text(QAccessible::Name)));
                if (shown)
                    QCOMPARE(scroll->value(), before);
                else if (scroll->value() < scroll->maximum())
                    QVERIFY2(at.top() - view.top() < at.height(),
                             qPrintable(heading->text(QAccessible::Name)));
            }
        }
    }

    // A screen reader's focus action on a link gives the view the keyboard
    // focus with the link selected, as Tab does: the link then holds the focus.
    void theFocusActionSelectsTheLink() {
        help->findChild<QPushButton*>()->setFocus();
        QTRY_VERIFY(!browser->hasFocus());
        QAccessibleInterface* contents = document->child(1);
        QAccessibleInterface* link = contents->child(3);
        QVERIFY(link->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::setFocusAction()));
        link->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        QTRY_VERIFY(browser->hasFocus());
        QCOMPARE(browser->textCursor().selectedText(), allText(link));
        QCOMPARE(document->focusChild(), link);
        QVERIFY(link->state().focused);
        QVERIFY(!contents->child(2)->state().focused);
    }

    // The document's child drawn under a heading's first character is that
    // heading, once the caret has brought it into view.
    void headingsAreFoundWhereTheyAreDrawn() {
        for (int b = 0; b < document->childCount(); ++b) {
            QAccessibleInterface* heading = document->child(b);
            if (heading->role() != QAccessible::Heading)
                continue;
            heading->textInterface()->setCursorPosition(0);
            const QPoint at = heading->textInterface()->characterRect(0).center();
            QVERIFY2(document->childAt(at.x(), at.y()) == heading,
                     qPrintable(heading->text(QAccessible::Name)));
            QVERIFY(!heading->state().offscreen);
        }
    }

    // The view lays a long document out a piece at a time: a line asked for
    // far down, before anything there was drawn, is still one drawn line.
    void aLineFarDownIsOneDrawnLine() {
        QAccessibleTextInterface* text = document->textInterface();
        const QString whole = text->text(0, text->characterCount());
        int paragraph = int(whole.size());
        do
            paragraph = int(whole.lastIndexOf(u'\n', paragraph - 2)) + 1;
        while (paragraph > 0 && whole.indexOf(u'\n', paragraph) - paragraph < 150);
        QVERIFY(paragraph > whole.size() / 2);
        int start = 0, end = 0;
        const QString line = text->textAtOffset(paragraph, QAccessible::LineBoundary, &start, &end);
        QCOMPARE(start, paragraph);
        const QRect first = text->characterRect(start), final = text->characterRect(end - 1);
        QVERIFY2(first.top() < final.bottom() && final.top() < first.bottom(), qPrintable(line));
    }

    // Line by line the document reads as drawn: each line follows the one
    // before to the end of the text, its characters at one height, the long
    // paragraphs take several lines, and a table's row is one.
    void linesAreTheDrawnOnes() {
        QAccessibleTextInterface* text = document->textInterface();
        QString joined;
        int wrapped = 0, tableRows = 0;
        int start = 0, end = 0;
        QString line = text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
        while (!line.isEmpty()) {
            QCOMPARE(start, int(joined.size()));
            const QString here = text->text(start, end);
            // A table's row is one line, its cells read from the right.
            if (line != here) {
                QStringList cells = here.chopped(1).split(u'\n');
                std::reverse(cells.begin(), cells.end());
                QCOMPARE(line, cells.join(QStringLiteral(", ")) + here.back());
                ++tableRows;
            }
            joined += here;
            const int last = end - (line.endsWith(u'\n') ? 2 : 1);
            // One height: a subscript or another face may stand higher or lower.
            const QRect first = text->characterRect(start), final = text->characterRect(last);
            QVERIFY2(last < start || (first.top() < final.bottom() && final.top() < first.bottom()),
                     qPrintable(line));
            if (!line.endsWith(u'\n'))
                ++wrapped;
            line = text->textAfterOffset(start, QAccessible::LineBoundary, &start, &end);
        }
        QCOMPARE(joined, text->text(0, text->characterCount()));
        QVERIFY2(wrapped > 10, qPrintable(QString::number(wrapped)));
        QVERIFY2(tableRows > 10, qPrintable(QString::number(tableRows)));
    }

    // The kinds table's header, the menu item's column first, as drawn from
    // the right; a cell's own paragraph reads its words alone.
    void aTableRowIsReadFromTheRight() {
        QAccessibleTextInterface* text = document->textInterface();
        const QString whole = text->text(0, text->characterCount());
        const int item = int(whole.indexOf(QStringLiteral("פריט בתפריט")));
        QVERIFY(item > 0);
        int start = 0, end = 0;
        QCOMPARE(text->textAtOffset(item, QAccessible::LineBoundary, &start, &end),
                 QStringLiteral("פריט בתפריט, כלל החישוב, הגבול, תקרת השורות\n"));
        QCOMPARE(whole.mid(start, end - start),
                 QStringLiteral("תקרת השורות\nהגבול\nכלל החישוב\nפריט בתפריט\n"));
        int cells = 0;
        for (int i = 0; i < document->childCount(); ++i) {
            QAccessibleInterface* cell = document->child(i);
            if (allText(cell) != QStringLiteral("פריט בתפריט"))
                continue;
            ++cells;
            QCOMPARE(
                cell->textInterface()->textAtOffset(0, QAccessible::LineBoundary, &start, &end),
                QStringLiteral("פריט בתפריט"));
        }
        QCOMPARE(cells, 1);
    }

    void tabAndEnterFollowTheLinks() {
        QAccessibleInterface* contents = document->child(1);
        QCOMPARE(contents->childCount(), 10);
        struct Step {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int link;
        };
        for (const Step step :
             {Step{Qt::Key_Tab, Qt::NoModifier, 0}, Step{Qt::Key_Tab, Qt::NoModifier, 1},
              Step{Qt::Key_Tab, Qt::ShiftModifier, 0}}) {
            QTest::keyClick(browser, step.key, step.modifiers);
            QAccessibleInterface* link = contents->child(step.link);
            QCOMPARE(document->focusChild(), link);
            QVERIFY(link->state().focused);
        }
        QTest::keyClick(browser, Qt::Key_Return);
        QCOMPARE(atCaret(document, QStringLiteral("מה החלון מחשב")),
                 QStringLiteral("מה החלון מחשב"));
        QCOMPARE(document->focusChild(), nullptr);

        QAccessibleInterface* about = contents->child(9);
        QCOMPARE(about->text(QAccessible::Name), QStringLiteral("אודות"));
        browser->verticalScrollBar()->setValue(0);
        about->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(atCaret(document, QStringLiteral("אודות")), QStringLiteral("אודות"));
        QVERIFY(browser->verticalScrollBar()->value() > 0);
    }
};

QTEST_MAIN(HelpAccessibleTest)
#include "help_accessible_test.moc"
