// SPDX-License-Identifier: MIT
// Worked rows of each kind's run from the start values 0 and 1, as the
// results list shows them. The engine's run and the window's list are both
// checked against this one table.
#pragma once

#include "morvane/sequence.h"
#include "per_kind.h"

#include <array>
#include <cstddef>
#include <stdexcept>

struct WorkedRow {
    morvane::TSequenceKind kind;
    int k; // the term index: the list's first row has k = 2
    const char* ratio;
    const char* term;
    const char* formula;
};

// The rows each kind's run leaves in the list; the last row has k = count + 1.
inline constexpr PerKind<int> workedRowCounts = {{
    {morvane::skPhi, 91},
    {morvane::skRoot2, 49},
    {morvane::skRoot3, 43},
    {morvane::skRoot4, 62},
    {morvane::skRoot5, 91},
    {morvane::skRoot6, 29},
}};

inline int workedRowCount(morvane::TSequenceKind kind) {
    return workedRowCounts[kind];
}

// For each kind the first rows, rows where its rule changes, and the last.
inline constexpr WorkedRow workedRows[] = {
    {morvane::skPhi, 2, "1.0000000000000000000", "1", "1+0"},
    {morvane::skPhi, 3, "2.0000000000000000000", "2", "1+1"},
    {morvane::skPhi, 4, "1.5000000000000000000", "3", "2+1"},
    {morvane::skPhi, 5, "1.6666666666666666700", "5", "3+2"},
    {morvane::skPhi, 92, "1.6180339887498948500", "7540113804746346429",
     "4660046610375530309+2880067194370816120"},
    {morvane::skRoot2, 2, "2.0000000000000000000", "2", "1+1+0"},
    {morvane::skRoot2, 3, "2.5000000000000000000", "5", "2+2+1"},
    {morvane::skRoot2, 4, "2.4000000000000000000", "12", "5+5+2"},
    {morvane::skRoot2, 5, "2.4166666666666666700", "29", "12+12+5"},
    {morvane::skRoot2, 50, "2.4142135623730950500", "4866752642924153522",
     "2015874949414289041+2015874949414289041+835002744095575440"},
    {morvane::skRoot3, 2, "2.0000000000000000000", "2", "1+1+0+0"},
    {morvane::skRoot3, 3, "3.0000000000000000000", "6", "2+2+1+1"},
    {morvane::skRoot3, 4, "2.6666666666666666700", "16", "6+6+2+2"},
    {morvane::skRoot3, 5, "2.7500000000000000000", "44", "16+16+6+6"},
    {morvane::skRoot3, 44, "2.7320508075688772900", "4633565721257836544",
     "1696002764085133312+1696002764085133312+620780096543784960+620780096543784960"},
    {morvane::skRoot4, 2, "2.0000000000000000000", "2", "1+1"},
    {morvane::skRoot4, 5, "2.0000000000000000000", "16", "8+8"},
    {morvane::skRoot4, 63, "2.0000000000000000000", "4611686018427387904",
     "2305843009213693952+2305843009213693952"},
    {morvane::skRoot5, 2, "1.0000000000000000000", "1", "1+1"},
    {morvane::skRoot5, 3, "2.0000000000000000000", "2", "2+0"},
    {morvane::skRoot5, 4, "3.0000000000000000000", "4", "3+1"},
    {morvane::skRoot5, 5, "5.0000000000000000000", "6", "5+1"},
    {morvane::skRoot5, 6, "4.0000000000000000000", "10", "8+2"},
    {morvane::skRoot5, 92, "4.2360679774997897000", "-9126650852958490998",
     "7540113804746346429+1779979416004714189"},
    {morvane::skRoot6, 2, "4.0000000000000000000", "4", "1+1+1+1+0+0"},
    {morvane::skRoot6, 3, "4.5000000000000000000", "18", "4+4+4+4+1+1"},
    {morvane::skRoot6, 4, "4.4444444444444444400", "80", "18+18+18+18+4+4"},
    {morvane::skRoot6, 5, "4.4500000000000000000", "356", "80+80+80+80+18+18"},
    {morvane::skRoot6, 7, "4.4494949494949495000", "7048", "1584+1584+1584+1584+356+356"},
    {morvane::skRoot6, 30, "4.4494897427831781000", "5743818096168075264",
     "1290893659319975936+1290893659319975936+1290893659319975936+1290893659319975936+"
     "290121729444085760+290121729444085760"},
};

constexpr bool hasWorkedRow(morvane::TSequenceKind kind, int k) {
    for (const WorkedRow& row : workedRows)
        if (row.kind == kind && row.k == k)
            return true;
    return false;
}
// A kind without its rows here would pass every test that walks the table.
static_assert(
    [] {
        for (morvane::TSequenceKind kind : morvane::allSequenceKinds)
            if (!hasWorkedRow(kind, 2) || !hasWorkedRow(kind, workedRowCounts[kind] + 1))
                return false;
        return true;
    }(),
    "every kind has its worked rows at k = 2 and at its last row");

// The table's row of the kind at k; every kind has k = 2 and its last row.
inline const WorkedRow& workedRow(morvane::TSequenceKind kind, int k) {
    for (const WorkedRow& row : workedRows)
        if (row.kind == kind && row.k == k)
            return row;
    throw std::out_of_range("no worked row of this kind at this k");
}
