// SPDX-License-Identifier: MIT
#include "chart/chart_data.h"

#include "common/engine_text.h"

#include <string>

using morvane::TSequenceKind;

ChartData ChartData::compute(const ListedRun& run) {
    ChartData data{
        run.kind, run.first, run.second, run.firstValue, run.secondValue, run.decimalSeparator, {}};
    const std::string firstText = toEngineText(run.first);
    const std::string secondText = toEngineText(run.second);
    // The loop's order fixes each series' index, and seriesInDrawingOrder and chartMarks look a
    // series up by its kind's value.
    for (TSequenceKind kind : morvane::allSequenceKinds)
        data.series.push_back(
            morvane::convergenceSeries(kind, firstText, secondText, run.decimalSeparator));
    return data;
}

std::vector<const morvane::ConvergenceSeries*> ChartData::seriesInDrawingOrder() const {
    std::vector<const morvane::ConvergenceSeries*> order;
    for (const morvane::ConvergenceSeries& each : series)
        if (each.kind != current)
            order.push_back(&each);
    // The pointers lead into this object's series, so they hold just as long as it lives and the
    // vector is left unchanged. With no series computed, at() throws.
    order.push_back(&series.at(std::size_t(current)));
    return order;
}
