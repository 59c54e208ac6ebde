// SPDX-License-Identifier: MIT
#include "extended_arithmetic.h"

#include <cassert>

namespace morvane {

namespace {

// (high * 2^64 + low) / divisor for high < divisor, so that the quotient fits
// in 64 bits: one hardware division where there is one.
std::uint64_t divideNarrow(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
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

constexpr std::uint64_t tenTo18 = 1'000'000'000'000'000'000ULL;

} // namespace

// The product of two normalized significands is 127 or 128 bits wide.
Extended multiply(const Extended& a, const Extended& b) {
    return toExtended(a.negative != b.negative, u128{a.significand} * b.significand,
                      a.exponent + b.exponent);
}

// Shifting the dividend by 63 or 64 bits makes the quotient of two
// normalized significands exactly 64 bits wide.
Extended divide(const Extended& a, const Extended& b) {
    const bool wide = a.significand >= b.significand;
    std::uint64_t remainder = 0;
    const std::uint64_t quotient =
        wide ? divideNarrow(a.significand >> 1, a.significand << 63, b.significand, remainder)
             : divideNarrow(a.significand, 0, b.significand, remainder);
    // The remainder against half the divisor, both doubled.
    return roundSignificand(a.negative != b.negative, quotient,
                            a.exponent - b.exponent - (wide ? 63 : 64),
                            droppedAgainstHalf(u128{remainder} << 1, b.significand));
}

std::uint64_t roundToInteger(const Extended& v) {
    if (v.isZero() || v.exponent >= 0)
        return v.significand << (v.exponent >= 0 ? v.exponent : 0);
    const int shift = -v.exponent;
    if (shift > 64)
        return 0;
    const u128 mantissa = v.significand;
    const auto integer = static_cast<std::uint64_t>(mantissa >> shift);
    const Dropped dropped =
        droppedAgainstHalf(mantissa & ((u128{1} << shift) - 1), u128{1} << (shift - 1));
    return integer + (roundsUp(dropped, integer) ? 1 : 0);
}

Extended scaleByPowerOfTen(Extended s, int k) {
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

ScaledDecimal scaledDecimal(const Extended& v) {
    if (v.isZero())
        return {};
    const int binaryExponent = v.exponent + 63;
    // 19728/65536 lies 4.6e-6 below log10(2), so N is the decimal exponent of
    // |v| or one less, never more, for these exponents; and only for
    // 18 - N < 64 are the two scaling steps the same as multiplying by
    // 10^(k mod 32), then 10^(32 ((k div 32) mod 16)), then
    // 10^(512 (k div 512)). The engine tests check both over the whole range.
    assert(binaryExponent >= minBinaryExponent && binaryExponent <= maxBinaryExponent);
    int n = decimalExponentEstimate(binaryExponent);

    Extended s = scaleByPowerOfTen(Extended{false, v.significand, v.exponent}, 18 - n);
    std::uint64_t integer = roundToInteger(s);
    if (integer >= tenTo18) {
        s = divide(toExtended(false, integer, 0), powersOfTen[1]);
        ++n;
        integer = roundToInteger(s);
        if (integer >= tenTo18) { // rounded up to 10^18 itself
            integer /= 10;
            ++n;
        }
    }
    return ScaledDecimal{n, integer};
}

Quotient divideTerms(std::int64_t dividend, std::int64_t divisor) {
    if (divisor == 0)
        return Quotient{std::nullopt,
                        dividend == 0 ? RunErrorKind::EInvalidOp : RunErrorKind::EZeroDivide};
    const auto magnitude = [](std::int64_t term) {
        return term < 0 ? 0 - static_cast<std::uint64_t>(term) : static_cast<std::uint64_t>(term);
    };
    const bool negative = (dividend < 0) != (divisor < 0);
    if (dividend == 0)
        return Quotient{Extended{negative, 0, 0}};
    return Quotient{divide(toExtended(negative, magnitude(dividend), 0),
                           toExtended(false, magnitude(divisor), 0))};
}

} // namespace morvane
