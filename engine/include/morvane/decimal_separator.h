// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

namespace morvane {

// The one character of a UTF-8 text when it can serve as a decimal separator:
// one that a reader can see and that cannot be taken for part of a number or
// break a line or a cell. Refused: control characters, format characters
// (U+00AD, U+200E, U+FEFF, ...), combining marks that take no room of their
// own, line and paragraph separators, blanks (the space, U+00A0, U+3000 and
// the other spaces, the braille blank, the Hangul fillers), Hangul vowels
// and final consonants (they join the syllable before), the digits of every
// script (Unicode's decimal digits), code points Unicode does not assign, "+"
// and "-". The same answers on every system: from the engine's own table of
// Unicode's character data (scripts/separator-character-table).
std::optional<char32_t> separatorCharacter(std::string_view utf8);

// The user's decimal symbol from the system's regional settings: on Linux
// the decimal point of the environment's numeric locale (LC_ALL, LC_NUMERIC,
// LANG), as the C library's printf uses it; on Windows the decimal symbol of
// the user's regional format. "." when the settings cannot give it, or when
// it is not exactly one character that separatorCharacter accepts. The window
// and the table tool both take theirs from here.
char32_t environmentDecimalSeparator();

} // namespace morvane
