// SPDX-License-Identifier: MIT
// The digit writer behind the term and ratio texts, against snprintf.
#include "decimal_digits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

using namespace morvane;

namespace {

std::string printed(std::uint64_t value, int width) {
    char text[24];
    std::snprintf(text, sizeof text, "%0*llu", width, static_cast<unsigned long long>(value));
    return text;
}

std::string eighteen(std::uint64_t value) {
    char out[18];
    writeEighteenDigits(out, value);
    return {out, sizeof out};
}

} // namespace

// Around every power of ten, where a fixed point a unit too low or too high
// shows first: 1 and 999 lose their last digit to a fraction that lies below
// the true one.
TEST(DecimalDigits, EighteenAroundEveryPowerOfTen) {
    for (std::uint64_t power = 1; power < tenTo18; power *= 10)
        for (std::uint64_t value : {power - 1, power, power + 1, 2 * power - 1, 5 * power,
                                    9 * power + power / 2, 10 * power - 1})
            if (value < tenTo18) {
                EXPECT_EQ(eighteen(value), printed(value, 18)) << value;
            }
}

TEST(DecimalDigits, EighteenRandom) {
    std::mt19937_64 random(20261214);
    for (int i = 0; i < 200'000; ++i) {
        const std::uint64_t value = (random() % tenTo18) >> (random() % 60);
        ASSERT_EQ(eighteen(value), printed(value, 18)) << value;
    }
}
