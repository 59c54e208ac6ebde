// SPDX-License-Identifier: MIT
// Random terms of every size for the ratio's seeded checks.
#pragma once

#include <cstdint>
#include <random>

// Full 64-bit words cut to a random bit length from 0 to 64, then negated
// (wrapping) half of the time: zero, small, large and very unequal
// quotients all occur, with both signs, INT64_MIN and INT64_MAX among them.
inline std::int64_t randomTerm(std::mt19937_64& random) {
    std::uint64_t bits = random();
    const auto length = static_cast<unsigned>(random() % 65);
    if (length < 64)
        bits &= (std::uint64_t{1} << length) - 1;
    return static_cast<std::int64_t>(random() % 2 == 0 ? bits : 0 - bits);
}
