// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>

// The results list's columns, in their declared order: an empty first
// column (of no width unless dragged open), then the ratio, the term and
// the formula.
enum ResultColumn { CaptionColumn, RatioColumn, TermColumn, FormulaColumn };

// How assistive tools number the list's children: the three column headers
// (row -1), then three cells a row, ratio, term and formula. The caption
// column, empty and of no width, is left out (its cells stand for the row's
// ratio cell).
inline constexpr int accessibleColumns = FormulaColumn - RatioColumn + 1;

// The child of a row's cell in a column of the view.
constexpr int accessibleChild(int row, int column) {
    return (row + 1) * accessibleColumns + std::max(column - int(RatioColumn), 0);
}

// ...and back: the row (-1 for a header) and view column of a child.
struct AccessibleCell {
    int row;
    int column;
};
constexpr AccessibleCell accessibleCell(int child) {
    return {child / accessibleColumns - 1, child % accessibleColumns + int(RatioColumn)};
}
