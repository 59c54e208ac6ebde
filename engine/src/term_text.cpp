// SPDX-License-Identifier: MIT
#include "morvane/term_text.h"

#include "decimal_digits.h"
#include "integers.h"

#include <cstring>

namespace morvane {

char* intToStrTo(char* out, std::int64_t term) {
    const std::uint64_t magnitude = magnitudeOf(term);
    if (term < 0)
        *out++ = '-';
    // All 19 digits of the magnitude (at most 2^63), the first alone, then
    // the significant ones in one fixed-size move: what lands beyond the text
    // stays inside the capacity ("-" and 19 digits).
    char digits[2 * 19] = {};
    digits[0] = static_cast<char>('0' + magnitude / tenTo18);
    writeEighteenDigits(digits + 1, magnitude % tenTo18);
    const auto length = static_cast<std::size_t>(decimalLength(magnitude));
    std::memcpy(out, digits + 19 - length, 19);
    return out + length;
}

std::string IntToStr(std::int64_t term) {
    char buffer[termTextCapacity];
    return std::string(buffer, intToStrTo(buffer, term));
}

} // namespace morvane
