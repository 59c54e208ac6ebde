// SPDX-License-Identifier: MIT
// The ranges the ratio scaling relies on, checked over every binary exponent
// a quotient of two terms can have.
#include "ratio_scaling.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <set>

using namespace morvane;

namespace {

// 10^(N-1) <= 2^e, and 2^(e+1) <= 10^(N+1): every |v| in [2^e, 2^(e+1)) has
// the decimal exponent N or N + 1.
bool estimateHolds(int e, int n) {
    const bool lowerHolds =
        e >= 0 ? wideTenToThe(n - 1) <= (u128{1} << e) : (u128{1} << -e) <= wideTenToThe(1 - n);
    const bool upperHolds = e + 1 >= 0
                                ? (u128{1} << (e + 1)) <= wideTenToThe(n + 1)
                                : n + 1 >= 0 || wideTenToThe(-n - 1) <= (u128{1} << (-e - 1));
    return lowerHolds && upperHolds;
}

// The scaling as three factors: 10^(k mod 32), 10^(32 ((k div 32) mod 16)),
// 10^(512 (k div 512)), leaving out factors of 1.
Extended scaleByThreeFactors(Extended s, int k) {
    const bool shrink = k < 0;
    const int magnitude = shrink ? -k : k;
    for (int exponent : {magnitude % 32, 32 * ((magnitude / 32) % 16), 512 * (magnitude / 512)}) {
        if (exponent == 0)
            continue;
        EXPECT_LE(exponent, 32) << "10^" << exponent << " for k = " << k;
        const Extended& factor = powersOfTen.at(static_cast<std::size_t>(exponent));
        s = shrink ? divide(s, factor) : multiply(s, factor);
    }
    return s;
}

} // namespace

TEST(ExtendedArithmetic, QuotientsStayInTheCheckedExponentRange) {
    const std::int64_t minTerm = std::numeric_limits<std::int64_t>::min();
    const Extended smallest = divideTerms(1, minTerm).value.value();
    const Extended largest = divideTerms(minTerm, -1).value.value();
    EXPECT_EQ(smallest.exponent + 63, minBinaryExponent);
    EXPECT_EQ(largest.exponent + 63, maxBinaryExponent);
}

TEST(ExtendedArithmetic, DecimalExponentEstimateIsExactOrOneLow) {
    for (int e = minBinaryExponent; e <= maxBinaryExponent; ++e)
        EXPECT_TRUE(estimateHolds(e, decimalExponentEstimate(e))) << "e = " << e;
}

TEST(ExtendedArithmetic, TwoStepScalingEqualsThreeFactorsForEveryReachableK) {
    std::set<int> reachable;
    for (int e = minBinaryExponent; e <= maxBinaryExponent; ++e)
        reachable.insert(18 - decimalExponentEstimate(e));
    EXPECT_EQ(*reachable.begin(), -1);
    EXPECT_EQ(*reachable.rbegin(), 36);

    std::mt19937_64 random(20261214);
    for (int k : reachable) {
        for (int i = 0; i < 20'000; ++i) {
            const Extended s{false, random() | (std::uint64_t{1} << 63),
                             static_cast<int>(random() % 127) - 126};
            ASSERT_EQ(scaleByPowerOfTen(s, k), scaleByThreeFactors(s, k)) << "k = " << k;
        }
    }
}
