// SPDX-License-Identifier: MIT
// The ratio text's shortcuts against slow roads that need no particular CPU:
// the near scaling (one product, one integer rounding) against the same
// roundings worked out on the exact 128-bit product, and against the general
// scaling; the text's fixed-size copies against the general layout, digit by
// digit, for separators of one to four bytes.
#include "morvane/ratio_text.h"
#include "random_term.h"
#include "ratio_scaling.h"
#include "ratio_text_general.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace morvane;

namespace {

// Round to nearest, ties to even, of value / 2^drop, for drop from 1 to 127.
u128 roundedDown(const u128& value, int drop) {
    const u128 kept = value >> drop;
    const u128 rest = value - (kept << drop);
    const u128 half = u128{1} << (drop - 1);
    const bool up = rest > half || (rest == half && (lowHalf(kept) & 1) != 0);
    return up ? kept + 1 : kept;
}

int bitLength(const u128& value) {
    const std::uint64_t high = highHalf(value);
    return high != 0 ? 128 - std::countl_zero(high) : 64 - std::countl_zero(lowHalf(value));
}

// The scaling of |v| by 10^(18 - n) for n from -1 to 18, as the format
// rounds it, from the exact product: 10^(18 - n) lies below 2^64, so the
// significand times it is exact in 128 bits. That product is rounded to 64
// significant bits, then to an integer, both ties to even; 10^18 or more is
// divided by 10 and rounded the same way (an integer over 10 keeps three
// bits of fraction and more, so only a last digit of exactly 5 is a tie).
ScaledDecimal exactNearScaling(const Extended& v, int n) {
    u128 product = wideProduct(v.significand, tenToThe[static_cast<std::size_t>(18 - n)]);
    int exponent = v.exponent;
    const int drop = bitLength(product) - 64;
    if (drop > 0) {
        product = roundedDown(product, drop);
        exponent += drop;
        if (bitLength(product) > 64) { // rounded up to 2^64
            product = product >> 1;
            ++exponent;
        }
    }
    u128 integer = product;
    if (exponent > 0) {
        integer = product << exponent;
    } else if (exponent < 0) {
        integer = roundedDown(product, -exponent);
    }
    EXPECT_EQ(highHalf(integer), 0u) << "scaled beyond 64 bits";
    std::uint64_t digits = lowHalf(integer);
    while (digits >= tenTo18) {
        const std::uint64_t tenth = digits / 10, last = digits % 10;
        digits = tenth + (last > 5 || (last == 5 && tenth % 2 != 0) ? 1 : 0);
        ++n;
    }
    return ScaledDecimal{n, digits};
}

// Quotients where the shortcuts' edges lie: near every power of ten (the
// estimate one low, a scaled value just under or over 10^18, the carry of
// the cut below 10^-2), the ties of the worked rows, and the extreme terms.
std::vector<Extended> edgeQuotients() {
    constexpr std::int64_t maxTerm = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t minTerm = std::numeric_limits<std::int64_t>::min();
    std::vector<std::pair<std::int64_t, std::int64_t>> pairs = {
        {93, 11},
        {1, 19},
        {7048, 1584},
        {5, 3},
        {2, 3},
        {maxTerm, 1},
        {1, maxTerm},
        {minTerm, -1},
        {1, minTerm},
        {maxTerm, maxTerm - 1},
        {maxTerm - 1, maxTerm},
        {20000000000000, 20000000000000001},
    };
    for (std::size_t k = 0; k < 19; ++k) {
        const auto power = static_cast<std::int64_t>(tenToThe[k]);
        for (std::int64_t d : {std::int64_t{-1}, std::int64_t{0}, std::int64_t{1}}) {
            pairs.emplace_back(power + d, 1);
            pairs.emplace_back(1, power + d);
            pairs.emplace_back(power + d, power);
            pairs.emplace_back(maxTerm / 10 * 10 + d, maxTerm / static_cast<std::int64_t>(power));
            pairs.emplace_back(-(power + d), 3);
            pairs.emplace_back(power - 1, power + d);
        }
    }
    std::vector<Extended> quotients;
    for (const auto& [dividend, divisor] : pairs)
        if (divisor != 0 && dividend != 0)
            quotients.push_back(divideTerms(dividend, divisor).value.value());
    return quotients;
}

// Random quotients of terms of every size, then random significands over
// every binary exponent a quotient can have: these meet far more ties and
// carries than quotients do.
std::vector<Extended> randomValues(std::uint64_t seed, int count) {
    std::mt19937_64 random(seed);
    std::vector<Extended> values;
    while (static_cast<int>(values.size()) < count) {
        const std::int64_t dividend = randomTerm(random), divisor = randomTerm(random);
        if (dividend != 0 && divisor != 0)
            values.push_back(divideTerms(dividend, divisor).value.value());
    }
    for (int i = 0; i < count; ++i) {
        std::uint64_t significand = random() | (std::uint64_t{1} << 63);
        if (random() % 4 == 0) // a short significand: exact products, ties
            significand &= ~std::uint64_t{0} << (random() % 64);
        values.push_back(
            Extended{random() % 2 == 0, significand, static_cast<int>(random() % 127) - 63 - 63});
    }
    return values;
}

constexpr int randomCount = 200'000;

std::string fastText(const Extended& v, char32_t separator) {
    // The fast path may write scratch up to the capacity, never past it.
    char buffer[ratioTextCapacity + 8];
    std::memset(buffer, '#', sizeof buffer);
    const char* end = formatFloatTo(buffer, v, separator);
    EXPECT_EQ(std::string(buffer + ratioTextCapacity, 8), "########") << "written past the end";
    return std::string(static_cast<const char*>(buffer), end);
}

std::string generalText(const Extended& v, char32_t separator) {
    char buffer[ratioTextCapacity];
    return {buffer, formatAnyTo(buffer, v, separator)};
}

std::string described(const Extended& v) {
    return (v.negative ? "-" : "") + std::to_string(v.significand) + " * 2^" +
           std::to_string(v.exponent);
}

} // namespace

