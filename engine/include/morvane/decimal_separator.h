// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

namespace morvane {

// The one Unicode character that a UTF-8 text holds, or nothing when it holds
// none, several, or bytes that are not UTF-8.
std::optional<char32_t> singleCharacter(std::string_view utf8);

// The decimal separator of the environment's numeric locale (LC_ALL,
// LC_NUMERIC, LANG), as the C library's printf uses it; "." when that locale
// is not available or its symbol is not exactly one character. The window and
// the table tool both take theirs from here.
char32_t environmentDecimalSeparator();

} // namespace morvane
