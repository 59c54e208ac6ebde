// SPDX-License-Identifier: MIT
// Decimal digits written eight at a time, for the term and ratio texts.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace morvane {

// The eight digits of value < 10^8 as bytes 0 to 9, the first digit in the
// lowest byte: both halves of four digits at once, split into hundreds, then
// into tens, with multiplications by reciprocals that are exact below 10^4
// (10486/2^20 for /100 and 103/2^10 for /10).
inline constexpr std::uint64_t eightDigitValues(std::uint32_t value) {
    const std::uint64_t merged = (value / 10000) | (std::uint64_t{value % 10000} << 32);
    const std::uint64_t hundreds = ((merged * 10486) >> 20) & 0x0000007F0000007FULL;
    const std::uint64_t pairs = ((merged - 100 * hundreds) << 16) + hundreds;
    const std::uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F000F000FULL;
    return tens + ((pairs - 10 * tens) << 8);
}

inline void writeEightDigits(char* out, std::uint32_t value) {
    const std::uint64_t text = eightDigitValues(value) + 0x3030303030303030ULL;
    static_assert(std::endian::native == std::endian::little ||
                  std::endian::native == std::endian::big);
    std::uint64_t bytes = text;
    if constexpr (std::endian::native == std::endian::big)
        bytes = __builtin_bswap64(text);
    std::memcpy(out, &bytes, sizeof bytes);
}

// value < 10^18 as exactly 18 digits.
inline void writeEighteenDigits(char* out, std::uint64_t value) {
    constexpr std::uint64_t tenTo8 = 100'000'000, tenTo16 = tenTo8 * tenTo8;
    const auto top = static_cast<unsigned>(value / tenTo16);
    const std::uint64_t rest = value % tenTo16;
    out[0] = static_cast<char>('0' + top / 10);
    out[1] = static_cast<char>('0' + top % 10);
    writeEightDigits(out + 2, static_cast<std::uint32_t>(rest / tenTo8));
    writeEightDigits(out + 10, static_cast<std::uint32_t>(rest % tenTo8));
}

// The number of decimal digits of value, 1 for zero.
inline int decimalLength(std::uint64_t value) {
    static constexpr std::uint64_t powers[] = {1U,
                                               10U,
                                               100U,
                                               1'000U,
                                               10'000U,
                                               100'000U,
                                               1'000'000U,
                                               10'000'000U,
                                               100'000'000U,
                                               1'000'000'000U,
                                               10'000'000'000U,
                                               100'000'000'000U,
                                               1'000'000'000'000U,
                                               10'000'000'000'000U,
                                               100'000'000'000'000U,
                                               1'000'000'000'000'000U,
                                               10'000'000'000'000'000U,
                                               100'000'000'000'000'000U,
                                               1'000'000'000'000'000'000U,
                                               10'000'000'000'000'000'000U};
    value |= 1;
    // 1233/4096 is just below log10(2): the guess is the length or one less.
    const int guess = ((64 - std::countl_zero(value)) * 1233) >> 12;
    return guess + (value >= powers[guess] ? 1 : 0);
}

} // namespace morvane
