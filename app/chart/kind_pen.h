// SPDX-License-Identifier: MIT
#pragma once

#include "common/kind_presentation.h"

#include <QColor>
#include <QList>
#include <QPen>

// A kind's colour (common/kind_presentation.h), faint for the kinds beside
// the list's run.
inline QColor kindColour(morvane::TSequenceKind kind, bool faint = false) {
    QColor colour(presentationOf(kind).colour);
    if (faint)
        colour.setAlpha(115);
    return colour;
}

// A pen of the kind's colour and line (a Qt style, or the dashes of its row).
inline QPen kindPen(morvane::TSequenceKind kind, bool faint, double width) {
    const KindLine& line = presentationOf(kind).line;
    QPen pen(kindColour(kind, faint), width, line.style, Qt::FlatCap, Qt::RoundJoin);
    if (line.style == Qt::CustomDashLine)
        pen.setDashPattern(QList<qreal>(line.dashes.begin(), line.dashes.begin() + line.dashCount));
    return pen;
}
