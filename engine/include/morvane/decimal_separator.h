// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

namespace morvane {

// The one character of a UTF-8 text when it can serve as a decimal separator:
// one that a reader can see and that cannot be taken for part of a number or
// break a line or a cell. Refused: control characters, format characters
// (U+00AD, U+200E, U+FEFF, ...), combining marks, line and paragraph
// separators, blanks (the space, U+00A0, U+3000 and the other spaces, the
// braille blank, the Hangul fillers), the digits of every script (Unicode's
// decimal digits), "+" and "-".
std::optional<char32_t> separatorCharacter(std::string_view utf8);

// The decimal separator of the environment's numeric locale (LC_ALL,
// LC_NUMERIC, LANG), as the C library's printf uses it; "." when that locale
// is not available or its symbol is not exactly one character. The window and
// the table tool both take theirs from here.
char32_t environmentDecimalSeparator();

} // namespace morvane
