// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QTextTable>

#include <optional>
#include <utility>
#include <vector>

// Qt lays a table's columns out from the left, and the help is read from the
// right: a screen reader meets each row's cells from its last column to its
// first, the menu item of the kinds table before its rule, limit and cap.

// The cells of `table`'s row `row` in reading order, each once: a cell that
// spans columns is taken at its first column.
std::vector<QTextTableCell> cellsInReadingOrder(const QTextTable& table, int row);

// A table's row as the one drawn line it is: the document positions
// [start, end) it spans, with the line end after it, and its cells' words in
// reading order, a comma between two cells.
struct TableRowLine {
    int start;
    int end;
    QString text;
};

// The row that holds document position `position`, if one does and it lies
// within the positions [within.first, within.second).
std::optional<TableRowLine> tableRowLineAt(const QTextDocument& document, int position,
                                           std::pair<int, int> within);
