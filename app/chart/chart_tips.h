// SPDX-License-Identifier: MIT
#pragma once

#include "morvane/convergence.h"

#include <QString>

// What resting the mouse on the chart says, under the kind's caption: of a
// point, its row, ratio text and correct decimals; of an end marker, why the
// series ends there.
QString pointTip(const QString& caption, const morvane::ConvergencePoint& point);
QString endTip(const QString& caption, const morvane::ConvergenceSeries& series);
// The same words on one line, as a screen reader reads a point the keyboard
// moved to.
QString spokenTip(const QString& tip);
