// SPDX-License-Identifier: MIT
#include "morvane/decimal_separator.h"

#include "morvane/utf8.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdint>
#include <cwchar>
#include <langinfo.h>
#include <locale.h>

namespace morvane {

namespace {

// The zero of every run of ten decimal digits (general category Nd) in
// Unicode 14.0, from: python3 -c 'import unicodedata as u; print([hex(c) for c
// in range(0x110000) if u.category(chr(c)) == "Nd" and u.digit(chr(c)) == 0])'
constexpr std::array<char32_t, 66> digitZeros = {
    0x30,    0x660,   0x6F0,   0x7C0,   0x966,   0x9E6,   0xA66,   0xAE6,   0xB66,   0xBE6,
    0xC66,   0xCE6,   0xD66,   0xDE6,   0xE50,   0xED0,   0xF20,   0x1040,  0x1090,  0x17E0,
    0x1810,  0x1946,  0x19D0,  0x1A80,  0x1A90,  0x1B50,  0x1BB0,  0x1C40,  0x1C50,  0xA620,
    0xA8D0,  0xA900,  0xA9D0,  0xA9F0,  0xAA50,  0xABF0,  0xFF10,  0x104A0, 0x10D30, 0x11066,
    0x110F0, 0x11136, 0x111D0, 0x112F0, 0x11450, 0x114D0, 0x11650, 0x116C0, 0x11730, 0x118E0,
    0x11950, 0x11C50, 0x11D50, 0x11DA0, 0x16A60, 0x16AC0, 0x16B50, 0x1D7CE, 0x1D7D8, 0x1D7E2,
    0x1D7EC, 0x1D7F6, 0x1E140, 0x1E2F0, 0x1E950, 0x1FBF0};

bool isDecimalDigit(char32_t c) {
    // The last zero at or below c; c is a digit when it lies within nine of it.
    const auto zerosAtOrBelow = static_cast<std::size_t>(
        std::upper_bound(digitZeros.begin(), digitZeros.end(), c) - digitZeros.begin());
    return zerosAtOrBelow != 0 && c - digitZeros[zerosAtOrBelow - 1] <= 9;
}

// The format characters (Cf) to which the C library gives a width, so that
// the width test below does not catch them: the soft hyphen, the Arabic
// number signs and their kin.
bool isWideFormatCharacter(char32_t c) {
    return c == 0xAD || (c >= 0x600 && c <= 0x605) || c == 0x6DD || c == 0x70F || c == 0x890 ||
           c == 0x891 || c == 0x8E2 || c == 0x110BD || c == 0x110CD;
}

// The characters that show as blank space though the C library gives them a
// width: the space separators (Unicode's Zs), the braille blank and the
// Hangul fillers. The other White_Space characters have no width.
bool isBlank(char32_t c) {
    return c == 0x20 || c == 0xA0 || c == 0x115F || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x202F || c == 0x205F || c == 0x2800 || c == 0x3000 || c == 0x3164 || c == 0xFFA0;
}

// Whether the C library gives the character no width in C.UTF-8: control
// and format characters, combining marks, line and paragraph separators.
bool hasNoWidth(char32_t c) {
    const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
    if (utf8 == locale_t(nullptr))
        return c < 0x20 || (c >= 0x7F && c < 0xA0);
    const locale_t previous = uselocale(utf8);
    const bool none = wcwidth(static_cast<wchar_t>(c)) < 1;
    uselocale(previous);
    freelocale(utf8);
    return none;
}

} // namespace

std::optional<char32_t> separatorCharacter(std::string_view utf8) {
    const std::optional<char32_t> c = singleCharacter(utf8);
    if (!c || *c == U'+' || *c == U'-' || isDecimalDigit(*c) || isWideFormatCharacter(*c) ||
        isBlank(*c) || hasNoWidth(*c))
        return std::nullopt;
    return c;
}

char32_t environmentDecimalSeparator() {
    const locale_t numeric = newlocale(LC_NUMERIC_MASK, "", locale_t(nullptr));
    if (numeric == locale_t(nullptr))
        return U'.';
#ifdef _NL_NUMERIC_DECIMAL_POINT_WC
    // glibc gives the symbol as a character too, whatever the locale's
    // encoding (ar_EG is ISO-8859-6, its symbol U+066B either way).
    const std::string_view symbol = nl_langinfo_l(RADIXCHAR, numeric);
    const auto wide = static_cast<char32_t>(
        reinterpret_cast<std::uintptr_t>(nl_langinfo_l(_NL_NUMERIC_DECIMAL_POINT_WC, numeric)));
    const bool one = symbol.size() == 1 || singleCharacter(symbol).has_value();
    const char32_t separator = one && wide != 0 && wide <= 0x10FFFF ? wide : U'.';
#else
    const char32_t separator = singleCharacter(nl_langinfo_l(RADIXCHAR, numeric)).value_or(U'.');
#endif
    freelocale(numeric);
    return separator;
}

} // namespace morvane
