// SPDX-License-Identifier: MIT
// The 128-bit type of two 64-bit halves, which 32-bit CPUs use, against the
// compiler's unsigned __int128 wherever there is one; and the division's own
// check (quotient times divisor plus remainder) everywhere.
#include "integers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <vector>

using namespace morvane;

namespace {

// 32-bit digits where carries, borrows and the division's corrections show:
// long division in base 2^32 guesses too high for digits such as these.
constexpr std::uint32_t edgeDigits[] = {0,           1,           2,           0x7FFF'FFFF,
                                        0x8000'0000, 0x8000'0001, 0xFFFF'FFFE, 0xFFFF'FFFF};

// A 64-bit half: two edge or random digits, or a random value cut to a random
// bit length.
std::uint64_t randomHalf(std::mt19937_64& random) {
    // Two digits in three come from edgeDigits, since uniform values would seldom hit 0, 1 or
    // 0xFFFF'FFFF.
    const auto digit = [&] {
        return random() % 3 == 0 ? static_cast<std::uint64_t>(random() & 0xFFFF'FFFF)
                                 : edgeDigits[random() % std::size(edgeDigits)];
    };
    if (random() % 2 == 0) {
        // Drawn in its own statement because the operands of | have no fixed order of evaluation;
        // with both calls in one expression, the same seed could give different halves under
        // another compiler.
        const std::uint64_t high = digit();
        return (high << 32) | digit();
    }
    // Lengths run from 0, which gives 0, to 64, which needs its own branch because shifting a
    // 64-bit value by 64 is undefined. Length 3 keeps the low three bits.
    const auto length = static_cast<unsigned>(random() % 65);
    return length == 64 ? random() : random() & ((std::uint64_t{1} << length) - 1);
}

// (high * 2^64 + low) / divisor with high < divisor, from random halves.
struct NarrowDivision {
    // Must stay below divisor, or the quotient needs more than 64 bits: high 1, low 0 and divisor
    // 1 would give 2^64.
    std::uint64_t high;
    std::uint64_t low;
    std::uint64_t divisor;
};

NarrowDivision randomDivision(std::mt19937_64& random) {
    std::uint64_t divisor = 0;
    while (divisor == 0)
        divisor = randomHalf(random);
    std::uint64_t high = randomHalf(random);
    // Brings high into range: with divisor 10, a high of 27 becomes 7, or 9 in one case of four.
    // Divisor 1 leaves 0.
    if (high >= divisor)
        high = random() % 4 == 0 ? divisor - 1 : high % divisor; // the largest quotients too
    return {high, randomHalf(random), divisor};
}

constexpr int randomCases = 300'000;

} // namespace

TEST(WideUnsigned, DivisionPutsTheDividendBack) {
    // The standard fixes this generator's sequence, so a failure repeats with the same seed on
    // other platforms.
    std::mt19937_64 random(20261215);
    for (int i = 0; i < randomCases; ++i) {
        const auto [high, low, divisor] = randomDivision(random);
        std::uint64_t remainder = 0;
        const std::uint64_t quotient = WideUnsigned::divide(high, low, divisor, remainder);
        // Both checks are needed: 7 / 2 as 2 remainder 3 also puts the dividend back, and it is
        // the bound on the remainder that rejects it.
        ASSERT_LT(remainder, divisor) << high << ':' << low << " / " << divisor;
        ASSERT_EQ(WideUnsigned::product(quotient, divisor) + remainder,
                  WideUnsigned::fromHalves(high, low))
            << high << ':' << low << " / " << divisor;
    }
}

TEST(WideUnsigned, EngineDivisionAgreesWithTheHalves) {
    std::mt19937_64 random(20261216);
    for (int i = 0; i < randomCases; ++i) {
        const auto [high, low, divisor] = randomDivision(random);
        // expected receives the remainder of the halves' division, remainder that of divideNarrow,
        // so the two can be compared after the quotients.
        std::uint64_t expected = 0, remainder = 0;
        ASSERT_EQ(divideNarrow(high, low, divisor, remainder),
                  WideUnsigned::divide(high, low, divisor, expected))
            << high << ':' << low << " / " << divisor;
        ASSERT_EQ(remainder, expected) << high << ':' << low << " / " << divisor;
    }
}

#if defined(__SIZEOF_INT128__)

namespace {

// __extension__ keeps GCC and Clang from warning about the non-standard type in pedantic builds.
__extension__ using Native = unsigned __int128;

WideUnsigned randomWide(std::mt19937_64& random) {
    const std::uint64_t high = randomHalf(random);
    return WideUnsigned::fromHalves(high, randomHalf(random));
}

Native native(const WideUnsigned& w) {
    // The high half is widened before the shift, since moving a 64-bit value by 64 is undefined.
    return (Native{w.high()} << 64) | w.low();
}

// Both halves of a built-in value, for the messages.
std::string text(Native n) {
    // std::to_string has no overload for the 128-bit type, so 2^64 reads as 1:0.
    return std::to_string(static_cast<std::uint64_t>(n >> 64)) + ':' +
           std::to_string(static_cast<std::uint64_t>(n));
}

} // namespace

TEST(WideUnsigned, AgreesWithTheBuiltInType) {
    std::mt19937_64 random(20261217);
    for (int i = 0; i < randomCases; ++i) {
        const WideUnsigned a = randomWide(random);
        const WideUnsigned b = randomWide(random);
        const std::uint64_t m = randomHalf(random);
        const Native na = native(a), nb = native(b);
        const std::string operands = text(na) + ", " + text(nb) + ", " + std::to_string(m);
        ASSERT_EQ(native(WideUnsigned::product(a.low(), m)), Native{a.low()} * m) << operands;
        // Products, sums and differences wrap modulo 2^128 on both sides, so the operands need no
        // range: 0 - 1 must give all ones.
        ASSERT_EQ(native(a * m), na * m) << operands;
        ASSERT_EQ(native(a + b), na + nb) << operands;
        ASSERT_EQ(native(a - b), na - nb) << operands;
        ASSERT_EQ(native(a | b), na | nb) << operands;
        ASSERT_EQ(a == b, na == nb) << operands;
        ASSERT_EQ(a < b, na < nb) << operands;
        ASSERT_EQ(a <= b, na <= nb) << operands;
        ASSERT_EQ(a > b, na > nb) << operands;
        ASSERT_EQ(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(na)) << operands;
        // At most 127, because a shift by the full width is undefined for the built-in type.
        const int shift = static_cast<int>(random() % 128);
        ASSERT_EQ(native(a << shift), na << shift) << operands << " shift " << shift;
        ASSERT_EQ(native(a >> shift), na >> shift) << operands << " shift " << shift;
    }
}

// Every shift of a few patterns, and comparisons that differ in one half only.
TEST(WideUnsigned, EveryShiftAndTheComparisonsOfEachHalf) {
    // A lone low bit, the two outermost bits, a pattern whose hexadecimal digits show where bits
    // land, and all ones.
    const WideUnsigned patterns[] = {
        1, WideUnsigned::fromHalves(0x8000'0000'0000'0000, 1),
        WideUnsigned::fromHalves(0x0123'4567'89AB'CDEF, 0xFEDC'BA98'7654'3210),
        WideUnsigned::fromHalves(~std::uint64_t{0}, ~std::uint64_t{0})};
    for (const WideUnsigned& p : patterns)
        for (int shift = 0; shift < 128; ++shift) {
            EXPECT_EQ(native(p << shift), native(p) << shift) << text(native(p)) << " " << shift;
            EXPECT_EQ(native(p >> shift), native(p) >> shift) << text(native(p)) << " " << shift;
        }
    // The high half decides: 5:7 is below 6:0 and above 4 with the largest low half. The low half
    // counts when the high halves are equal, as against 5:8.
    const WideUnsigned lowOnly = WideUnsigned::fromHalves(5, 7);
    EXPECT_LT(lowOnly, WideUnsigned::fromHalves(5, 8));
    EXPECT_LT(lowOnly, WideUnsigned::fromHalves(6, 0));
    EXPECT_GT(lowOnly, WideUnsigned::fromHalves(4, ~std::uint64_t{0}));
    EXPECT_NE(lowOnly, WideUnsigned::fromHalves(7, 7));
}

TEST(WideUnsigned, DivisionAgreesWithTheBuiltInType) {
    std::mt19937_64 random(20261218);
    // Each of these has high < divisor. The fourth gives the largest results: with B = 2^64, (B -
    // 2) * B + B - 1 equals (B - 1) * (B - 1) + (B - 2), so the quotient is B - 1 and the
    // remainder B - 2.
    std::vector<NarrowDivision> cases = {
        {0, 0, 1},
        {0, ~std::uint64_t{0}, 1},
        {1, 0, 2},
        {~std::uint64_t{0} - 1, ~std::uint64_t{0}, ~std::uint64_t{0}},
        {0x7FFF'FFFF'FFFF'FFFF, 0, 0x8000'0000'0000'0000},
        {0xFFFF'FFFE'0000'0000, 0x0000'0001'FFFF'FFFF, 0xFFFF'FFFF'0000'0000},
        {0x0000'7FFF'8000'0000, 0, 0x0000'8000'0000'0001},
        {0x8000'0000'0000'0000, 0, 0x8000'0000'0000'0001},
    };
    for (int i = 0; i < randomCases; ++i)
        cases.push_back(randomDivision(random));
    for (const auto& [high, low, divisor] : cases) {
        const Native dividend = (Native{high} << 64) | low;
        std::uint64_t remainder = 0;
        // The cast drops nothing, as high < divisor keeps the quotient within 64 bits.
        ASSERT_EQ(WideUnsigned::divide(high, low, divisor, remainder),
                  static_cast<std::uint64_t>(dividend / divisor))
            << text(dividend) << " / " << divisor;
        ASSERT_EQ(remainder, static_cast<std::uint64_t>(dividend % divisor))
            << text(dividend) << " / " << divisor;
    }
}

#endif
