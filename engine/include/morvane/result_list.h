// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace morvane {

// What a run needs of the results list: a counted update bracket, rows of
// three text cells, and the list's width. The window's list and the table
// tool both implement it.
class ResultList {
  public:
    virtual ~ResultList() = default;

    virtual void beginUpdate() = 0;
    // Closes one level; at level zero the list is redrawn once.
    virtual void endUpdate() = 0;
    virtual void clear() = 0;
    // Appends an empty row (empty caption, no cells) and returns its index.
    virtual int addRow() = 0;
    // Appends the next cell of a row: ratio, then term, then formula.
    virtual void addCell(int row, std::string_view text) = 0;
    virtual int count() const = 0;
    virtual void deleteRow(int row) = 0;
    virtual int width() const = 0;
    virtual void setWidth(int width) = 0;
};

} // namespace morvane
