// SPDX-License-Identifier: MIT
#include "morvane/start_value.h"

namespace morvane {

namespace {

// Turns a start text into a 32-bit integer. StrToInt skips leading spaces, takes at most one sign
// and a hex prefix ($, x or 0x), then reads the rest as digits, so a trailing space gives nullopt.
int hexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<std::int32_t> StrToInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    bool hex = false;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' &&
               (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    const std::string_view digits = text.substr(i);
    // A sign or prefix with nothing after it ends here.
    if (digits.empty())
        return std::nullopt;

    std::uint64_t magnitude = 0;
    int significant = 0;
    for (char c : digits) {
        const int digit = hex ? hexDigitValue(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
        if (digit < 0)
            return std::nullopt;
        if (magnitude == 0 && digit == 0)
            continue; // leading zeros are free
        // Checked before the multiplication: eight hex digits fill 32 bits, and a decimal
        // magnitude of at most 2^31 stays far inside 64 bits after one more digit.
        if (hex ? ++significant > 8 : magnitude > 2'147'483'648ULL)
            return std::nullopt;
        magnitude = magnitude * (hex ? 16 : 10) + static_cast<unsigned>(digit);
    }
    if (hex) {
        // The 32 bits are two's complement; "-" negates modulo 2^32.
        auto bits = static_cast<std::uint32_t>(magnitude);
        // For -$10, 0x10 becomes 0xFFFFFFF0, which is -16.
        if (negative)
            bits = 0U - bits;
        return static_cast<std::int32_t>(bits);
    }
    // The negative side reaches one further: -2147483648 passes, 2147483648 does not.
    if (magnitude > (negative ? 2'147'483'648ULL : 2'147'483'647ULL))
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                              : static_cast<std::int64_t>(magnitude));
}

} // namespace morvane
