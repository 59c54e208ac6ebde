// SPDX-License-Identifier: MIT
#pragma once

#include "chart/chart_data.h"
#include "chart/chart_frame.h"

#include <QFont>
#include <QPalette>

#include <optional>

class QPainter;

// The chart's layers, which a cursor move leaves alone (chart_backdrop.h),
// drawn into the frame's area: the background, the header and legend, the
// grid with the decimals' labels, the grid with the rows' labels, the axes
// and their titles, and each series with its end marker, the list's run bold
// and last, over the others.
void paintChartLayers(QPainter& painter, const ChartFrame& frame,
                      const std::optional<ChartData>& data, const QPalette& colours,
                      const QFont& font);
