// SPDX-License-Identifier: MIT
// Arithmetic on values with a 64-bit significand, rounded to nearest with
// ties to even after every operation, as the x87 extended format does it.
#pragma once

#include "integers.h"
#include "morvane/extended.h"

#include <bit>
#include <cstdint>

namespace morvane {

// Round to nearest, ties to even: whether `kept` goes up by one, given the
// bits dropped below it and half of its last bit, both in the same units.
template <typename Unsigned>
constexpr bool roundsUp(Unsigned dropped, Unsigned half, std::uint64_t kept) {
    return dropped > half - (kept & 1);
}

// A normalized 64-bit significand, one up when roundUp.
constexpr Extended roundSignificand(bool negative, std::uint64_t significand, int exponent,
                                    bool roundUp) {
    if (roundUp && ++significand == 0) { // carried out: 2^64
        significand = std::uint64_t{1} << 63;
        ++exponent;
    }
    return Extended{negative, significand, exponent};
}

// mantissa * 2^exponent rounded to a 64-bit significand.
constexpr Extended toExtended(bool negative, u128 mantissa, int exponent) {
    if (mantissa == 0)
        return Extended{negative, 0, 0};
    const std::uint64_t high = highHalf(mantissa);
    const int lead = high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(lowHalf(mantissa));
    const u128 aligned = mantissa << lead;
    const std::uint64_t kept = highHalf(aligned);
    return roundSignificand(negative, kept, exponent + 64 - lead,
                            roundsUp(lowHalf(aligned), std::uint64_t{1} << 63, kept));
}

// A magnitude of up to 64 bits, exactly.
constexpr Extended fromMagnitude(bool negative, std::uint64_t magnitude) {
    if (magnitude == 0)
        return Extended{negative, 0, 0};
    const int lead = std::countl_zero(magnitude);
    return Extended{negative, magnitude << lead, -lead};
}

// The product of two normalized significands is 127 or 128 bits wide.
inline Extended multiply(const Extended& a, const Extended& b) {
    const u128 product = wideProduct(a.significand, b.significand);
    const int lead = static_cast<int>((highHalf(product) >> 63) ^ 1);
    const u128 aligned = product << lead;
    const std::uint64_t kept = highHalf(aligned);
    return roundSignificand(a.negative != b.negative, kept, a.exponent + b.exponent + 64 - lead,
                            roundsUp(lowHalf(aligned), std::uint64_t{1} << 63, kept));
}

// Shifting the dividend by 63 or 64 bits makes the quotient of two
// normalized significands exactly 64 bits wide.
inline Extended divide(const Extended& a, const Extended& b) {
    const bool wide = a.significand >= b.significand;
    std::uint64_t remainder = 0;
    const std::uint64_t quotient =
        wide ? divideNarrow(a.significand >> 1, a.significand << 63, b.significand, remainder)
             : divideNarrow(a.significand, 0, b.significand, remainder);
    // The remainder against half the divisor, both doubled.
    return roundSignificand(a.negative != b.negative, quotient,
                            a.exponent - b.exponent - (wide ? 63 : 64),
                            roundsUp(remainder, b.significand - remainder, quotient));
}

// The quotient of two terms with a nonzero divisor, as divideTerms gives it.
inline Extended quotientOf(std::int64_t dividend, std::int64_t divisor) {
    const bool negative = (dividend < 0) != (divisor < 0);
    if (dividend == 0)
        return Extended{negative, 0, 0};
    return divide(fromMagnitude(negative, magnitudeOf(dividend)),
                  fromMagnitude(false, magnitudeOf(divisor)));
}

} // namespace morvane
