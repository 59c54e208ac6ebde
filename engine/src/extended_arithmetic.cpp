// SPDX-License-Identifier: MIT
#include "extended_arithmetic.h"

namespace morvane {

ScaledDecimal rescaledDecimal(int n, std::uint64_t integer) {
    constexpr std::uint64_t tenTo18 = 1'000'000'000'000'000'000ULL;
    integer = roundToInteger(divide(toExtended(false, integer, 0), powersOfTen[1]));
    ++n;
    if (integer >= tenTo18) { // rounded up to 10^18 itself
        integer /= 10;
        ++n;
    }
    return ScaledDecimal{n, integer};
}

Quotient divideTerms(std::int64_t dividend, std::int64_t divisor) {
    if (divisor == 0)
        return Quotient{std::nullopt,
                        dividend == 0 ? RunErrorKind::EInvalidOp : RunErrorKind::EZeroDivide};
    return Quotient{quotientOf(dividend, divisor)};
}

} // namespace morvane
