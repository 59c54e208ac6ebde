// SPDX-License-Identifier: MIT
#pragma once

#include "morvane/sequence.h"

#include <QString>

#include <array>

// The six kinds in the order of the sequence menu "מצע איברים", with its
// items' captions: the menu, the chart's legend and every other place that
// names a kind to the user take them from here.
struct KindCaption {
    morvane::TSequenceKind kind;
    const char16_t* caption;
};

inline constexpr std::array<KindCaption, 6> kindsInMenuOrder = {{
    {morvane::skRoot2, u"שורש 2 (פל)"},
    {morvane::skRoot3, u"שורש 3"},
    {morvane::skRoot4, u"שורש 4 (בינארי)"},
    {morvane::skRoot5, u"שורש 5"},
    {morvane::skRoot6, u"שורש 6"},
    {morvane::skPhi, u"פי (פיבונאצי)"},
}};

// The menu caption of a kind.
QString kindCaption(morvane::TSequenceKind kind);
