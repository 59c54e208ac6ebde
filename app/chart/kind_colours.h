// SPDX-License-Identifier: MIT
#pragma once

#include "morvane/sequence.h"

#include <QColor>
#include <QPen>

#include <array>

// One colour per kind, in kind order; faint for the kinds beside the list's
// run. Okabe and Ito's palette, with two changes for the pairs that come
// close for red-green colour blindness: black for root 6 (their sky blue met
// root 2's blue) and a darker vermilion for phi (it met root 5's orange).
inline QColor kindColour(morvane::TSequenceKind kind, bool faint = false) {
    static const std::array<QColor, 6> colours = {
        QColor(0xA6, 0x32, 0x00), QColor(0x00, 0x72, 0xB2), QColor(0x00, 0x9E, 0x73),
        QColor(0xCC, 0x79, 0xA7), QColor(0xE6, 0x9F, 0x00), QColor(0x00, 0x00, 0x00)};
    QColor colour = colours.at(std::size_t(kind));
    if (faint)
        colour.setAlpha(115);
    return colour;
}

// One line style per kind, in kind order, so that the series are told apart
// without colour too, and its name as the legend says it in words.
struct KindLine {
    Qt::PenStyle style;
    const char16_t* name;
};
inline KindLine kindLine(morvane::TSequenceKind kind) {
    static const std::array<KindLine, 6> lines = {{
        {Qt::SolidLine, u"קו רציף"},
        {Qt::DashLine, u"קו מקווקו"},
        {Qt::DotLine, u"קו מנוקד"},
        {Qt::DashDotLine, u"קו של מקף ונקודה"},
        {Qt::DashDotDotLine, u"קו של מקף ושתי נקודות"},
        {Qt::CustomDashLine, u"קו של מקפים ארוכים"},
    }};
    return lines.at(std::size_t(kind));
}

// A pen of the kind's line style; the long dashes of the last are set here.
inline QPen kindPen(morvane::TSequenceKind kind, bool faint, double width) {
    QPen pen(kindColour(kind, faint), width, kindLine(kind).style, Qt::FlatCap, Qt::RoundJoin);
    if (pen.style() == Qt::CustomDashLine)
        pen.setDashPattern({6, 2});
    return pen;
}
