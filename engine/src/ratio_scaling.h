// SPDX-License-Identifier: MIT
// The decimal scaling behind the ratio text: a quotient of two terms as 18
// decimal digits and the number of them before the decimal point, in the
// extended arithmetic's roundings.
#pragma once

#include "extended_arithmetic.h"
#include "integers.h"
#include "morvane/ratio_text.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

namespace morvane {

// 10^n rounded to a 64-bit significand, exact up to 10^27.
inline constexpr std::array<Extended, 33> powersOfTen = [] {
    std::array<Extended, 33> powers;
    for (std::size_t n = 0; n < powers.size(); ++n)
        powers[n] = toExtended(false, wideTenToThe(static_cast<int>(n)), 0);
    return powers;
}();

// Rounds to an integer, ties to even. The values met here lie below 2^64.
inline std::uint64_t roundToInteger(const Extended& v) {
    if (v.exponent >= 0)
        return v.significand << v.exponent;
    const int shift = -v.exponent;
    if (shift >= 64) // below 1: only at 64 can it round up to 1
        return shift == 64 && roundsUp(v.significand, std::uint64_t{1} << 63, 0) ? 1 : 0;
    const std::uint64_t integer = v.significand >> shift;
    const std::uint64_t fraction = v.significand & ((std::uint64_t{1} << shift) - 1);
    return integer + (roundsUp(fraction, std::uint64_t{1} << (shift - 1), integer) ? 1 : 0);
}

// s * 10^k (s / 10^-k for negative k) in two plain steps, rounding after
// each product: once by 10^(k mod 32), then by 10^32 floor(k/32) times.
inline Extended scaleByPowerOfTen(Extended s, int k) {
    const bool shrink = k < 0;
    const int magnitude = shrink ? -k : k;
    const auto scaleBy = [&](const Extended& factor) {
        s = shrink ? divide(s, factor) : multiply(s, factor);
    };
    if (magnitude % 32 != 0)
        scaleBy(powersOfTen[static_cast<std::size_t>(magnitude % 32)]);
    for (int i = 0; i < magnitude / 32; ++i)
        scaleBy(powersOfTen[32]);
    return s;
}

// The binary exponents e (2^e <= |v| < 2^(e+1)) for which scaledDecimal
// holds: every quotient of two terms lies in 2^-63 to 2^63.
inline constexpr int minBinaryExponent = -63;
inline constexpr int maxBinaryExponent = 63;

// The decimal exponent estimate N = floor(e * 19728 / 65536) + 1.
// (An arithmetic shift right is the floor division by 2^16.)
constexpr int decimalExponentEstimate(int binaryExponent) {
    return ((binaryExponent * 19728) >> 16) + 1;
}

// The 18-digit decimal scaling behind the ratio text: |v| is about
// digits * 10^(exponent - 18), with digits below 10^18 and exponent the
// number of digits before the decimal point. Each step rounds to a 64-bit
// significand, and the integer rounding happens twice, both ties to even.
struct ScaledDecimal {
    int exponent = 0;
    std::uint64_t digits = 0;
};
// The scaled value reached 10^18: N was one short of the decimal exponent.
ScaledDecimal rescaledDecimal(int n, std::uint64_t integer);

static_assert(tenTo18 == tenToThe[ratioSignificantDigits]);

inline ScaledDecimal scaledDecimal(const Extended& v) {
    if (v.isZero())
        return {};
    const int binaryExponent = v.exponent + 63;
    // 19728/65536 lies 4.6e-6 below log10(2), so N is the decimal exponent of
    // |v| or one less, never more, for these exponents; and only for
    // 18 - N < 64 are the two scaling steps the same as multiplying by
    // 10^(k mod 32), then 10^(32 ((k div 32) mod 16)), then
    // 10^(512 (k div 512)). The engine tests check both over the whole range.
    assert(binaryExponent >= minBinaryExponent && binaryExponent <= maxBinaryExponent);
    const int n = decimalExponentEstimate(binaryExponent);
    const std::uint64_t integer = roundToInteger(
        scaleByPowerOfTen(Extended{false, v.significand, v.exponent}, ratioSignificantDigits - n));
    if (integer >= tenTo18) [[unlikely]]
        return rescaledDecimal(n, integer);
    return ScaledDecimal{n, integer};
}

// scaledDecimal for the values whose estimate N lies in -1 to 18, from
// 10^-2 up to 10^18, where nearly every ratio of a run's rows lies: the scaling is one
// product by 10^(18 - N), exact, or none for N = 18. The scaled value then
// lies in 10^17 to 10^19 (N is the decimal exponent or one less), so at most
// its last 7 bits are a fraction.
inline ScaledDecimal scaledDecimalNear(const Extended& v, int n) {
    assert(!v.isZero() && n == decimalExponentEstimate(v.exponent + 63) && n >= -1 &&
           n <= exponentFormPower);
    Extended scaled{false, v.significand, v.exponent};
    if (n != ratioSignificantDigits)
        scaled =
            multiply(scaled, powersOfTen[static_cast<std::size_t>(ratioSignificantDigits - n)]);
    const auto shift = static_cast<unsigned>(-scaled.exponent);
    assert(shift < 8);
    // roundToInteger without its branches: no shift means no fraction, and
    // then roundsUp(0, 0, integer) is false.
    std::uint64_t integer = scaled.significand >> shift;
    const std::uint64_t fraction = scaled.significand & ((std::uint64_t{1} << shift) - 1);
    integer += roundsUp(fraction, (std::uint64_t{1} << shift) >> 1, integer) ? 1 : 0;
    if (integer >= tenTo18) [[unlikely]]
        return rescaledDecimal(n, integer);
    return ScaledDecimal{n, integer};
}

} // namespace morvane
