// SPDX-License-Identifier: MIT
// The ratio arithmetic is done in integers so that every CPU gives the same
// bits. Where long double is the x87 80-bit format, the hardware does the
// same arithmetic: check both agree on many random quotients.
#include "random_term.h"
#include "ratio_scaling.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>

using namespace morvane;

#if LDBL_MANT_DIG == 64

namespace {

long double toLongDouble(const Extended& v) {
    const long double magnitude = std::ldexp(static_cast<long double>(v.significand), v.exponent);
    return v.negative ? -magnitude : magnitude;
}

// 10^n as the nearest long double: the compiler rounds decimal literals
// correctly, which is the rounding the factors need.
long double powerOfTen(int n) {
    static const long double powers[] = {
        1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
        1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
        1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L, 1e32L};
    return powers[n];
}

ScaledDecimal scaledByHardware(long double v) {
    v = std::fabs(v);
    int binaryExponent = 0;
    std::frexp(v, &binaryExponent);
    --binaryExponent; // frexp gives [0.5, 1)
    const std::int64_t scaled = std::int64_t{binaryExponent} * 19728;
    int n = static_cast<int>(scaled >= 0 ? scaled / 65536 : -((-scaled + 65535) / 65536)) + 1;
    const int k = 18 - n;
    const int magnitude = k < 0 ? -k : k;
    long double s = v;
    for (int factor : {magnitude % 32, magnitude / 32 * 32}) {
        if (factor == 0)
            continue;
        s = k < 0 ? s / powerOfTen(factor) : s * powerOfTen(factor);
    }
    s = std::nearbyint(s);
    if (s >= 1e18L) {
        s = std::nearbyint(s / 10.0L);
        ++n;
    }
    if (s >= 1e18L) {
        s = std::nearbyint(s / 10.0L);
        ++n;
    }
    return ScaledDecimal{n, static_cast<std::uint64_t>(s)};
}

} // namespace

TEST(ExtendedCrossCheck, QuotientAndScalingMatchTheX87) {
    std::mt19937_64 random(20261214);
    constexpr int pairs = 1'000'000;
    int checked = 0;
    for (int i = 0; i < pairs; ++i) {
        const std::int64_t dividend = randomTerm(random);
        const std::int64_t divisor = randomTerm(random);
        if (divisor == 0)
            continue;
        const Quotient q = divideTerms(dividend, divisor);
        ASSERT_TRUE(q.value);
        const long double hardware =
            static_cast<long double>(dividend) / static_cast<long double>(divisor);
        ASSERT_EQ(toLongDouble(q.value.value()), hardware) << dividend << " / " << divisor;
        if (hardware == 0)
            continue;
        const ScaledDecimal ours = scaledDecimal(q.value.value());
        const ScaledDecimal theirs = scaledByHardware(hardware);
        ASSERT_EQ(ours.exponent, theirs.exponent) << dividend << " / " << divisor;
        ASSERT_EQ(ours.digits, theirs.digits) << dividend << " / " << divisor;
        ++checked;
    }
    EXPECT_GT(checked, pairs * 9 / 10);
}

#else

TEST(ExtendedCrossCheck, QuotientAndScalingMatchTheX87) {
    GTEST_SKIP() << "long double is not the 80-bit extended format here";
}

#endif
