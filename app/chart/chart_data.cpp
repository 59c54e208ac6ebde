// SPDX-License-Identifier: MIT
#include "chart/chart_data.h"

using morvane::TSequenceKind;

// Computes a convergence series for every kind from the same two start values, passed as UTF-8
// with explicit lengths. The chart looks series up by kind value, so they must stay in that order.
ChartData ChartData::compute(TSequenceKind current, const QString& first, const QString& second,
                             char32_t decimalSeparator) {
    ChartData data{current, first, second, decimalSeparator, {}};
    const QByteArray firstText = first.toUtf8();
    const QByteArray secondText = second.toUtf8();
    for (TSequenceKind kind : morvane::allSequenceKinds)
        data.series.push_back(morvane::convergenceSeries(
            kind, {firstText.constData(), std::size_t(firstText.size())},
            {secondText.constData(), std::size_t(secondText.size())}, decimalSeparator));
    return data;
}
