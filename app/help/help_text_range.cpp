// SPDX-License-Identifier: MIT
#include "help/help_text_range.h"
#include "help/help_table_reading.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

// Answers an assistive tool's questions about one part of the help by translating between offsets
// in the text as read and positions in the browser's document. Offsets coming in go through the
// reading's positionOf, and document positions go back out through offsetOf. Caret and selection
// live in the browser's own text cursor, so nothing is kept here and parts of the same browser
// share them. Line queries rest on drawnLine, which needs the document's layout; other boundaries
// fall to Qt's base class.
int HelpTextRange::characterCount() const {
    return reading().size();
}

QString HelpTextRange::text(int startOffset, int endOffset) const {
    const int count = characterCount();
    startOffset = qBound(0, startOffset, count);
    // A negative end means the end of the text. The end is held at or after the start, so text(5,
    // 3) is empty.
    endOffset = endOffset < 0 ? count : qBound(startOffset, endOffset, count);
    return reading().text().mid(startOffset, endOffset - startOffset);
}

int HelpTextRange::cursorPosition() const {
    const auto [start, end] = range();
    const int at = browser()->textCursor().position();
    // A caret at `end`, just past the last character, still counts as inside; -1 says it is
    // elsewhere in the document.
    return at >= start && at <= end ? reading().offsetOf(at) : -1;
}

void HelpTextRange::setCursorPosition(int position) {
    // textCursor() gives a copy, so the caret moves only once the copy is set back; moving it
    // without KeepAnchor also drops the selection.
    QTextCursor cursor = browser()->textCursor();
    cursor.setPosition(reading().positionOf(qBound(0, position, characterCount())));
    browser()->setTextCursor(cursor);
    browser()->ensureCursorVisible();
}

int HelpTextRange::selectionCount() const {
    int from = 0, to = 0;
    selection(0, &from, &to);
    return from < to ? 1 : 0;
}

// The selection's ends; one that spans a table row's cells gives the offsets
// of its ends, whatever their order within the row.
void HelpTextRange::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    const QTextCursor cursor = browser()->textCursor();
    const auto [start, end] = range();
    // A selection that only touches the part is not in it: for a part [10, 20), one from 5 to 10
    // is left out.
    if (selectionIndex != 0 || !cursor.hasSelection() || cursor.selectionEnd() <= start ||
        cursor.selectionStart() >= end)
        return;
    // Clipped to the part: in [10, 20), a selection from 5 to 30 gives the offsets of 10 and 20.
    const int from = reading().offsetOf(qMax(cursor.selectionStart(), start));
    const int to = reading().offsetOf(qMin(cursor.selectionEnd(), end));
    *startOffset = qMin(from, to);
    *endOffset = qMax(from, to);
}

void HelpTextRange::addSelection(int startOffset, int endOffset) {
    // A text cursor holds one selection, so adding one replaces what was selected.
    setSelection(0, startOffset, endOffset);
}
void HelpTextRange::removeSelection(int selectionIndex) {
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = browser()->textCursor();
    cursor.clearSelection();
    browser()->setTextCursor(cursor);
}
void HelpTextRange::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0)
        return;
    const int count = characterCount();
    QTextCursor cursor = browser()->textCursor();
    // The first move sets anchor and caret together, the second takes only the caret on, so the
    // caret ends up at `endOffset`.
    cursor.setPosition(reading().positionOf(qBound(0, startOffset, count)));
    cursor.setPosition(reading().positionOf(qBound(0, endOffset, count)), QTextCursor::KeepAnchor);
    browser()->setTextCursor(cursor);
}

// A ", " between a row's cells is drawn nowhere.
QRect HelpTextRange::characterRect(int offset) const {
    if (offset < 0 || offset >= characterCount() || !reading().isDocumentCharacter(offset))
        return {};
    const int at = reading().positionOf(offset);
    QTextCursor cursor(browser()->document());
    cursor.setPosition(at);
    const QRect before = browser()->cursorRect(cursor);
    cursor.setPosition(at + 1);
    const QRect after = browser()->cursorRect(cursor);
    QRect box = before;
    // The character lies between the caret's places before and after it. In right-to-left text the
    // second is further left: 120 then 112 gives a box from 112 to 120. Where the next place is on
    // another line, the box stays the caret's own before the character.
    if (after.top() == before.top())
        box = QRect(QPoint(qMin(before.left(), after.left()), before.top()),
                    QPoint(qMax(before.left(), after.left()), before.bottom()));
    return {browser()->viewport()->mapToGlobal(box.topLeft()), box.size()};
}

