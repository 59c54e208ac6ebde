// SPDX-License-Identifier: MIT
// The sequence kinds, and the one table of what the engine knows of each.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace morvane {

enum TSequenceKind { skPhi, skRoot2, skRoot3, skRoot4, skRoot5, skRoot6 };

// One kind's facts. A run's term AV[k] is AV[k-1] added `previous` times,
// then AV[k-2] added `beforePrevious` times; threeStep marks the kind whose
// ratio, term column and formula reach back three terms. The run stops at
// AV[rowCap]. The ratio approaches (limitOffset + √limitRadicand) / limitDivisor.
struct SequenceKindFacts {
    TSequenceKind kind;
    std::string_view name; // as morvane-table spells it on its command line
    int previous;
    int beforePrevious;
    bool threeStep;
    int rowCap;
    unsigned limitOffset;
    unsigned limitRadicand;
    unsigned limitDivisor;
};

// Row i describes kind i; the limits are φ = (1 + √5) / 2, 1 + √2, 1 + √3,
// 2 = √4, 2 + √5 = φ³ and 2 + √6.
inline constexpr std::array<SequenceKindFacts, 6> sequenceKinds{{
    {skPhi, "phi", 1, 1, false, 199, 1, 5, 2},
    {skRoot2, "root2", 2, 1, false, 199, 1, 2, 1},
    {skRoot3, "root3", 2, 2, false, 199, 1, 3, 1},
    {skRoot4, "root4", 2, 0, false, 199, 0, 4, 1},
    {skRoot5, "root5", 1, 1, true, 199, 2, 5, 1},
    {skRoot6, "root6", 4, 2, false, 31, 2, 6, 1},
}};

// The table has a row for every kind up to the last one, skRoot6, and row i
// is kind i: a kind added to the enum goes at its end, with its row here.
static_assert(sequenceKinds.size() == skRoot6 + 1);
static_assert([] {
    for (std::size_t i = 0; i < sequenceKinds.size(); ++i)
        if (sequenceKinds[i].kind != static_cast<TSequenceKind>(i))
            return false;
    return true;
}());

// The limit's digits are found by a bisection whose bounds hold for radicands
// up to 8 (convergence.cpp): a kind with a larger one widens it first.
inline constexpr unsigned largestLimitRadicand = 8;
static_assert([] {
    for (const SequenceKindFacts& facts : sequenceKinds)
        if (facts.limitRadicand == 0 || facts.limitRadicand > largestLimitRadicand)
            return false;
    return true;
}());

constexpr const SequenceKindFacts& kindFacts(TSequenceKind kind) {
    return sequenceKinds.at(static_cast<std::size_t>(kind));
}

// Every kind in enum order, for a loop over the kinds.
inline constexpr std::array<TSequenceKind, sequenceKinds.size()> allSequenceKinds = [] {
    std::array<TSequenceKind, sequenceKinds.size()> kinds{};
    for (std::size_t i = 0; i < kinds.size(); ++i)
        kinds[i] = sequenceKinds[i].kind;
    return kinds;
}();

} // namespace morvane
