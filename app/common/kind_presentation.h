// SPDX-License-Identifier: MIT
#pragma once

#include "morvane/sequence.h"

#include <QColor>
#include <QString>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <iterator>

// How the window shows each kind, one row a kind in the kind enum's order:
// its caption (the sequence menu's item, which the chart's legend and every
// other place that names a kind to the user take too), and its chart line,
// colour and style, with the style's name as the chart says it in words;
// and its limit as the help writes it, where %1 is the limit's exact form
// made from the engine's table ("φ = %1" names the golden ratio).
// The colours are Okabe and Ito's palette, with two changes for the pairs
// that come close for red-green colour blindness: black for root 6 (their
// sky blue met root 2's blue) and a darker vermilion for phi (it met root 5's
// orange). The styles tell the series apart without colour too.
//
// A chart line is one of Qt's pen styles, or dashes of the kind's own: Qt's
// custom dash line with the pattern written in the row, dash and gap lengths
// in pen widths.
struct KindLine {
    Qt::PenStyle style;
    std::array<qreal, 6> dashes{};
    int dashCount = 0;

    constexpr KindLine(Qt::PenStyle penStyle) : style(penStyle) {}
    constexpr KindLine(std::initializer_list<qreal> pattern) : style(Qt::CustomDashLine) {
        for (const qreal length : pattern)
            dashes.at(std::size_t(dashCount++)) = length;
    }
    constexpr bool operator==(const KindLine&) const = default;
};

struct KindPresentation {
    morvane::TSequenceKind kind;
    const char16_t* caption;
    QRgb colour;
    KindLine line;
    const char16_t* lineName;
    const char16_t* limitWritten;
};

inline constexpr std::array<KindPresentation, std::size(morvane::allSequenceKinds)>
    kindPresentations = {{
        {morvane::skPhi, u"פי (פיבונאצי)", qRgb(0xA6, 0x32, 0x00), Qt::SolidLine, u"קו רציף",
         u"φ = %1"},
        {morvane::skRoot2, u"שורש 2 (פל)", qRgb(0x00, 0x72, 0xB2), Qt::DashLine, u"קו מקווקו",
         u"%1"},
        {morvane::skRoot3, u"שורש 3", qRgb(0x00, 0x9E, 0x73), Qt::DotLine, u"קו מנוקד", u"%1"},
        {morvane::skRoot4, u"שורש 4 (בינארי)", qRgb(0xCC, 0x79, 0xA7), Qt::DashDotLine,
         u"קו של מקף ונקודה", u"%1"},
        {morvane::skRoot5, u"שורש 5", qRgb(0xE6, 0x9F, 0x00), Qt::DashDotDotLine,
         u"קו של מקף ושתי נקודות", u"%1 = φ³"},
        {morvane::skRoot6, u"שורש 6", qRgb(0x00, 0x00, 0x00), {6, 2}, u"קו של מקפים ארוכים", u"%1"},
    }};

constexpr bool rowsInKindOrder() {
    for (std::size_t i = 0; i < kindPresentations.size(); ++i)
        if (kindPresentations[i].kind != morvane::allSequenceKinds[i])
            return false;
    return true;
}
static_assert(rowsInKindOrder(), "one row a kind, in the kind enum's order");

// A line of dashes of its own has dash and gap pairs, each length drawn;
// one of Qt's styles has none.
constexpr bool linesWhole() {
    for (const KindPresentation& row : kindPresentations) {
        const KindLine& line = row.line;
        if ((line.style == Qt::CustomDashLine) != (line.dashCount > 0) || line.dashCount % 2 != 0)
            return false;
        for (int i = 0; i < line.dashCount; ++i)
            if (!(line.dashes.at(std::size_t(i)) > 0))
                return false;
    }
    return true;
}
static_assert(linesWhole(), "a custom dash line with its dash and gap pairs, a Qt style with none");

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
