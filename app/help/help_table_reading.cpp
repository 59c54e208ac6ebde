// SPDX-License-Identifier: MIT
#include "help/help_table_reading.h"

#include <QTextDocument>
#include <QTextFrame>

#include <algorithm>

namespace {

// A table row's cells, from the right, and its document positions.
struct RowCells {
    int start;
    int end; // with the row's line end
    std::vector<QTextTableCell> cells;
};

// The rows of the tables in `frame` (not those of a table in a cell) whose
// cells follow each other in the document, in document order.
void addRows(const QTextFrame& frame, std::vector<RowCells>& rows) {
    for (QTextFrame* inner : frame.childFrames()) {
        const auto* table = qobject_cast<const QTextTable*>(inner);
        if (!table) {
            addRows(*inner, rows);
            continue;
        }
        for (int row = 0; row < table->rows(); ++row) {
            std::vector<QTextTableCell> cells = cellsInReadingOrder(*table, row);
            bool following = !cells.empty();
            for (size_t i = 1; i < cells.size(); ++i)
                following =
                    following && cells[i - 1].firstPosition() == cells[i].lastPosition() + 1;
            if (following)
                rows.push_back({cells.back().firstPosition(), cells.front().lastPosition() + 1,
                                std::move(cells)});
        }
    }
}

} // namespace

std::vector<QTextTableCell> cellsInReadingOrder(const QTextTable& table, int row) {
    std::vector<QTextTableCell> cells;
    for (int column = table.columns() - 1; column >= 0; --column) {
        const QTextTableCell cell = table.cellAt(row, column);
        if (cell.isValid() && cell.row() == row && cell.column() == column)
            cells.push_back(cell);
    }
    return cells;
}

ReadingText::ReadingText(const QTextDocument& document, int start, int end) {
    // Separators read as line ends, one character each.
    const QString plain = document.toPlainText();
    std::vector<RowCells> rows;
    addRows(*document.rootFrame(), rows);
    std::sort(rows.begin(), rows.end(),
              [](const RowCells& a, const RowCells& b) { return a.start < b.start; });
    int done = start;
    for (const RowCells& row : rows) {
        if (row.start < done || row.end > end)
            continue; // a cell's own paragraph: its lines are its own
        addRun(plain, done, row.start - done);
        const int from = size();
        for (const QTextTableCell& cell : row.cells) {
            if (size() > from)
                text_ += QStringLiteral(", ");
            addRun(plain, cell.firstPosition(), cell.lastPosition() - cell.firstPosition());
        }
        // The line end: the separator after the cell read last, so that the
        // end of its words stays where it is in the document.
        addRun(plain, row.cells.back().lastPosition(), 1);
        rows_.emplace_back(from, size());
        done = row.end;
    }
    addRun(plain, done, end - done);
}

void ReadingText::addRun(const QString& plain, int position, int length) {
    runs_.push_back({size(), position, length});
    text_ += plain.mid(position, length);
}

int ReadingText::offsetOf(int position) const {
    const Run* atEnd = nullptr;
    for (const Run& run : runs_) {
        if (position >= run.position && position < run.position + run.length)
            return run.offset + position - run.position;
        if (position == run.position + run.length)
            atEnd = &run;
    }
    if (atEnd)
        return atEnd->offset + atEnd->length;
    return position < runs_.front().position ? 0 : size();
}

int ReadingText::positionOf(int offset) const {
    const Run* atEnd = nullptr;
    for (const Run& run : runs_) {
        if (offset >= run.offset && offset < run.offset + run.length)
            return run.position + offset - run.offset;
        if (offset == run.offset + run.length)
            atEnd = &run;
    }
    if (atEnd) // the end of a cell's words, before a ", "
        return atEnd->position + atEnd->length;
    for (const Run& run : runs_)
        if (offset < run.offset)
            return run.position; // the space of a ", "
    return runs_.back().position + runs_.back().length;
}

bool ReadingText::isDocumentCharacter(int offset) const {
    return std::any_of(runs_.begin(), runs_.end(), [offset](const Run& run) {
        return offset >= run.offset && offset < run.offset + run.length;
    });
}

std::optional<std::pair<int, int>> ReadingText::rowAt(int offset) const {
    for (const auto& row : rows_)
        if (offset >= row.first && offset < row.second)
            return row;
    return std::nullopt;
}
