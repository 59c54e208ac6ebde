// SPDX-License-Identifier: MIT
#include "morvane/utf8.h"

#include <cstdint>

namespace morvane {

namespace {

// Decodes UTF-8 strictly, one character at a time, and encodes characters back. firstCharacter
// does all the validation; the functions that read text build on it and take a length of 0 to mean
// that no valid character starts there. validUtf8 and visibleControls walk their text by that
// length, moving a single byte where it is 0, so they end on any input.
struct Decoded {
    char32_t character = 0;
    std::size_t length = 0; // in bytes; 0 when the text starts with no valid character
};

Decoded firstCharacter(std::string_view utf8) {
    if (utf8.empty())
        return {};
    // The mask undoes sign extension where char is signed: 0xC3 would otherwise widen to
    // 0xFFFFFFC3 and miss the lead ranges.
    const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(utf8[i]) & 0xFF; };
    const std::uint32_t lead = byte(0);
    // A continuation byte starts no character; the leads C0 and C1 start
    // only overlong forms, refused below with the others.
    const std::size_t length = lead < 0x80   ? 1
                               : lead < 0xC0 ? 0
                               : lead < 0xE0 ? 2
                               : lead < 0xF0 ? 3
                               : lead < 0xF5 ? 4
                                             : 0;
    if (length == 0 || utf8.size() < length)
        return {};
    // The shift leaves the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    std::uint32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return {};
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // Indexed by length, the lowest code that needs that many bytes: C0 AF decodes to 0x2F, below
    // 0x80, and is refused. The upper limit matters because lead F4 can reach 0x13FFFF.
    constexpr std::uint32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < shortest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return {};
    return {static_cast<char32_t>(code), length};
}

} // namespace

std::optional<char32_t> singleCharacter(std::string_view utf8) {
    const Decoded first = firstCharacter(utf8);
    if (first.length == 0 || first.length != utf8.size())
        return std::nullopt;
    return first.character;
}

// Writes one to four bytes without a terminator and returns the end, so the caller provides the
// room.
char* putUtf8(char* out, char32_t c) {
    const auto code = static_cast<std::uint32_t>(c);
    if (code < 0x80) {
        *out++ = static_cast<char>(code);
    } else if (code < 0x800) {
        *out++ = static_cast<char>(0xC0 | (code >> 6));
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (code >> 12));
        *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (code >> 18));
        *out++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

std::string validUtf8(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = firstCharacter(text.substr(i)).length;
        if (length != 0) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            // Skipping just one byte keeps what follows a broken lead: C3 41 becomes U+FFFD and
            // "A".
            out += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return out;
}

std::string visibleControls(std::string_view utf8) {
    constexpr char32_t pictures = 0x2400;
    constexpr char32_t deletePicture = 0x2421;
    constexpr char32_t replacement = 0xFFFD;
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const Decoded next = firstCharacter(utf8.substr(i));
        const std::size_t length = next.length == 0 ? 1 : next.length;
        const char32_t c = next.character;
        char picture[4];
        // A failed decode also has character 0, so without the length test an invalid byte would
        // show as the picture of NUL; instead it is copied unchanged.
        if (next.length != 0 && (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F))) {
            const char32_t shown = c < 0x20    ? pictures + c
                                   : c == 0x7F ? deletePicture
                                               : replacement;
            out.append(picture, putUtf8(picture, shown));
        } else {
            out.append(utf8.substr(i, length));
        }
        i += length;
    }
    return out;
}

} // namespace morvane
