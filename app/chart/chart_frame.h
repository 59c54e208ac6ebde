// SPDX-License-Identifier: MIT
#pragma once

#include "chart/chart_data.h"
#include "chart/chart_legend.h"
#include "morvane/convergence.h"
#include "morvane/ratio_text.h"

#include <QFont>
#include <QPointF>
#include <QRectF>

#include <optional>

// Where the chart's parts stand in an area: the header and legend at the top,
// the plot below them with room at its left for the decimals' labels and the
// vertical axis title, and under it for the rows' ticks, labels and title.
// The vertical axis counts the ratio's decimals, the horizontal one the
// list's rows (lastRowOf).
struct ChartFrame {
    static constexpr int maxDecimals = morvane::ratioDecimals;
    // The ticks under the plot, and the vertical axis title's centre from
    // the area's left edge, in pixels.
    static constexpr double tickLength = 4;
    static constexpr double verticalTitleCentre = 14;

    QRectF area;
    ChartLegend legend;
    QPointF legendAt; // the legend's top left corner
    QRectF plot;
    int lastRow = 10;

    double x(double row) const { return plot.left() + row / lastRow * plot.width(); }
    double y(double decimals) const {
        return plot.bottom() - decimals / maxDecimals * plot.height();
    }
    QPointF pointOf(const morvane::ConvergencePoint& point) const {
        return {x(point.row), y(point.correctDecimals)};
    }
    // Where a series' end marker stands: at its end row, level with its
    // last point.
    QPointF endMarker(const morvane::ConvergenceSeries& series) const;
};

// The frame of the chart of data (none for an empty list) in area, its texts
// in font.
ChartFrame chartFrame(const QRectF& area, const QFont& font, const std::optional<ChartData>& data);

// The horizontal axis's last row: the next ten from the furthest point or
// end of data's series, at least 10.
int lastRowOf(const std::optional<ChartData>& data);

// The smallest step of 1, 2 or 5 times a power of ten that keeps ticks at
// least minSpacing pixels apart; 1000 at the most.
int tickStep(double pixelsPerUnit, double minSpacing);
// The vertical axis has a grid line for every decimal, bolder every step,
// which keeps the labels a text line (and two pixels) apart.
int decimalsStep(double plotHeight, double lineHeight);
// Which of the decimals' lines are labelled: the top one always, and every
// step's line but one whose label would stand less than a text line below
// the top's.
bool decimalsLabelled(int decimals, int step, double plotHeight, double lineHeight);
// The horizontal axis has a labelled grid line every step of rows, which
// keeps the labels labelWidth apart.
int rowsStep(double plotWidth, int lastRow, double labelWidth);
