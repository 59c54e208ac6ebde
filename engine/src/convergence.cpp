// SPDX-License-Identifier: MIT
#include "morvane/convergence.h"

#include "morvane/ratio_text.h"
#include "morvane/row_list.h"

#include "integers.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace morvane {

namespace {

// A 256-bit unsigned number, enough for the square of a 128-bit root.
struct U256 {
    u128 high;
    u128 low;
};

bool lessOrEqual(const U256& a, const U256& b) {
    return a.high < b.high || (a.high == b.high && a.low <= b.low);
}

U256 multiply(u128 a, u128 b) {
    const std::uint64_t a0 = lowHalf(a), a1 = highHalf(a), b0 = lowHalf(b), b1 = highHalf(b);
    const u128 p00 = wideProduct(a0, b0), p01 = wideProduct(a0, b1), p10 = wideProduct(a1, b0),
               p11 = wideProduct(a1, b1);
    // The middle column: at most three 64-bit parts, so it cannot overflow.
    const u128 middle = u128{highHalf(p00)} + lowHalf(p01) + lowHalf(p10);
    return {p11 + highHalf(p01) + highHalf(p10) + highHalf(middle),
            fromHalves(lowHalf(middle), lowHalf(p00))};
}

// value / divisor, and value % divisor in remainder: the high half first,
// then its remainder over the low half, which keeps the narrow division's
// quotient within 64 bits.
u128 divideBy(const u128& value, std::uint64_t divisor, std::uint64_t& remainder) {
    const std::uint64_t high = highHalf(value);
    const std::uint64_t low = divideNarrow(high % divisor, lowHalf(value), divisor, remainder);
    return fromHalves(high / divisor, low);
}

// floor(sqrt(radicand) * 10^decimals) by bisection on exact squares. The root
// stays below 3 * 10^decimals, and its square below 2^256, for radicands up
// to 8 (largestLimitRadicand) and decimals up to 37.
u128 scaledSquareRoot(unsigned radicand, int decimals) {
    const u128 scale = wideTenToThe(decimals);
    const U256 target = multiply(scale * radicand, scale);
    u128 low = 0;          // low * low <= target
    u128 high = scale * 3; // high * high > target
    while (high - low > 1) {
        const u128 middle = low + ((high - low) >> 1);
        if (lessOrEqual(multiply(middle, middle), target))
            low = middle;
        else
            high = middle;
    }
    return low;
}

// floor(x / d) = floor(floor(x) / d) for a whole d, so flooring the root
// first keeps every digit exact.
std::string limitExpansion(const SequenceKindFacts& facts) {
    static_assert(limitDecimals >= 25 && limitDecimals <= 37);
    std::uint64_t digit = 0;
    u128 rest = divideBy(wideTenToThe(limitDecimals) * facts.limitOffset +
                             scaledSquareRoot(facts.limitRadicand, limitDecimals),
                         facts.limitDivisor, digit);
    std::string decimals(limitDecimals, '0');
    for (auto at = decimals.rbegin(); at != decimals.rend(); ++at) {
        rest = divideBy(rest, 10, digit);
        *at = static_cast<char>('0' + digit);
    }
    return std::to_string(lowHalf(rest)) + "." + decimals;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::string_view limitText(TSequenceKind kind) {
    static const std::array<std::string, sequenceKinds.size()> texts = [] {
        std::array<std::string, sequenceKinds.size()> result;
        for (std::size_t i = 0; i < result.size(); ++i)
            result[i] = limitExpansion(sequenceKinds[i]);
        return result;
    }();
    return texts.at(static_cast<std::size_t>(kind));
}

int correctDecimals(TSequenceKind kind, std::string_view ratioText) {
    constexpr auto decimalCount = static_cast<std::size_t>(ratioDecimals);
    const std::string_view limit = limitText(kind);
    const std::size_t limitPoint = limit.find('.');
    const std::string_view integerPart = ratioText.substr(
        0, static_cast<std::size_t>(std::find_if_not(ratioText.begin(), ratioText.end(), isDigit) -
                                    ratioText.begin()));
    // A minus sign or the exponent form leaves no digits before the separator
    // that match, or too few characters after it.
    if (integerPart != limit.substr(0, limitPoint) ||
        ratioText.size() < integerPart.size() + 1 + decimalCount)
        return 0;
    const std::string_view decimals = ratioText.substr(ratioText.size() - decimalCount);
    if (!std::all_of(decimals.begin(), decimals.end(), isDigit))
        return 0;
    const std::string_view expansion = limit.substr(limitPoint + 1, decimalCount);
    const auto differ = std::mismatch(decimals.begin(), decimals.end(), expansion.begin());
    return static_cast<int>(differ.first - decimals.begin());
}

ConvergenceSeries convergenceSeries(TSequenceKind kind, std::string_view firstText,
                                    std::string_view secondText, char32_t decimalSeparator) {
    std::vector<std::int64_t> windowTerms;
    std::swap(windowTerms, AV);
    RowList list;
    const std::optional<RunError> error =
        RunSequence(kind, firstText, secondText, list, decimalSeparator);
    ConvergenceSeries series;
    series.kind = kind;
    for (std::size_t i = 0; i < list.rows().size(); ++i) {
        const RowList::Row& row = list.rows()[i];
        if (row.empty()) // the row whose ratio failed
            continue;
        series.points.push_back(
            {static_cast<int>(i) + 1, row.front(), correctDecimals(kind, row.front())});
    }
    // AV holds the terms 0 … K of the row that ended the run; row 1 holds
    // term 2, so that row is row K - 1.
    const int lastTerm = static_cast<int>(AV.size()) - 1;
    series.endRow = lastTerm > 1 ? lastTerm - 1 : 0;
    if (error) {
        series.end = error->kind == RunErrorKind::EConvertError ? SeriesEnd::ConvertError
                                                                : SeriesEnd::DivisionError;
        series.message = error->message;
        if (series.end == SeriesEnd::ConvertError)
            series.endRow = 0;
    } else {
        series.end = lastTerm >= rowCap(kind) ? SeriesEnd::RowCap : SeriesEnd::NegativeTerm;
    }
    std::swap(windowTerms, AV);
    return series;
}

} // namespace morvane
