// SPDX-License-Identifier: MIT
#include "morvane/decimal_separator.h"

#include <clocale>
#include <cstdint>
#include <langinfo.h>
#include <locale.h>

namespace morvane {

std::optional<char32_t> singleCharacter(std::string_view utf8) {
    if (utf8.empty())
        return std::nullopt;
    const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(utf8[i]) & 0xFF; };
    const std::uint32_t lead = byte(0);
    const std::size_t length = lead < 0x80   ? 1
                               : lead < 0xC2 ? 0
                               : lead < 0xE0 ? 2
                               : lead < 0xF0 ? 3
                               : lead < 0xF5 ? 4
                                             : 0;
    if (length == 0 || utf8.size() != length)
        return std::nullopt;
    std::uint32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return std::nullopt;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    constexpr std::uint32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < shortest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return std::nullopt;
    return static_cast<char32_t>(code);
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
