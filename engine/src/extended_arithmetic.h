// SPDX-License-Identifier: MIT
// Arithmetic on values with a 64-bit significand, rounded to nearest with
// ties to even after every operation, as the x87 extended format does it.
#pragma once

#include "morvane/extended.h"

#include <array>
#include <bit>
#include <cstdint>

namespace morvane {

__extension__ using u128 = unsigned __int128;

// Where the bits dropped below the last kept bit lie against half of that bit.
enum class Dropped { Zero, BelowHalf, Half, AboveHalf };

constexpr Dropped droppedAgainstHalf(u128 dropped, u128 half) {
    if (dropped == 0)
        return Dropped::Zero;
    if (dropped == half)
        return Dropped::Half;
    return dropped < half ? Dropped::BelowHalf : Dropped::AboveHalf;
}

// Round to nearest, ties to even: whether `kept` goes up by one.
constexpr bool roundsUp(Dropped dropped, std::uint64_t kept) {
    return dropped == Dropped::AboveHalf || (dropped == Dropped::Half && (kept & 1) != 0);
}

// A normalized 64-bit significand rounded by what was dropped below it.
constexpr Extended roundSignificand(bool negative, std::uint64_t significand, int exponent,
                                    Dropped dropped) {
    if (roundsUp(dropped, significand) && ++significand == 0) { // carried out: 2^64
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
    return roundSignificand(negative, static_cast<std::uint64_t>(aligned >> 64),
                            exponent + 64 - lead,
                            droppedAgainstHalf(static_cast<std::uint64_t>(aligned), u128{1} << 63));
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

Extended multiply(const Extended& a, const Extended& b);
Extended divide(const Extended& a, const Extended& b);
// Rounds to an integer, ties to even. The values met here lie below 2^64.
std::uint64_t roundToInteger(const Extended& v);

// s * 10^k (s / 10^-k for negative k) in two plain steps, rounding after
// each product: once by 10^(k mod 32), then by 10^32 floor(k/32) times.
Extended scaleByPowerOfTen(Extended s, int k);

// The binary exponents e (2^e <= |v| < 2^(e+1)) for which scaledDecimal
// holds: every quotient of two terms lies in 2^-63 to 2^63.
inline constexpr int minBinaryExponent = -63;
inline constexpr int maxBinaryExponent = 63;

// The decimal exponent estimate N = floor(e * 19728 / 65536) + 1.
constexpr int decimalExponentEstimate(int binaryExponent) {
    const int scaled = binaryExponent * 19728;
    return (scaled >= 0 ? scaled / 65536 : -((-scaled + 65535) / 65536)) + 1;
}

// The 18-digit decimal scaling behind the ratio text: |v| is about
// digits * 10^(exponent - 18), with digits below 10^18 and exponent the
// number of digits before the decimal point. Each step rounds to a 64-bit
// significand, and the integer rounding happens twice, both ties to even.
struct ScaledDecimal {
    int exponent = 0;
    std::uint64_t digits = 0;
};
ScaledDecimal scaledDecimal(const Extended& value);

} // namespace morvane
