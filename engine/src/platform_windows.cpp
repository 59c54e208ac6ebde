// SPDX-License-Identifier: MIT
#include "platform.h"

#include <windows.h>

#include <iterator>

namespace morvane::platform {

std::optional<char32_t> userDecimalSymbol() {
    // Windows keeps at most three characters here; the room for more shows
    // a longer symbol as longer rather than as a failed query.
    wchar_t symbol[16] = {};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol,
                                       static_cast<int>(std::size(symbol)));
    // The length counts the closing NUL: one UTF-16 unit, or a surrogate pair.
    const auto unit = [&](int i) { return static_cast<char32_t>(symbol[i]); };
    if (length == 2 && (unit(0) < 0xD800 || unit(0) > 0xDFFF))
        return unit(0);
    if (length == 3 && unit(0) >= 0xD800 && unit(0) <= 0xDBFF && unit(1) >= 0xDC00 &&
        unit(1) <= 0xDFFF)
        return 0x10000 + ((unit(0) - 0xD800) << 10) + (unit(1) - 0xDC00);
    return std::nullopt;
}

} // namespace morvane::platform
