// SPDX-License-Identifier: MIT
#pragma once

#include "morvane/sequence.h"

#include <QColor>
#include <QString>

#include <array>
#include <cstddef>
#include <iterator>

// How the window shows each kind, one row a kind in the kind enum's order:
// its caption (the sequence menu's item, which the chart's legend and every
// other place that names a kind to the user take too), and its chart line,
// colour and style, with the style's name as the chart says it in words.
// The colours are Okabe and Ito's palette, with two changes for the pairs
// that come close for red-green colour blindness: black for root 6 (their
// sky blue met root 2's blue) and a darker vermilion for phi (it met root 5's
// orange). The styles tell the series apart without colour too.
struct KindPresentation {
    morvane::TSequenceKind kind;
    const char16_t* caption;
    QRgb colour;
    Qt::PenStyle line;
    const char16_t* lineName;
};

inline constexpr std::array<KindPresentation, std::size(morvane::allSequenceKinds)>
    kindPresentations = {{
        {morvane::skPhi, u"פי (פיבונאצי)", qRgb(0xA6, 0x32, 0x00), Qt::SolidLine, u"קו רציף"},
        {morvane::skRoot2, u"שורש 2 (פל)", qRgb(0x00, 0x72, 0xB2), Qt::DashLine, u"קו מקווקו"},
        {morvane::skRoot3, u"שורש 3", qRgb(0x00, 0x9E, 0x73), Qt::DotLine, u"קו מנוקד"},
        {morvane::skRoot4, u"שורש 4 (בינארי)", qRgb(0xCC, 0x79, 0xA7), Qt::DashDotLine,
         u"קו של מקף ונקודה"},
        {morvane::skRoot5, u"שורש 5", qRgb(0xE6, 0x9F, 0x00), Qt::DashDotDotLine,
         u"קו של מקף ושתי נקודות"},
        {morvane::skRoot6, u"שורש 6", qRgb(0x00, 0x00, 0x00), Qt::CustomDashLine,
         u"קו של מקפים ארוכים"},
    }};

constexpr bool rowsInKindOrder() {
    for (std::size_t i = 0; i < kindPresentations.size(); ++i)
        if (kindPresentations[i].kind != morvane::allSequenceKinds[i])
            return false;
    return true;
}
static_assert(rowsInKindOrder(), "one row a kind, in the kind enum's order");

inline const KindPresentation& presentationOf(morvane::TSequenceKind kind) {
    return kindPresentations.at(std::size_t(kind));
}

// The kinds in the order of the sequence menu "מצע איברים".
inline constexpr std::array<morvane::TSequenceKind, kindPresentations.size()> kindsInMenuOrder = {
    morvane::skRoot2, morvane::skRoot3, morvane::skRoot4,
    morvane::skRoot5, morvane::skRoot6, morvane::skPhi};

// The menu caption of a kind.
inline QString kindCaption(morvane::TSequenceKind kind) {
    return QString::fromUtf16(presentationOf(kind).caption);
}
