// SPDX-License-Identifier: MIT
#include "chart/chart_data.h"

#include "common/engine_text.h"

#include <string>

using morvane::TSequenceKind;

ChartData ChartData::compute(TSequenceKind current, const QString& first, const QString& second,
                             char32_t decimalSeparator) {
    ChartData data{current, first, second, decimalSeparator, {}};
    const std::string firstText = toEngineText(first);
    const std::string secondText = toEngineText(second);
    for (TSequenceKind kind : morvane::allSequenceKinds)
        data.series.push_back(
            morvane::convergenceSeries(kind, firstText, secondText, decimalSeparator));
    return data;
}

std::vector<const morvane::ConvergenceSeries*> ChartData::seriesInDrawingOrder() const {
    std::vector<const morvane::ConvergenceSeries*> order;
    for (const morvane::ConvergenceSeries& each : series)
        if (each.kind != current)
            order.push_back(&each);
    order.push_back(&series.at(std::size_t(current)));
    return order;
}
