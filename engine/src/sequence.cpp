// SPDX-License-Identifier: MIT
#include "morvane/sequence.h"

#include "morvane/number_text.h"

#include <algorithm>
#include <array>

namespace morvane {

std::vector<std::int64_t> AV;

namespace {

// AV[k] = AV[k-1] added `previous` times, then AV[k-2] added `beforePrevious`
// times. threeStep marks the kind whose ratio, term column and formula reach
// back three terms.
struct KindRule {
    std::string_view name;
    int previous;
    int beforePrevious;
    int rowCap;
    bool threeStep;
};

constexpr std::array<KindRule, 6> kindRules{{
    {"phi", 1, 1, 199, false},
    {"root2", 2, 1, 199, false},
    {"root3", 2, 2, 199, false},
    {"root4", 2, 0, 199, false},
    {"root5", 1, 1, 199, true},
    {"root6", 4, 2, 31, false},
}};

const KindRule& ruleOf(TSequenceKind kind) {
    return kindRules.at(static_cast<std::size_t>(kind));
}

// Two's-complement wrap without signed overflow.
std::int64_t wrappingAdd(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

// At most six formula pieces (skRoot6); held in place, as a row is built per term.
struct Row {
    std::int64_t dividend;
    std::int64_t divisor;
    std::int64_t termColumn;
    std::array<std::int64_t, 6> formula;
    std::size_t pieces;
};

Row rowOf(const KindRule& rule, std::size_t k) {
    Row row;
    if (!rule.threeStep) {
        row.dividend = AV[k];
        row.divisor = AV[k - 1];
        row.termColumn = AV[k];
        const auto previous = static_cast<std::size_t>(rule.previous);
        row.pieces = previous + static_cast<std::size_t>(rule.beforePrevious);
        std::fill_n(row.formula.begin(), previous, AV[k - 1]);
        std::fill(row.formula.begin() + previous, row.formula.begin() + row.pieces, AV[k - 2]);
        return row;
    }
    // Ratio and term column switch at k = 4, the formula one row earlier.
    const bool reachesBack = k >= 4;
    row.dividend = AV[k];
    row.divisor = reachesBack ? AV[k - 3] : AV[k - 1];
    row.termColumn = reachesBack ? wrappingAdd(AV[k], AV[k - 3]) : AV[k];
    row.formula = {AV[k], k >= 3 ? AV[k - 3] : AV[k - 1]};
    row.pieces = 2;
    return row;
}

std::string formulaText(const Row& row) {
    std::string text;
    text.reserve(row.pieces * 21);
    for (std::size_t i = 0; i < row.pieces; ++i) {
        if (i > 0)
            text += '+';
        text += IntToStr(row.formula[i]);
    }
    return text;
}

RunErrorKind runErrorKindOf(FloatError error) {
    return error == FloatError::ZeroDivide ? RunErrorKind::EZeroDivide : RunErrorKind::EInvalidOp;
}

} // namespace

std::string_view kindName(TSequenceKind kind) {
    return ruleOf(kind).name;
}

std::optional<TSequenceKind> kindFromName(std::string_view name) {
    for (TSequenceKind kind : allSequenceKinds)
        if (kindName(kind) == name)
            return kind;
    return std::nullopt;
}

int rowCap(TSequenceKind kind) {
    return ruleOf(kind).rowCap;
}

std::optional<RunError> RunSequence(TSequenceKind kind, std::string_view firstText,
                                    std::string_view secondText, ResultList& list,
                                    char16_t decimalSeparator) {
    const KindRule& rule = ruleOf(kind);

    AV.clear();
    AV.resize(2, 0);
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string_view text = i == 0 ? firstText : secondText;
        const std::optional<std::int32_t> start = StrToInt(text);
        if (!start)
            return RunError{RunErrorKind::EConvertError, convertErrorMessage(text)};
        AV[i] = *start;
    }

    int X = 2;
    list.beginUpdate();
    list.clear();
    for (;;) {
        const auto k = static_cast<std::size_t>(X);
        AV.resize(k + 1);
        std::int64_t term = 0;
        for (int i = 0; i < rule.previous; ++i)
            term = wrappingAdd(term, AV[k - 1]);
        for (int i = 0; i < rule.beforePrevious; ++i)
            term = wrappingAdd(term, AV[k - 2]);
        AV[k] = term;
        ++X;

        const int itm = list.addRow();
        const Row row = rowOf(rule, k);
        const Quotient ratio = divideTerms(row.dividend, row.divisor);
        if (!ratio.value) {
            list.endUpdate();
            return RunError{runErrorKindOf(ratio.error),
                            std::string(floatErrorMessage(ratio.error))};
        }
        list.addCell(itm, FormatFloat(*ratio.value, decimalSeparator));
        list.addCell(itm, IntToStr(row.termColumn));
        list.addCell(itm, formulaText(row));

        if (X > rule.rowCap || AV[k] < 0)
            break;
    }
    list.deleteRow(list.count() - 1);
    list.endUpdate();
    list.setWidth(list.width() - 1);
    return std::nullopt;
}

} // namespace morvane
