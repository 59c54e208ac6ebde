// SPDX-License-Identifier: MIT
#pragma once

#include "chart/chart_data.h"
#include "morvane/sequence.h"

#include <Qt>

#include <optional>
#include <vector>

// What the keyboard and a screen reader walk on the chart: each series in
// the legend's order, a mark per point and then one for its end.
struct ChartMark {
    morvane::TSequenceKind kind;
    int point; // into the series' points; -1 for its end
    int row;   // the point's row in the list, or the series' end row
};

// The marks of data, each series in the menu's order.
std::vector<ChartMark> chartMarks(const ChartData& data);

// Where a key moves the cursor from the mark current: Right and Left to the
// next and previous mark of its series, Page Down and Page Up ten marks on
// and back, Home and End to the series' first mark and its end, all stopping
// at the series' ends; Down and Up to the series after or before in the
// marks' order, at the mark of the nearest row (the earlier of two), staying
// put at the last or first series. None for a key that does not move it.
std::optional<int> markAfterKey(const std::vector<ChartMark>& marks, int current, Qt::Key key);
