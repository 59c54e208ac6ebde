// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvane {

// A character is valid UTF-8 when it is whole and in its shortest form, and
// neither a surrogate nor past U+10FFFF.

// The one Unicode character that a UTF-8 text holds, or nothing when it holds
// none, several, or bytes that are not UTF-8.
std::optional<char32_t> singleCharacter(std::string_view utf8);

// The text with each byte that is not part of a valid character replaced by
// U+FFFD, so that a text echoed back to the user is valid UTF-8.
std::string validUtf8(std::string_view text);

// The text with every control character made visible, so that echoed to a
// terminal or shown in a box it stays on one line and commands nothing: the
// C0 controls (NUL to U+001F, line feed, carriage return and escape among
// them) and DEL as their pictures (U+2400 to U+241F, U+2421), and the C1
// controls (U+0080 to U+009F), which have no pictures, as U+FFFD. Everything
// else, bytes that are not UTF-8 too, stays as it is.
std::string visibleControls(std::string_view utf8);

// Writes c, a Unicode scalar value, as UTF-8 at out, which has room for its
// 1 to 4 bytes, and returns the end.
char* putUtf8(char* out, char32_t c);

} // namespace morvane
