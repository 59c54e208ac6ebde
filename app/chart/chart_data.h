// SPDX-License-Identifier: MIT
#pragma once

#include "morvane/convergence.h"

#include <QString>

#include <vector>

// What the chart shows: the six kinds' series from the start values of the
// list's run, one of them the run itself, and the list's decimal separator.
struct ChartData {
    morvane::TSequenceKind current = morvane::skPhi;
    QString first;
    QString second;
    char32_t decimalSeparator = U'.';
    std::vector<morvane::ConvergenceSeries> series; // one per kind, in kind order

    static ChartData compute(morvane::TSequenceKind current, const QString& first,
                             const QString& second, char32_t decimalSeparator);

    // The series with the current run's last: drawn over the others, and
    // the one whose point wins a tie under the mouse.
    std::vector<const morvane::ConvergenceSeries*> seriesInDrawingOrder() const;
};
