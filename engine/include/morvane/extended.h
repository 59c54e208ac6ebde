// SPDX-License-Identifier: MIT
#pragma once

#include "morvane/run_error.h"

#include <cstdint>
#include <optional>

namespace morvane {

// A value with a 64-bit significand (the x87 extended format's precision),
// held exactly in integers so that every CPU gives the same bits.
// value = (negative ? -1 : 1) * significand * 2^exponent; significand is zero
// or has its top bit set.
struct Extended {
    bool negative = false;
    std::uint64_t significand = 0;
    int exponent = 0;

    constexpr bool isZero() const { return significand == 0; }
    friend bool operator==(const Extended&, const Extended&) = default;
};

struct Quotient {
    std::optional<Extended> value; // empty when the division failed
    RunErrorKind error = RunErrorKind::EZeroDivide;
};

// Dividend over divisor, rounded once to a 64-bit significand, ties to even.
// A zero divisor fails with EZeroDivide, or EInvalidOp for zero over zero.
Quotient divideTerms(std::int64_t dividend, std::int64_t divisor);

} // namespace morvane
