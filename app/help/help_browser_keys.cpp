// SPDX-License-Identifier: MIT
#include "help/help_browser.h"
#include "help/help_table_reading.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include <optional>
#include <vector>

namespace {

// The block's lines; the view lays a long document out a piece at a time, so
// the block is laid out first.
const QTextLayout* linesOf(const QTextBlock& block) {
    block.document()->documentLayout()->blockBoundingRect(block);
    return block.layout();
}

// A line of the document: its block and its line within the block's layout.
struct LineAt {
    int block = -1;
    int line = 0;
    auto operator<=>(const LineAt&) const = default;
};

LineAt lineAt(const QTextDocument& document, int position) {
    const QTextBlock block = document.findBlock(position);
    if (!block.isValid())
        return {};
    const QTextLayout* layout = linesOf(block);
    if (!layout || layout->lineCount() == 0)
        return {block.blockNumber(), 0};
    const QTextLine line = layout->lineForTextPosition(position - block.position());
    return {block.blockNumber(), line.isValid() ? line.lineNumber() : layout->lineCount() - 1};
}

// Where the line after (or before) the one holding `position` starts, in the
// document's order; -1 past either end.
int lineStartBeside(const QTextDocument& document, int position, bool next) {
    const QTextBlock block = document.findBlock(position);
    if (!block.isValid())
        return -1;
    const QTextLayout* layout = linesOf(block);
    const int wanted = lineAt(document, position).line + (next ? 1 : -1);
    if (layout && wanted >= 0 && wanted < layout->lineCount())
        return block.position() + layout->lineAt(wanted).textStart();
    QTextBlock beside = next ? block.next() : block.previous();
    while (beside.isValid() && !beside.isVisible())
        beside = next ? beside.next() : beside.previous();
    if (!beside.isValid())
        return -1;
    const QTextLayout* besideLayout = linesOf(beside);
    if (next || !besideLayout || besideLayout->lineCount() == 0)
        return beside.position();
    return beside.position() + besideLayout->lineAt(besideLayout->lineCount() - 1).textStart();
}

// The table row that holds `position`, if one does: its table and its
// cells' first and last document positions.
struct RowAt {
    const QTextTable* table = nullptr;
    int row = -1;
    int first = 0;
    int last = 0;
    bool operator==(const RowAt& other) const { return table == other.table && row == other.row; }
};

std::optional<RowAt> rowAt(const QTextDocument& document, int position) {
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    cursor.setPosition(position);
    const QTextTable* table = cursor.currentTable();
    const QTextTableCell cell = table ? table->cellAt(position) : QTextTableCell();
    if (!cell.isValid())
        return std::nullopt;
    const std::vector<QTextTableCell> cells = cellsInReadingOrder(*table, cell.row());
    return RowAt{table, cell.row(), cells.back().firstPosition(), cells.front().lastPosition()};
}

} // namespace

void HelpBrowser::keyPressEvent(QKeyEvent* event) {
    const bool down = event->key() == Qt::Key_Down;
    const bool lineKey = (down || event->key() == Qt::Key_Up) &&
                         (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const int before = textCursor().position();
    QTextBrowser::keyPressEvent(event);
    if (!lineKey)
        return;
    // Qt moves the caret by its place on screen, and in a wrapped right-to-left
    // paragraph with left-to-right runs it can stay on its line for good: the
    // caret then goes to the next line in the document's order.
    const LineAt from = lineAt(*document(), before);
    const LineAt to = lineAt(*document(), textCursor().position());
    int start = -1;
    // A table's row is one line to a screen reader: a move that stays in the
    // row (a cell of several lines) goes on past the row.
    const std::optional<RowAt> row = rowAt(*document(), before);
    if (row && row == rowAt(*document(), textCursor().position()))
        start = lineStartBeside(*document(), down ? row->last : row->first, down);
    else if (!(down ? to > from : to < from))
        start = lineStartBeside(*document(), before, down);
    if (start < 0)
        return;
    QTextCursor caret = textCursor();
    caret.setPosition(start);
    setTextCursor(caret);
    ensureCursorVisible();
}
