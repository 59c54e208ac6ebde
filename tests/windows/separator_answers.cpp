// SPDX-License-Identifier: MIT
// Prints the code points that the separator rules accept, as ranges in
// ascending order ("FIRST-LAST" in hexadecimal, one a line), each code point
// put to the rules as its UTF-8 text, so that the builds for two systems can
// be compared byte for byte over all of Unicode.
#include "morvane/decimal_separator.h"
#include "morvane/utf8.h"

#include <cstdio>
#include <string_view>

namespace {

bool accepted(char32_t c) {
    char text[4] = {};
    const char* const end = morvane::putUtf8(text, c);
    return morvane::separatorCharacter(std::string_view(text, static_cast<std::size_t>(end - text)))
        .has_value();
}

} // namespace

int main() {
    constexpr char32_t none = 0x110000;
    char32_t first = none;
    for (char32_t c = 0; c <= 0x110000; ++c) {
        const bool in = c < 0x110000 && (c < 0xD800 || c > 0xDFFF) && accepted(c);
        if (in && first == none)
            first = c;
        if (!in && first != none) {
            std::printf("%X-%X\n", static_cast<unsigned>(first), static_cast<unsigned>(c - 1));
            first = none;
        }
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
