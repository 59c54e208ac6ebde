// SPDX-License-Identifier: MIT
// Arithmetic on values with a 64-bit significand, rounded to nearest with
// ties to even after every operation, as the x87 extended format does it.
#pragma once

#include "morvane/extended.h"

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>

namespace morvane {

__extension__ using u128 = unsigned __int128;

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
    const auto high = static_cast<std::uint64_t>(mantissa >> 64);
    const int lead = high != 0 ? std::countl_zero(high)
                               : 64 + std::countl_zero(static_cast<std::uint64_t>(mantissa));
    const u128 aligned = mantissa << lead;
    const auto kept = static_cast<std::uint64_t>(aligned >> 64);
    return roundSignificand(
        negative, kept, exponent + 64 - lead,
        roundsUp(static_cast<std::uint64_t>(aligned), std::uint64_t{1} << 63, kept));
}

// A magnitude of up to 64 bits, exactly.
constexpr Extended fromMagnitude(bool negative, std::uint64_t magnitude) {
    if (magnitude == 0)
        return Extended{negative, 0, 0};
    const int lead = std::countl_zero(magnitude);
    return Extended{negative, magnitude << lead, -lead};
}

// 10^n rounded to a 64-bit significand, exact up to 10^27.
inline constexpr std::array<Extended, 33> powersOfTen = [] {
    std::array<Extended, 33> powers;
    u128 power = 1;
    for (Extended& p : powers) {
        p = toExtended(false, power, 0);
        power *= 10;
    }
    return powers;
}();

// (high * 2^64 + low) / divisor for high < divisor, so that the quotient fits
// in 64 bits: one hardware division where there is one.
inline std::uint64_t divideNarrow(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                                  std::uint64_t& remainder) {
#if defined(__x86_64__)
    std::uint64_t quotient;
    __asm__("divq %[divisor]"
            : "=a"(quotient), "=d"(remainder)
            : [divisor] "r"(divisor), "a"(low), "d"(high));
    return quotient;
#else
    const u128 numerator = (u128{high} << 64) | low;
    remainder = static_cast<std::uint64_t>(numerator % divisor);
    return static_cast<std::uint64_t>(numerator / divisor);
#endif
}

// The product of two normalized significands is 127 or 128 bits wide.
inline Extended multiply(const Extended& a, const Extended& b) {
    const u128 product = u128{a.significand} * b.significand;
    const int lead = static_cast<int>((product >> 127) ^ 1);
    const u128 aligned = product << lead;
    const auto kept = static_cast<std::uint64_t>(aligned >> 64);
    return roundSignificand(
        a.negative != b.negative, kept, a.exponent + b.exponent + 64 - lead,
        roundsUp(static_cast<std::uint64_t>(aligned), std::uint64_t{1} << 63, kept));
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
    const auto magnitude = [](std::int64_t term) {
        return term < 0 ? 0 - static_cast<std::uint64_t>(term) : static_cast<std::uint64_t>(term);
    };
    const bool negative = (dividend < 0) != (divisor < 0);
    if (dividend == 0)
        return Extended{negative, 0, 0};
    return divide(fromMagnitude(negative, magnitude(dividend)),
                  fromMagnitude(false, magnitude(divisor)));
}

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
    const std::uint64_t integer =
        roundToInteger(scaleByPowerOfTen(Extended{false, v.significand, v.exponent}, 18 - n));
    if (integer >= 1'000'000'000'000'000'000ULL) [[unlikely]]
        return rescaledDecimal(n, integer);
    return ScaledDecimal{n, integer};
}

// scaledDecimal for the values whose estimate N lies in -1 to 18, from
// 10^-2 up to 10^18, where every ratio of a run's rows lies: the scaling is one
// product by 10^(18 - N), exact, or none for N = 18. The scaled value then
// lies in 10^17 to 10^19 (N is the decimal exponent or one less), so at most
// its last 7 bits are a fraction.
inline ScaledDecimal scaledDecimalNear(const Extended& v, int n) {
    assert(!v.isZero() && n == decimalExponentEstimate(v.exponent + 63) && n >= -1 && n <= 18);
    Extended scaled{false, v.significand, v.exponent};
    if (n != 18)
        scaled = multiply(scaled, powersOfTen[static_cast<std::size_t>(18 - n)]);
    const auto shift = static_cast<unsigned>(-scaled.exponent);
    assert(shift < 8);
    // roundToInteger without its branches: no shift means no fraction, and
    // then roundsUp(0, 0, integer) is false.
    std::uint64_t integer = scaled.significand >> shift;
    const std::uint64_t fraction = scaled.significand & ((std::uint64_t{1} << shift) - 1);
    integer += roundsUp(fraction, (std::uint64_t{1} << shift) >> 1, integer) ? 1 : 0;
    if (integer >= 1'000'000'000'000'000'000ULL) [[unlikely]]
        return rescaledDecimal(n, integer);
    return ScaledDecimal{n, integer};
}

} // namespace morvane
