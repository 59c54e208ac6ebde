// SPDX-License-Identifier: MIT
#pragma once

#include "common/listed_run.h"
#include "morvane/convergence.h"

#include <QString>

#include <cstdint>
#include <vector>

// What the chart shows: the six kinds' series from the start texts of the
// list's run, one of them the run itself, the start values (which the chart
// names, whatever their texts) and the list's decimal separator.
struct ChartData {
    morvane::TSequenceKind current = morvane::skPhi;
    QString first;
    QString second;
    std::int32_t firstValue = 0;
    std::int32_t secondValue = 0;
    char32_t decimalSeparator = U'.';
    std::vector<morvane::ConvergenceSeries> series; // one per kind, in kind order

    static ChartData compute(const ListedRun& run);

    // The series with the current run's last: drawn over the others, and
    // the one whose point wins a tie under the mouse.
    std::vector<const morvane::ConvergenceSeries*> seriesInDrawingOrder() const;
};
