// SPDX-License-Identifier: MIT
// The separator rules of the engine's own table against those it had before,
// when it asked glibc's character widths in C.UTF-8: the same answer for
// every code point that glibc knows. What glibc does not know (the
// characters of a newer Unicode than its own) is left to the table's own
// cases; a glibc with a newer Unicode than the table's may accept what the
// table does not know.
#include "morvane/decimal_separator.h"
#include "morvane/utf8.h"
#include "separator_character_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cwchar>
#include <locale.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The earlier rules, kept here as the reference. The zero of every run of
// ten decimal digits (Nd) of Unicode 14.0, from Python's unicodedata.
constexpr std::array<char32_t, 66> digitZeros = {
    0x30,    0x660,   0x6F0,   0x7C0,   0x966,   0x9E6,   0xA66,   0xAE6,   0xB66,   0xBE6,
    0xC66,   0xCE6,   0xD66,   0xDE6,   0xE50,   0xED0,   0xF20,   0x1040,  0x1090,  0x17E0,
    0x1810,  0x1946,  0x19D0,  0x1A80,  0x1A90,  0x1B50,  0x1BB0,  0x1C40,  0x1C50,  0xA620,
    0xA8D0,  0xA900,  0xA9D0,  0xA9F0,  0xAA50,  0xABF0,  0xFF10,  0x104A0, 0x10D30, 0x11066,
    0x110F0, 0x11136, 0x111D0, 0x112F0, 0x11450, 0x114D0, 0x11650, 0x116C0, 0x11730, 0x118E0,
    0x11950, 0x11C50, 0x11D50, 0x11DA0, 0x16A60, 0x16AC0, 0x16B50, 0x1D7CE, 0x1D7D8, 0x1D7E2,
    0x1D7EC, 0x1D7F6, 0x1E140, 0x1E2F0, 0x1E950, 0x1FBF0};

bool isDigitOfUnicode14(char32_t c) {
    const auto* const zeros = std::upper_bound(digitZeros.begin(), digitZeros.end(), c);
    return zeros != digitZeros.begin() && c - *std::prev(zeros) <= 9;
}

// Format characters to which glibc gives a width, and the blanks it gives one.
bool isFormatWithWidth(char32_t c) {
    return c == 0xAD || (c >= 0x600 && c <= 0x605) || c == 0x6DD || c == 0x70F || c == 0x890 ||
           c == 0x891 || c == 0x8E2 || c == 0x110BD || c == 0x110CD;
}

bool isBlankWithWidth(char32_t c) {
    return c == 0x20 || c == 0xA0 || c == 0x115F || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x202F || c == 0x205F || c == 0x2800 || c == 0x3000 || c == 0x3164 || c == 0xFFA0;
}

// A character of Unicode 15.1 (CJK extension I): glibc knows it only when
// its Unicode is newer than the table's (separatorTableUnicodeVersion).
constexpr char32_t firstOfUnicode151 = 0x2EBF0;
static_assert(std::string_view(morvane::separatorTableUnicodeVersion) == "15.0.0",
              "a table of another Unicode wants its own first newer character");

TEST(SeparatorCharacterTable, AgreesWithTheCLibrary) {
    const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
    ASSERT_NE(utf8, locale_t(nullptr));
    const locale_t previous = uselocale(utf8);
    const bool newerUnicode = wcwidth(static_cast<wchar_t>(firstOfUnicode151)) >= 0;
    std::vector<char32_t> differing;
    long known = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const int width = wcwidth(static_cast<wchar_t>(c));
        char text[4] = {};
        const char* const end = morvane::putUtf8(text, c);
        const bool table = morvane::separatorCharacter(
                               std::string_view(text, static_cast<std::size_t>(end - text)))
                               .has_value();
        // glibc gives no width to the controls, nor to what it does not know.
        const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
        if (width < 0 && !control)
            continue;
        ++known;
        const bool earlier = width >= 1 && c != U'+' && c != U'-' && !isDigitOfUnicode14(c) &&
                             !isFormatWithWidth(c) && !isBlankWithWidth(c);
        // A newer glibc knows characters that the table does not.
        if (table != earlier && !(newerUnicode && earlier))
            differing.push_back(c);
    }
    uselocale(previous);
    freelocale(utf8);
    std::string listed;
    for (std::size_t i = 0; i < std::min<std::size_t>(differing.size(), 20); ++i)
        listed += ' ' + std::to_string(static_cast<unsigned long>(differing[i]));
    EXPECT_TRUE(differing.empty())
        << differing.size() << " of " << known << " code points differ, the first:" << listed;
    EXPECT_GT(known, 200000); // glibc was asked, and knew most of Unicode
}

} // namespace
