// SPDX-License-Identifier: MIT
#include "extended_arithmetic.h"

namespace morvane {

Quotient divideTerms(std::int64_t dividend, std::int64_t divisor) {
    // A zero divisor must stop here, since quotientOf needs a nonzero one: 0 / 0 gives EInvalidOp,
    // 5 / 0 EZeroDivide.
    if (divisor == 0)
        return Quotient{std::nullopt,
                        dividend == 0 ? RunErrorKind::EInvalidOp : RunErrorKind::EZeroDivide};
    return Quotient{quotientOf(dividend, divisor)};
}

} // namespace morvane
