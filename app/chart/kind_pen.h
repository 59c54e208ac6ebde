// SPDX-License-Identifier: MIT
#pragma once

#include "common/kind_presentation.h"

#include <QColor>
#include <QPen>

// A kind's colour (common/kind_presentation.h), faint for the kinds beside
// the list's run.
inline QColor kindColour(morvane::TSequenceKind kind, bool faint = false) {
    QColor colour(presentationOf(kind).colour);
    if (faint)
        colour.setAlpha(115);
    return colour;
}

// A pen of the kind's colour and line style; the long dashes of the last are
// set here.
inline QPen kindPen(morvane::TSequenceKind kind, bool faint, double width) {
    QPen pen(kindColour(kind, faint), width, presentationOf(kind).line, Qt::FlatCap, Qt::RoundJoin);
    if (pen.style() == Qt::CustomDashLine)
        pen.setDashPattern({6, 2});
    return pen;
}
