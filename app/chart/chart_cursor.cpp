// SPDX-License-Identifier: MIT
#include "chart/chart_cursor.h"

#include "common/kind_presentation.h"

#include <algorithm>
#include <cstdlib>

using morvane::TSequenceKind;

namespace {

constexpr int pageMarks = 10; // what Page Up and Page Down move the cursor by

// The mark of the series at from nearest row, walking from from by step
// while the kind stays; the earlier of two.
int nearestIn(const std::vector<ChartMark>& marks, int from, int step, int row) {
    const TSequenceKind kind = marks.at(std::size_t(from)).kind;
    int best = from;
    // The walk starts at the neighbouring series' near end (its first mark for Down, its last for
    // Up) and stops where the kind changes or the marks run out.
    for (int i = from; i >= 0 && i < int(marks.size()) && marks.at(std::size_t(i)).kind == kind;
         i += step) {
        const int distance = std::abs(marks.at(std::size_t(i)).row - row);
        const int bestDistance = std::abs(marks.at(std::size_t(best)).row - row);
        // On a tie the lower index wins whichever way the walk goes. From row 4, with marks at
        // rows 3 and 5 in that order, walking up meets 5 first, then 3 at the same distance
        // replaces it.
        if (distance < bestDistance || (distance == bestDistance && i < best))
            best = i;
    }
    return best;
}

} // namespace

std::vector<ChartMark> chartMarks(const ChartData& data) {
    std::vector<ChartMark> marks;
    // Each kind's marks stay contiguous; markAfterKey finds a series' bounds by comparing
    // neighbours' kinds and relies on that.
    for (const TSequenceKind kind : kindsInMenuOrder) {
        const morvane::ConvergenceSeries& series = data.series.at(std::size_t(kind));
        for (int point = 0; point < int(series.points.size()); ++point)
            marks.push_back({kind, point, series.points[std::size_t(point)].row});
        // Added even for a series without points, so Up and Down have a mark to land on in every
        // series.
        marks.push_back({kind, -1, series.endRow});
    }
    return marks;
}

// The cursor must be on a mark: with -1 the cast gives a huge index and at() throws.
std::optional<int> markAfterKey(const std::vector<ChartMark>& marks, int current, Qt::Key key) {
    // The marks of the cursor's series, first to last.
    const ChartMark at = marks.at(std::size_t(current));
    int first = current;
    int last = current;
    while (first > 0 && marks.at(std::size_t(first) - 1).kind == at.kind)
        --first;
    while (last + 1 < int(marks.size()) && marks.at(std::size_t(last) + 1).kind == at.kind)
        ++last;
    switch (key) {
    case Qt::Key_Right:
        return std::min(current + 1, last);
    case Qt::Key_Left:
        return std::max(current - 1, first);
    case Qt::Key_PageDown:
        // Clamped to the end mark: with last 14, a cursor at 8 goes to min(18, 14) = 14.
        return std::min(current + pageMarks, last);
    case Qt::Key_PageUp:
        return std::max(current - pageMarks, first);
    case Qt::Key_Home:
        return first;
    case Qt::Key_End:
        return last;
    case Qt::Key_Down:
        return last + 1 < int(marks.size()) ? nearestIn(marks, last + 1, 1, at.row) : current;
    case Qt::Key_Up:
        return first > 0 ? nearestIn(marks, first - 1, -1, at.row) : current;
    default:
        return std::nullopt;
    }
}
