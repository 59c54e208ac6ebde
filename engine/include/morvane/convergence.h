// SPDX-License-Identifier: MIT
#pragma once

#include "morvane/ratio_text.h"
#include "morvane/sequence.h"

#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// The limit each kind's ratio approaches, as its exact decimal expansion cut
// (not rounded) after limitDecimals places: "1.6180339887…" for skPhi.
inline constexpr int limitDecimals = 30;
std::string_view limitText(TSequenceKind kind);

// How many of the ratioDecimals decimals of a ratio text agree, from the first on,
// with the limit's expansion: 0 when the sign or the integer part differs,
// and for the exponent form. The separator may be any one character.
int correctDecimals(TSequenceKind kind, std::string_view ratioText);

struct ConvergencePoint {
    int row;               // the row's number in the list, from 1
    std::string ratioText; // the ratio cell of that row
    int correctDecimals;
};

enum class SeriesEnd {
    RowCap,        // the row of the term at the row cap was removed
    NegativeTerm,  // the row's term wrapped to a negative value; the row was removed
    DivisionError, // the row's ratio divided by a zero term
    ConvertError,  // a start text did not convert; there are no rows
};

// One kind's run as the list gets it, read for the chart: a point per row that
// stays in the list, and where and why the run ended.
struct ConvergenceSeries {
    TSequenceKind kind = skPhi;
    std::vector<ConvergencePoint> points;
    SeriesEnd end = SeriesEnd::RowCap;
    int endRow = 0;      // the number of the removed or failed row (0 for ConvertError)
    std::string message; // the run's error message for the two failures

    // The report text of the two failures (RunError::reportText), empty for
    // the others.
    std::string reportText() const { return errorReportText(message); }
};

// Runs the kind into a list held in memory. The term store keeps the terms
// of the window's last run: the one it holds on entry is put back.
ConvergenceSeries convergenceSeries(TSequenceKind kind, std::string_view firstText,
                                    std::string_view secondText, char32_t decimalSeparator = U'.');

} // namespace morvane
