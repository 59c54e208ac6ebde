// SPDX-License-Identifier: MIT
#include "chart/chart_frame.h"

#include "chart/chart_tips.h"

#include <QFontMetricsF>
#include <QString>

#include <algorithm>

using morvane::ConvergenceSeries;

namespace {

// In pixels: the legend inset at each side and below the top, a gap under
// it, the plot's margins beside and below (outside its labels and axis
// titles).
constexpr double legendSideInset = 16;
constexpr double legendTopInset = 10;
constexpr double legendGap = 12;
constexpr double plotSideMargin = 24;
constexpr double plotBottomMargin = 16;

} // namespace

QPointF ChartFrame::endMarker(const ConvergenceSeries& series) const {
    // A series without points has its marker at zero decimals, on the horizontal axis.
    const int lastDecimals = series.points.empty() ? 0 : series.points.back().correctDecimals;
    return {x(series.endRow), y(lastDecimals)};
}

ChartFrame chartFrame(const QRectF& area, const QFont& font, const std::optional<ChartData>& data) {
    const QFontMetricsF metrics(font);
    const double line = metrics.height();
    // The plot starts out empty because its top depends on the height of the legend built here.
    ChartFrame frame{area,
                     ChartLegend(headerLines(data),
                                 data ? std::optional(data->current) : std::nullopt, font,
                                 area.width() - 2 * legendSideInset),
                     area.topLeft() + QPointF(legendSideInset, legendTopInset),
                     {},
                     lastRowOf(data)};
    // The left edge leaves two text lines and the width of the top decimals label beyond the
    // margin. Width and height are 0 for now: setRight and setBottom then move those edges and
    // keep the left and top.
    frame.plot = QRectF(area.left() + plotSideMargin + 2 * line +
                            metrics.horizontalAdvance(QString::number(ChartFrame::maxDecimals)),
                        frame.legendAt.y() + frame.legend.height() + legendGap, 0, 0);
    frame.plot.setRight(area.right() - plotSideMargin);
    frame.plot.setBottom(area.bottom() - plotBottomMargin - 2 * line);
    return frame;
}

int lastRowOf(const std::optional<ChartData>& data) {
    int last = 0;
    if (data)
        for (const ConvergenceSeries& series : data->series)
            last = std::max(
                {last, series.endRow, series.points.empty() ? 0 : series.points.back().row});
    // Integer division rounds up to a ten: 20 gives 29 / 10 * 10 = 20, 21 gives 30. The floor of
    // 10 also keeps ChartFrame::x and rowsStep from dividing by zero when there is no data.
    return std::max(10, (last + 9) / 10 * 10);
}

int tickStep(double pixelsPerUnit, double minSpacing) {
    // With 3 pixels a unit and 20 wanted, 1, 2 and 5 give 3, 6 and 15, so 10 is returned with 30.
    // The limit of 1000 also ends the loop when the scale is zero or negative.
    for (int power = 1;; power *= 10)
        for (int factor : {1, 2, 5})
            if (factor * power * pixelsPerUnit >= minSpacing || factor * power >= 1000)
                return factor * power;
}

int decimalsStep(double plotHeight, double lineHeight) {
    return tickStep(plotHeight / ChartFrame::maxDecimals, lineHeight + 2);
}

bool decimalsLabelled(int decimals, int step, double plotHeight, double lineHeight) {
    constexpr int top = ChartFrame::maxDecimals;
    if (decimals == top)
        return true;
    const bool crowded = (top - decimals) * plotHeight / top < lineHeight;
    return decimals % step == 0 && !crowded;
}

int rowsStep(double plotWidth, int lastRow, double labelWidth) {
    return tickStep(plotWidth / lastRow, labelWidth);
}
