// SPDX-License-Identifier: MIT
#include "morvane/decimal_separator.h"

#include "morvane/utf8.h"
#include "platform.h"
#include "separator_character_table.h"

#include <algorithm>

namespace morvane {

namespace {

// The engine's own table rather than the C library's character classes,
// which differ between systems (and between releases of one).
bool inSeparatorTable(char32_t c) {
    const auto* const after = std::upper_bound(
        separatorCharacterRanges.begin(), separatorCharacterRanges.end(), c,
        [](char32_t value, const CodePointRange& range) { return value < range.first; });
    return after != separatorCharacterRanges.begin() && c <= std::prev(after)->last;
}

bool canSeparate(char32_t c) {
    return c != U'+' && c != U'-' && inSeparatorTable(c);
}

} // namespace

std::optional<char32_t> separatorCharacter(std::string_view utf8) {
    const std::optional<char32_t> c = singleCharacter(utf8);
    if (!c || !canSeparate(*c))
        return std::nullopt;
    return c;
}

char32_t environmentDecimalSeparator() {
    const std::optional<char32_t> symbol = platform::userDecimalSymbol();
    return symbol && canSeparate(*symbol) ? *symbol : U'.';
}

} // namespace morvane