int HelpTextRange::offsetAtPoint(const QPoint& point) const {
    const auto [start, end] = range();
    const QPoint local = browser()->viewport()->mapFromGlobal(point);
    // cursorForPosition gives the nearest position even for a point outside, so such a point is
    // turned away first.
    if (!browser()->viewport()->rect().contains(local))
        return -1;
    const int at = browser()->cursorForPosition(local).position();
    return at >= start && at < end ? reading().offsetOf(at) : -1;
}

void HelpTextRange::scrollToSubstring(int startIndex, int) {
    // A separate cursor on the document measures the place without moving the reader's caret.
    QTextCursor cursor(browser()->document());
    cursor.setPosition(reading().positionOf(qBound(0, startIndex, characterCount())));
    const QRect at = browser()->cursorRect(cursor);
    if (!browser()->viewport()->rect().contains(at)) {
        QScrollBar* scroll = browser()->verticalScrollBar();
        // The rectangle is relative to the viewport, so its top is the distance to scroll: at 300
        // with the top at 500, the bar goes to 800. A place above the view has a negative top and
        // scrolls back.
        scroll->setValue(scroll->value() + at.top());
    }
}

QString HelpTextRange::textAtOffset(int offset, QAccessible::TextBoundaryType boundary,
                                    int* startOffset, int* endOffset) const {
    if (boundary != QAccessible::LineBoundary)
        return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
    const auto [from, to] = drawnLine(offset);
    *startOffset = from;
    *endOffset = to;
    return text(from, to);
}
QString HelpTextRange::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                                        int* startOffset, int* endOffset) const {
    if (boundary != QAccessible::LineBoundary)
        return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset, endOffset);
    const int lineStart = drawnLine(offset).first;
    if (lineStart == 0) {
        *startOffset = *endOffset = 0;
        return {};
    }
    return textAtOffset(lineStart - 1, boundary, startOffset, endOffset);
}
QString HelpTextRange::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                                       int* startOffset, int* endOffset) const {
    if (boundary != QAccessible::LineBoundary)
        return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset, endOffset);
    // A line's end is exclusive, so it is also the next line's first offset.
    const int lineEnd = drawnLine(offset).second;
    if (lineEnd >= characterCount()) {
        *startOffset = *endOffset = characterCount();
        return {};
    }
    return textAtOffset(lineEnd, boundary, startOffset, endOffset);
}

QString HelpTextRange::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = offset;
    *endOffset = qMin(offset + 1, characterCount());
    return {};
}

std::pair<int, int> HelpTextRange::drawnLine(int offset) const {
    const int count = characterCount();
    // An offset at the very end belongs to the last line; the inner qMax keeps the bounds in order
    // when the part is empty.
    offset = qBound(0, offset, qMax(0, count - 1));
    // Rows must be caught first: the sum at the end needs offsets and positions to advance
    // together, which they don't across a row's cells.
    if (const auto row = reading().rowAt(offset))
        return *row;
    // Outside the rows the offsets are the document's positions, moved.
    const auto [start, end] = range();
    const int at = reading().positionOf(offset);
    const QTextBlock block = browser()->document()->findBlock(at);
    // The view lays a long document out a piece at a time: asking for the
    // block's place lays it out, so its lines are the drawn ones.
    browser()->document()->documentLayout()->blockBoundingRect(block);
    // The whole block, its closing separator included, stands in where the layout has no line to
    // give.
    int from = block.position();
    int to = block.position() + block.length();
    if (const QTextLayout* layout = block.layout(); layout && layout->lineCount() > 0) {
        const QTextLine line = layout->lineForTextPosition(at - block.position());
        if (line.isValid()) {
            from = block.position() + line.textStart();
            to = qMin(from + line.textLength(), to);
            // Without its separator the last line would leave a character in no line. In a block
            // at 100 of length 50, a last line of 19 characters from 30 runs from 130 to 150, not
            // 149.
            if (line.lineNumber() == layout->lineCount() - 1)
                to = block.position() + block.length(); // with the block's end
        }
    }
    // A frame's edge is a character of no block: a line of its own.
    if (at < from || at >= to) {
        from = at;
        to = at + 1;
    }
    // A line can reach past the part, so both its ends are clipped; the length in positions then
    // serves as the length in offsets.
    from = qBound(start, from, end);
    const int first = reading().offsetOf(from);
    return {first, first + qBound(start, to, end) - from};
}
