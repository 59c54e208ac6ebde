// SPDX-License-Identifier: MIT
#include "morvane/term_text.h"

#include "decimal_digits.h"

#include <cstring>

namespace morvane {

char* intToStrTo(char* out, std::int64_t term) {
    const std::uint64_t magnitude =
        term < 0 ? 0 - static_cast<std::uint64_t>(term) : static_cast<std::uint64_t>(term);
    if (term < 0)
        *out++ = '-';
    // All 24 digits of the magnitude (below 10^19), then the significant ones.
    constexpr std::uint64_t tenTo8 = 100'000'000, tenTo16 = tenTo8 * tenTo8;
    char digits[24];
    writeEightDigits(digits, static_cast<std::uint32_t>(magnitude / tenTo16));
    writeEightDigits(digits + 8, static_cast<std::uint32_t>(magnitude % tenTo16 / tenTo8));
    writeEightDigits(digits + 16, static_cast<std::uint32_t>(magnitude % tenTo8));
    const auto length = static_cast<std::size_t>(decimalLength(magnitude));
    std::memcpy(out, digits + sizeof digits - length, length);
    return out + length;
}

std::string IntToStr(std::int64_t term) {
    char buffer[termTextCapacity];
    return std::string(buffer, intToStrTo(buffer, term));
}

} // namespace morvane
