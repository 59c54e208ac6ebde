// SPDX-License-Identifier: MIT
// The small integer helpers that the number texts, the extended arithmetic
// and the limits share.
#pragma once

#include <array>
#include <cstdint>

namespace morvane {

__extension__ using u128 = unsigned __int128;

// 10^0 to 10^19, every power of ten below 2^64.
inline constexpr std::array<std::uint64_t, 20> tenToThe = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& p : powers) {
        p = power;
        power *= 10; // wraps once, after the last
    }
    return powers;
}();

// Eighteen digits lie below it: the ratio text's significant digits, and a
// term's digits after its first.
inline constexpr std::uint64_t tenTo18 = tenToThe[18];

// 10^n for n from 0 to 38, the powers of ten below 2^128.
constexpr u128 wideTenToThe(int n) {
    u128 power = 1;
    for (int i = 0; i < n; ++i)
        power *= 10;
    return power;
}

// |term|, without signed overflow: 2^63 for the least term.
constexpr std::uint64_t magnitudeOf(std::int64_t term) {
    return term < 0 ? 0 - static_cast<std::uint64_t>(term) : static_cast<std::uint64_t>(term);
}

} // namespace morvane
