// SPDX-License-Identifier: MIT
#include "platform.h"

#include "morvane/utf8.h"

#include <cstdint>
#include <langinfo.h>
#include <locale.h>
#include <string_view>

namespace morvane::platform {

std::optional<char32_t> userDecimalSymbol() {
    const locale_t numeric = newlocale(LC_NUMERIC_MASK, "", locale_t(nullptr));
    if (numeric == locale_t(nullptr))
        return std::nullopt;
    // glibc gives the symbol as a character too, whatever the locale's
    // encoding (ar_EG is ISO-8859-6, its symbol U+066B either way).
    const std::string_view symbol = nl_langinfo_l(RADIXCHAR, numeric);
#ifdef _NL_NUMERIC_DECIMAL_POINT_WC
    const auto wide = static_cast<char32_t>(
        reinterpret_cast<std::uintptr_t>(nl_langinfo_l(_NL_NUMERIC_DECIMAL_POINT_WC, numeric)));
    const bool one = symbol.size() == 1 || singleCharacter(symbol).has_value();
    std::optional<char32_t> character;
    if (one && wide != 0 && wide <= 0x10FFFF)
        character = wide;
#else
    const std::optional<char32_t> character = singleCharacter(symbol);
#endif
    freelocale(numeric);
    return character;
}

} // namespace morvane::platform
