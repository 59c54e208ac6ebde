// SPDX-License-Identifier: MIT
#include "help/help_table_reading.h"

#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>

std::vector<QTextTableCell> cellsInReadingOrder(const QTextTable& table, int row) {
    std::vector<QTextTableCell> cells;
    for (int column = table.columns() - 1; column >= 0; --column) {
        const QTextTableCell cell = table.cellAt(row, column);
        if (cell.isValid() && cell.row() == row && cell.column() == column)
            cells.push_back(cell);
    }
    return cells;
}

std::optional<TableRowLine> tableRowLineAt(const QTextDocument& document, int position,
                                           std::pair<int, int> within) {
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    cursor.setPosition(position);
    const QTextTable* table = cursor.currentTable();
    if (!table)
        return std::nullopt;
    const QTextTableCell at = table->cellAt(position);
    if (!at.isValid())
        return std::nullopt; // the table's own edge, between its rows and the text
    const std::vector<QTextTableCell> cells = cellsInReadingOrder(*table, at.row());
    if (cells.empty())
        return std::nullopt;
    // Separators read as line ends, one character each, as in the whole text.
    const QString plain = document.toPlainText();
    QStringList words;
    for (const QTextTableCell& cell : cells)
        words << plain.mid(cell.firstPosition(), cell.lastPosition() - cell.firstPosition());
    // In the document the row runs from its first column's cell to its last's.
    const int start = cells.back().firstPosition();
    const int end = cells.front().lastPosition() + 1;
    if (start < within.first || end > within.second)
        return std::nullopt; // a cell's own paragraph: its lines are its own
    return TableRowLine{start, end, words.join(QStringLiteral(", ")) + plain.mid(end - 1, 1)};
}
