// SPDX-License-Identifier: MIT
#include "help/help_text_range.h"
#include "help/help_table_reading.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

int HelpTextRange::characterCount() const {
    const auto [start, end] = range();
    return end - start;
}

QString HelpTextRange::text(int startOffset, int endOffset) const {
    const auto [start, end] = range();
    startOffset = qBound(0, startOffset, end - start);
    endOffset = endOffset < 0 ? end - start : qBound(startOffset, endOffset, end - start);
    // Block and frame separators read as line ends, one character each.
    return browser()->document()->toPlainText().mid(start + startOffset, endOffset - startOffset);
}

int HelpTextRange::cursorPosition() const {
    const auto [start, end] = range();
    const int at = browser()->textCursor().position();
    return at >= start && at <= end ? at - start : -1;
}

void HelpTextRange::setCursorPosition(int position) {
    const auto [start, end] = range();
    QTextCursor cursor = browser()->textCursor();
    cursor.setPosition(start + qBound(0, position, end - start));
    browser()->setTextCursor(cursor);
    browser()->ensureCursorVisible();
}

int HelpTextRange::selectionCount() const {
    int from = 0, to = 0;
    selection(0, &from, &to);
    return from < to ? 1 : 0;
}

void HelpTextRange::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    const QTextCursor cursor = browser()->textCursor();
    const auto [start, end] = range();
    if (selectionIndex != 0 || !cursor.hasSelection() || cursor.selectionEnd() <= start ||
        cursor.selectionStart() >= end)
        return;
    *startOffset = qMax(cursor.selectionStart(), start) - start;
    *endOffset = qMin(cursor.selectionEnd(), end) - start;
}

void HelpTextRange::addSelection(int startOffset, int endOffset) {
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
    const auto [start, end] = range();
    QTextCursor cursor = browser()->textCursor();
    cursor.setPosition(start + qBound(0, startOffset, end - start));
    cursor.setPosition(start + qBound(0, endOffset, end - start), QTextCursor::KeepAnchor);
    browser()->setTextCursor(cursor);
}

QRect HelpTextRange::characterRect(int offset) const {
    const auto [start, end] = range();
    if (offset < 0 || offset >= end - start)
        return {};
    QTextCursor cursor(browser()->document());
    cursor.setPosition(start + offset);
    const QRect before = browser()->cursorRect(cursor);
    cursor.setPosition(start + offset + 1);
    const QRect after = browser()->cursorRect(cursor);
    QRect box = before;
    if (after.top() == before.top())
        box = QRect(QPoint(qMin(before.left(), after.left()), before.top()),
                    QPoint(qMax(before.left(), after.left()), before.bottom()));
    return {browser()->viewport()->mapToGlobal(box.topLeft()), box.size()};
}

int HelpTextRange::offsetAtPoint(const QPoint& point) const {
    const auto [start, end] = range();
    const QPoint local = browser()->viewport()->mapFromGlobal(point);
    if (!browser()->viewport()->rect().contains(local))
        return -1;
    const int at = browser()->cursorForPosition(local).position();
    return at >= start && at < end ? at - start : -1;
}

void HelpTextRange::scrollToSubstring(int startIndex, int) {
    const auto [start, end] = range();
    QTextCursor cursor(browser()->document());
    cursor.setPosition(start + qBound(0, startIndex, end - start));
    const QRect at = browser()->cursorRect(cursor);
    if (!browser()->viewport()->rect().contains(at)) {
        QScrollBar* scroll = browser()->verticalScrollBar();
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
    const auto row = tableRowLineAt(*browser()->document(), range().first + from, range());
    return row ? row->text : text(from, to);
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
    const auto [start, end] = range();
    const int at = start + qBound(0, offset, qMax(0, end - start - 1));
    if (const auto row = tableRowLineAt(*browser()->document(), at, range()))
        return {row->start - start, row->end - start};
    const QTextBlock block = browser()->document()->findBlock(at);
    // The view lays a long document out a piece at a time: asking for the
    // block's place lays it out, so its lines are the drawn ones.
    browser()->document()->documentLayout()->blockBoundingRect(block);
    int from = block.position();
    int to = block.position() + block.length();
    if (const QTextLayout* layout = block.layout(); layout && layout->lineCount() > 0) {
        const QTextLine line = layout->lineForTextPosition(at - block.position());
        if (line.isValid()) {
            from = block.position() + line.textStart();
            to = qMin(from + line.textLength(), to);
            if (line.lineNumber() == layout->lineCount() - 1)
                to = block.position() + block.length(); // with the block's end
        }
    }
    // A frame's edge is a character of no block: a line of its own.
    if (at < from || at >= to) {
        from = at;
        to = at + 1;
    }
    return {qBound(start, from, end) - start, qBound(start, to, end) - start};
}
