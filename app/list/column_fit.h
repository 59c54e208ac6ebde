// SPDX-License-Identifier: MIT
#pragma once

// How the results list shares its width among the ratio, term and formula
// columns.
//
// Where the list is as wide as the window's declared client area, or the
// formula column's widest text fits beside the fixed columns, those keep
// their widths (400 and 350) and the formula column takes the rest. In a
// narrower list (a small screen, a large scale) the fixed columns give the
// formula column what their texts leave free; where that is not enough, the
// ratio column still shows every text whole, then the term column, and the
// formula column (whose texts begin with the term above) takes what is left.
// Only where the ratio and term columns alone are wider than the list is a
// term cut, down to its caption's width.

inline constexpr int declaredRatioWidth = 400;
inline constexpr int declaredTermWidth = 350;

// What each column's widest text (or caption) needs, cell margins included.
struct ColumnNeeds {
    int ratio = 0;
    int term = 0;
    int formula = 0;
    int termLeast = 0; // a term column cut no further: its caption
};

struct ColumnWidths {
    int ratio = declaredRatioWidth;
    int term = declaredTermWidth;
    int formula = 0;
};

// The widths for `room` pixels (the client width less the first column's);
// `declaredRoom`: the list is at least as wide as the declared client area.
ColumnWidths fitColumnWidths(int room, const ColumnNeeds& needs, bool declaredRoom);
