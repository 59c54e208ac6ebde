// SPDX-License-Identifier: MIT
#pragma once

#include "chart/chart_data.h"
#include "morvane/convergence.h"

#include <QString>
#include <QStringList>

#include <optional>

// The chart's words.

// What resting the mouse on the chart says, under the kind's caption: of a
// point, its row, ratio text and correct decimals; of an end marker, why the
// series ends there.
QString pointTip(const QString& caption, const morvane::ConvergencePoint& point);
QString endTip(const QString& caption, const morvane::ConvergenceSeries& series);
// The same words on one line, as a screen reader reads a point the keyboard
// moved to.
QString spokenTip(const QString& tip);

// The axes' titles.
QString horizontalAxisTitle();
QString verticalAxisTitle();
// The header's lines above the legend: the list's run (or that the list is
// empty), what the vertical axis counts.
QStringList headerLines(const std::optional<ChartData>& data);
// What the chart shows in words: the header, the axes, and the legend with
// each kind's line and where and why its series ends.
QString chartSummary(const std::optional<ChartData>& data);
// What the keys do, in words.
QString chartKeysText();
// What a screen reader says as the chart takes the focus: the list's run,
// the cursor's mark (cursorWords, empty for none) and the keys that matter
// first.
QString chartAnnouncement(const ChartData& data, const QString& cursorWords);
