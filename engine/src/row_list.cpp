// SPDX-License-Identifier: MIT
#include "morvane/row_list.h"

#include <stdexcept>

namespace morvane {

// Updates nest: from depth 2 the first call counts no redraw, the second counts one.
void RowList::endUpdate() {
    if (updateDepth_ == 0)
        return;
    --updateDepth_;
    if (updateDepth_ == 0)
        ++redrawCount_;
}

int RowList::addRow() {
    rows_.emplace_back().reserve(3); // ratio, term, formula: one allocation

    return count() - 1;
}

void RowList::addCell(int row, std::string_view text) {
    // A negative row casts to a huge index, so at() throws for it too.
    rows_.at(static_cast<std::size_t>(row)).emplace_back(text);
}

void RowList::deleteRow(int row) {
    // erase() checks nothing itself; count() - 1 of an empty list, -1, stops here.
    if (row < 0 || row >= count())
        throw std::out_of_range("RowList::deleteRow: no row " + std::to_string(row));
    rows_.erase(rows_.begin() + row);
}

} // namespace morvane
