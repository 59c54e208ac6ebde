// SPDX-License-Identifier: MIT
#pragma once

#include "morvane/sequence.h"

#include <QColor>
#include <QCoreApplication>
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
// made from the engine's table ("φ = %1" names the golden ratio). The
// caption and the line's name are the catalogue's source texts (context
// "KindPresentation"): kindCaption and kindLineName give them in the
// interface's language.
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
    const char* caption;
    QRgb colour;
    KindLine line;
    const char* lineName;
    const char16_t* limitWritten;
};

inline constexpr std::array<KindPresentation, std::size(morvane::allSequenceKinds)>
    kindPresentations = {{
        {morvane::skPhi, QT_TRANSLATE_NOOP("KindPresentation", "Phi (Fibonacci)"),
         qRgb(0xA6, 0x32, 0x00), Qt::SolidLine, QT_TRANSLATE_NOOP("KindPresentation", "Solid line"),
         u"φ = %1"},
        {morvane::skRoot2, QT_TRANSLATE_NOOP("KindPresentation", "Root 2 (Pell)"),
         qRgb(0x00, 0x72, 0xB2), Qt::DashLine, QT_TRANSLATE_NOOP("KindPresentation", "Dashed line"),
         u"%1"},
        {morvane::skRoot3, QT_TRANSLATE_NOOP("KindPresentation", "Root 3"), qRgb(0x00, 0x9E, 0x73),
         Qt::DotLine, QT_TRANSLATE_NOOP("KindPresentation", "Dotted line"), u"%1"},
        {morvane::skRoot4, QT_TRANSLATE_NOOP("KindPresentation", "Root 4 (binary)"),
         qRgb(0xCC, 0x79, 0xA7), Qt::DashDotLine,
         QT_TRANSLATE_NOOP("KindPresentation", "Dash and dot line"), u"%1"},
        {morvane::skRoot5, QT_TRANSLATE_NOOP("KindPresentation", "Root 5"), qRgb(0xE6, 0x9F, 0x00),
         Qt::DashDotDotLine, QT_TRANSLATE_NOOP("KindPresentation", "Dash and two dots line"),
         u"%1 = φ³"},
        {morvane::skRoot6,
         QT_TRANSLATE_NOOP("KindPresentation", "Root 6"),
         qRgb(0x00, 0x00, 0x00),
         {6, 2},
         QT_TRANSLATE_NOOP("KindPresentation", "Long dashes line"),
         u"%1"},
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

// The kinds in the order of the sequence menu.
inline constexpr std::array<morvane::TSequenceKind, kindPresentations.size()> kindsInMenuOrder = {
    morvane::skRoot2, morvane::skRoot3, morvane::skRoot4,
    morvane::skRoot5, morvane::skRoot6, morvane::skPhi};

// The menu caption of a kind.
inline QString kindCaption(morvane::TSequenceKind kind) {
    return QCoreApplication::translate("KindPresentation", presentationOf(kind).caption);
}

// The name of a kind's chart line, as the chart says it in words.
inline QString kindLineName(morvane::TSequenceKind kind) {
    return QCoreApplication::translate("KindPresentation", presentationOf(kind).lineName);
}