TEST(RatioPaths, NearScalingAgreesWithTheExactProductAndTheGeneralScaling) {
    std::vector<Extended> values = edgeQuotients();
    const std::vector<Extended> random = randomValues(20261215, randomCount);
    values.insert(values.end(), random.begin(), random.end());
    int near = 0;
    for (const Extended& v : values) {
        const int n = decimalExponentEstimate(v.exponent + 63);
        if (n < -1 || n > 18)
            continue;
        ++near;
        const ScaledDecimal shortcut = scaledDecimalNear(v, n);
        const ScaledDecimal exact = exactNearScaling(v, n);
        const ScaledDecimal general = scaledDecimal(v);
        ASSERT_EQ(shortcut.exponent, exact.exponent) << described(v);
        ASSERT_EQ(shortcut.digits, exact.digits) << described(v);
        ASSERT_EQ(general.exponent, exact.exponent) << described(v);
        ASSERT_EQ(general.digits, exact.digits) << described(v);
    }
    EXPECT_GT(near, randomCount);
}

TEST(RatioPaths, FixedCopiesAgreeWithTheGeneralLayout) {
    std::vector<Extended> values = edgeQuotients();
    const std::vector<Extended> random = randomValues(20261216, randomCount);
    values.insert(values.end(), random.begin(), random.end());
    values.push_back(Extended{});
    values.push_back(Extended{true, 0, 0});
    // One to four bytes of UTF-8: ".", "٫", "฿", "𝟶".
    constexpr char32_t separators[] = {U'.', U'\u066B', U'\u0E3F', U'\U0001D7F6'};
    std::size_t i = 0;
    for (const Extended& v : values) {
        const char32_t separator = separators[i++ % std::size(separators)];
        ASSERT_EQ(fastText(v, separator), generalText(v, separator)) << described(v);
    }
}
