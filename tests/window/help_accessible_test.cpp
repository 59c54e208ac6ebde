// SPDX-License-Identifier: MIT
// What a screen reader meets of the help, on the offscreen platform: the
// document's text is the view's, each table row read from the right; each
// block and link reads the part of that text it stands for, and the caret it
// moves is the view's; a piece is found where it is drawn; its lines are the
// drawn ones, a table's row one; Tab and Shift+Tab tell the links they have
// the focus, and Enter or a link's press takes the caret to the link's
// heading.
#include "help/help_browser.h"
#include "help/help_window.h"

#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

QString allText(QAccessibleInterface* piece) {
    QAccessibleTextInterface* text = piece->textInterface();
    return text->text(0, text->characterCount());
}

// A table's row as a screen reader reads it: its cells' words from the
// right, and the document positions [start, end) it stands for.
struct ReadRow {
    QStringList cells;
    int start;
    int end;
};

std::vector<ReadRow> tableRows(QTextDocument* document) {
    const QString plain = document->toPlainText();
    std::vector<ReadRow> rows;
    for (QTextFrame* frame : document->rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        for (int row = 0; table && row < table->rows(); ++row) {
            ReadRow read{{}, int(plain.size()), 0};
            for (int column = table->columns() - 1; column >= 0; --column) {
                const QTextTableCell cell = table->cellAt(row, column);
                if (cell.column() != column)
                    continue; // spanned from the column before
                read.cells << plain.mid(cell.firstPosition(),
                                        cell.lastPosition() - cell.firstPosition());
                read.start = std::min(read.start, cell.firstPosition());
                read.end = std::max(read.end, cell.lastPosition() + 1);
            }
            rows.push_back(read);
        }
    }
    return rows;
}

QString rowLine(const ReadRow& row, const QString& plain) {
    return row.cells.join(QStringLiteral(", ")) + plain.mid(row.end - 1, 1);
}

// The help's plain text with each table row read from the right.
QString readFromTheRight(QTextDocument* document) {
    const QString plain = document->toPlainText();
    QString read;
    int done = 0;
    for (const ReadRow& row : tableRows(document)) {
        read += plain.mid(done, row.start - done) + rowLine(row, plain);
        done = row.end;
    }
    return read + plain.mid(done);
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

    // The document reads the view's text, each table row from the right.
    // Each block and link: its words are the document's at the place where
    // it puts the caret, and it hangs where it is found.
    void piecesReadTheirPartOfTheText() {
        const QString whole = allText(document);
        QCOMPARE(whole, readFromTheRight(browser->document()));
        QVERIFY(whole != browser->toPlainText());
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
                const int start = document->textInterface()->cursorPosition();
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
    // paragraphs take several lines, and a table's row is one, its cells
    // read from the right. A line's words are the text of its offsets, as a
    // screen reader asks for them.
    void linesAreTheDrawnOnes() {
        QAccessibleTextInterface* text = document->textInterface();
        const QString plain = browser->toPlainText();
        QHash<QString, qsizetype> rowLines; // with the length of the last cell
        for (const ReadRow& row : tableRows(browser->document()))
            rowLines.insert(rowLine(row, plain), row.cells.back().size());
        QString joined;
        int wrapped = 0, tableRows = 0;
        int start = 0, end = 0;
        QString line = text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
        while (!line.isEmpty()) {
            QCOMPARE(start, int(joined.size()));
            QCOMPARE(line, text->text(start, end));
            joined += line;
            int last = end - (line.endsWith(u'\n') ? 2 : 1);
            // A row's first and last cells start at one height.
            if (const auto row = rowLines.constFind(line); row != rowLines.constEnd()) {
                last = end - 1 - int(*row);
                ++tableRows;
            }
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
                 QStringLiteral("פריט בתפריט, כלל החישוב, הגבול, תקרת השורות\n"));
        // The caret in a cell stands in its row's line, at its cell's words.
        text->setCursorPosition(int(whole.indexOf(QStringLiteral("תקרת השורות"))));
        QCOMPARE(browser->textCursor().block().text(), QStringLiteral("תקרת השורות"));
        QCOMPARE(atCaret(document, QStringLiteral("תקרת השורות")), QStringLiteral("תקרת השורות"));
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
