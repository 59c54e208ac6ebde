// SPDX-License-Identifier: MIT
// Decimal digits written a pair at a time from a fixed-point quotient, for
// the term and ratio texts.
#pragma once

#include "integers.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace morvane {

// The texts "00" to "99", two bytes each.
inline constexpr std::array<char, 200> digitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

inline void writeDigitPair(char* out, std::uint64_t pair) {
    std::memcpy(out, &digitPairs[2 * pair], 2);
}

// value < 10^18 as exactly 18 digits: value / 10^16 in fixed point with a
// 64-bit fraction, then a pair of digits per multiplication by 100. The fixed
// point must not lie below the true quotient (the last pair, an exact
// integer, would come out one less), nor 10^-16 or more above it (the error
// would carry into the last pair): the reciprocal is rounded up and one unit
// added after the shift, which puts it 1 to value / 2^53 + 1 < 2^7 units of
// 2^-64 above.
inline void writeEighteenDigits(char* out, std::uint64_t value) {
    constexpr int shift = 53; // the widest that keeps the reciprocal in 64 bits
    constexpr std::uint64_t reciprocal = [] {
        std::uint64_t remainder = 0;
        return WideUnsigned::divide(std::uint64_t{1} << shift, 0, tenToThe[16], remainder) + 1;
    }();
    u128 fixed = (wideProduct(value, reciprocal) >> shift) + 1;
    writeDigitPair(out, highHalf(fixed));
    for (int i = 2; i < 18; i += 2) {
        fixed = wideProduct(lowHalf(fixed), 100);
        writeDigitPair(out + i, highHalf(fixed));
    }
}

// The number of decimal digits of value, 1 for zero.
inline int decimalLength(std::uint64_t value) {
    value |= 1;
    // 1233/4096 is just below log10(2): the guess is the length or one less.
    const int guess = ((64 - std::countl_zero(value)) * 1233) >> 12;
    return guess + (value >= tenToThe[static_cast<std::size_t>(guess)] ? 1 : 0);
}

} // namespace morvane
