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

// The text of the document positions [start, end) as it is read: the
// document's, but each table row that lies wholly inside it is one line whose
// cells' words run in reading order, ", " between two cells, ending in the
// row's line end. Offsets count from the start of that text; a screen reader
// asks for the text of a line's offsets and hears it so.
class ReadingText {
  public:
    ReadingText(const QTextDocument& document, int start, int end);

    const QString& text() const { return text_; }
    int size() const { return int(text_.size()); }

    // The offset of document position `position` (a cell's end: the end of
    // its words).
    int offsetOf(int position) const;
    // The document position at `offset` (on the comma of a ", ": the end of
    // the cell before, on its space: the start of the next).
    int positionOf(int offset) const;
    // Whether the character at `offset` is the document's, not a ", ".
    bool isDocumentCharacter(int offset) const;
    // The offsets [start, end) of the table row's line that holds `offset`.
    std::optional<std::pair<int, int>> rowAt(int offset) const;

  private:
    // Document positions [position, position + length) at offsets from `offset`.
    struct Run {
        int offset;
        int position;
        int length;
    };
    void addRun(const QString& plain, int position, int length);

    QString text_;
    std::vector<Run> runs_; // in offset order
    std::vector<std::pair<int, int>> rows_;
};
