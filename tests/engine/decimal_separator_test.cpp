// SPDX-License-Identifier: MIT
#include "morvane/decimal_separator.h"
#include "morvane/utf8.h"
#include "row_name.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

using morvane::singleCharacter;

namespace {

// A text and the one character it should decode to; nullopt marks a text that is empty, longer
// than one character or not valid UTF-8.
struct CharacterCase {
    const char* name;
    // Ends at its first zero byte, so U+0000 cannot be a case here. The separator table below
    // covers it, as its cases start from the code point.
    const char* text;
    std::optional<char32_t> character;
};

class SingleCharacter : public testing::TestWithParam<CharacterCase> {};

TEST_P(SingleCharacter, OneScalarValueOrNothing) {
    EXPECT_EQ(singleCharacter(GetParam().text), GetParam().character) << GetParam().text;
}

// The writer undoes the reader: each character comes back as its text.
TEST_P(SingleCharacter, WrittenAsItsText) {
    // A refused text has no character to write back, so its case passes here without checking
    // anything.
    const std::optional<char32_t> character = GetParam().character;
    if (!character)
        return;
    // UTF-8 needs at most four bytes for a character. The length is taken from the returned end
    // pointer, so the test does not rely on putUtf8 writing a terminator.
    char text[8] = {};
    const char* const end = morvane::putUtf8(text, *character);
    EXPECT_EQ(std::string(text, static_cast<std::size_t>(end - text)), GetParam().text);
}

// The accepted rows sit on the edges of each encoded length. The refused ones would decode to
// something if the bits were merely joined: C0 AC and E0 80 AC both give 0x2C, the comma, in too
// many bytes; ED A0 80 and ED BF BF give the surrogates D800 and DFFF; F4 90 80 80 gives 0x110000,
// one past the last code point.
constexpr CharacterCase characterCases[] = {
    {"Comma", ",", U','},
    {"LastOneByte", "\x7F", U'\x7F'},
    {"FirstTwoBytes", "\u0080", U'\u0080'},
    {"LastTwoBytes", "\u07FF", U'\u07FF'},
    {"FirstThreeBytes", "\u0800", U'\u0800'},
    {"LastThreeBytes", "\uFFFF", U'\uFFFF'},
    {"ArabicDecimalSeparator", "\u066B", U'\u066B'},
    {"ThaiBaht", "\u0E3F", U'\u0E3F'}, // three bytes, below U+1000
    {"DecimalSeparatorKey", "\u2396", U'\u2396'},
    {"BeyondTheBasicPlane", "\U0001F600", U'\U0001F600'},
    {"LastCodePoint", "\U0010FFFF", U'\U0010FFFF'},
    {"Empty", "", std::nullopt},
    {"TwoLetters", "ab", std::nullopt},
    {"TwoCommas", ",,", std::nullopt},
    {"CutShort", "\xC3", std::nullopt},
    {"OverlongTwoBytes", "\xC0\xAC", std::nullopt},
    {"OverlongThreeBytes", "\xE0\x80\xAC", std::nullopt},
    {"Surrogate", "\xED\xA0\x80", std::nullopt},
    {"LastSurrogate", "\xED\xBF\xBF", std::nullopt},
    {"TwoLeadBytes", "\xC3\xC3", std::nullopt},
    {"PastU10FFFF", "\xF4\x90\x80\x80", std::nullopt},
    {"LoneContinuationByte", "\x80", std::nullopt},
};

// Both tests of the fixture run for every row, so a new row checks the reader and, if it holds a
// character, the writer too.
INSTANTIATE_TEST_SUITE_P(Utf8, SingleCharacter, testing::ValuesIn(characterCases), rowName);

// The separator rules, one row per kind of character, the same on every
// system (the Windows build runs them too). Around each refused run its
// neighbours show where the run ends.
struct SeparatorCase {
    // Becomes part of the test's name through rowName, so it must be unique within its table.
    const char* name;
    // Kept as a code point and encoded by the test, which lets the table hold U+0000 and
    // noncharacters without spelling out bytes.
    char32_t character;
    bool accepted;
};
// These two names fill the last column of the table, so that a row reads as its verdict and not as
// a bare true or false.
constexpr bool accepted = true;
constexpr bool refused = false;

class SeparatorCharacter : public testing::TestWithParam<SeparatorCase> {};

// Goes through putUtf8 first because separatorCharacter takes text; a wrong encoding would
// therefore show up here as well as in the tests above.
TEST_P(SeparatorCharacter, AcceptedOrRefused) {
    // Four bytes hold the longest UTF-8 form exactly, with no room for a terminator, so the text
    // may only be read by its length.
    char text[4] = {};
    const char* const end = morvane::putUtf8(text, GetParam().character);
    // The explicit length also makes U+0000 a text of one byte. Built from a plain C string it
    // would be empty, and the case would no longer test the character.
    const std::optional<char32_t> separator =
        morvane::separatorCharacter(std::string_view(text, static_cast<std::size_t>(end - text)));
    EXPECT_EQ(separator.has_value(), GetParam().accepted);
    // The check above is not fatal, so an accepted case that came back empty still gets here;
    // reading the value without this test would be undefined.
    if (separator) {
        EXPECT_EQ(*separator, GetParam().character);
    }
}

// Rows in pairs pin down the edges of a run: U+002F and U+003A are accepted on either side of the
// refused digits 0 to 9, and U+10FFFD is accepted while U+10FFFF is refused. The rows named for
// Unicode 15 need character data of at least that version: with older data U+1FAE8 would count as
// unassigned and be refused.
constexpr SeparatorCase separatorCases[] = {
    // Punctuation, letters, symbols and spacing marks of any plane.
    {"FullStop", U'.', accepted},
    {"Comma", U',', accepted},
    {"SolidusBeforeZero", U'/', accepted},
    {"ColonAfterNine", U':', accepted},
    {"ArabicDecimalSeparator", U'\u066B', accepted},
    {"ArabicPercentAfterItsDigits", U'\u066A', accepted},
    {"HebrewGeresh", U'\u05F3', accepted},
    {"HebrewAlef", U'\u05D0', accepted},
    {"ThaiBaht", U'\u0E3F', accepted},
    {"SuperscriptTwo", U'\u00B2', accepted}, // a number, not a decimal digit
    {"RomanNumeralTwelve", U'\u216B', accepted},
    {"DevanagariVisarga", U'\u0903', accepted}, // a mark that takes room
    {"PrivateUse", U'\uE000', accepted},
    {"LastPrivateUse", U'\U0010FFFD', accepted},
    {"Emoji", U'\U0001F600', accepted},
    {"ShakingFaceOfUnicode15", U'\U0001FAE8', accepted},
    {"CjkExtensionHOfUnicode15", U'\U00031350', accepted},
    // What reads as part of a number.
    {"Plus", U'+', refused},
    {"HyphenMinus", U'-', refused},
    {"Zero", U'0', refused},
    {"Nine", U'9', refused},
    {"ArabicIndicThree", U'\u0663', refused},
    {"DevanagariZero", U'\u0966', refused},
    {"FullwidthNine", U'\uFF19', refused},
    {"MathematicalMonospaceNine", U'\U0001D7FF', refused},
    {"SegmentedNine", U'\U0001FBF9', refused},
    {"KawiZeroOfUnicode15", U'\U00011F50', refused},
    {"NagMundariNineOfUnicode15", U'\U0001E4F9', refused},
    // Marks with no room of their own.
    {"CombiningAcute", U'\u0301', refused},
    {"HebrewHiriq", U'\u05B4', refused},
    {"EnclosingCircle", U'\u20DD', refused},
    {"VariationSelector16", U'\uFE0F', refused},
    // Controls and format characters, those with a width included.
    {"Nul", U'\0', refused},
    {"Tab", U'\t', refused},
    {"Delete", U'\x7F', refused},
    {"NextLine", U'\u0085', refused},
    {"SoftHyphen", U'\u00AD', refused},
    {"ArabicNumberSign", U'\u0600', refused},
    {"ZeroWidthJoiner", U'\u200D', refused},
    {"LeftToRightMark", U'\u200E', refused},
    {"ByteOrderMark", U'\uFEFF', refused},
    {"LanguageTag", U'\U000E0001', refused},
    {"HieroglyphFormatOfUnicode15", U'\U0001343F', refused},
    // Blanks, and what breaks a line.
    {"Space", U' ', refused},
    {"NoBreakSpace", U'\u00A0', refused},
    {"OghamSpaceMark", U'\u1680', refused},
    {"EnQuad", U'\u2000', refused},
    {"HairSpace", U'\u200A', refused},
    {"NarrowNoBreakSpace", U'\u202F', refused},
    {"IdeographicSpace", U'\u3000', refused},
    {"LineSeparator", U'\u2028', refused},
    {"ParagraphSeparator", U'\u2029', refused},
    {"BraillePatternBlank", U'\u2800', refused},
    {"HangulChoseongFiller", U'\u115F', refused},
    {"HangulFiller", U'\u3164', refused},
    {"HalfwidthHangulFiller", U'\uFFA0', refused},
    // Hangul vowels and final consonants, which join the syllable before.
    {"HangulJungseongFiller", U'\u1160', refused},
    {"HangulJungseongA", U'\u1161', refused},
    {"HangulJongseongKiyeok", U'\u11A8', refused},
    {"HangulJungseongOYeo", U'\uD7B0', refused},
    {"HangulLastJongseong", U'\uD7FB', refused},
    {"HangulSyllableGa", U'\uAC00', accepted},
    // Code points Unicode does not assign.
    {"Unassigned0378", U'\u0378', refused},
    {"UnassignedBeforeSurrogates", U'\uD7FC', refused},
    {"NoncharacterFDD0", U'\uFDD0', refused},
    {"NoncharacterFFFF", U'\uFFFF', refused},
    {"LastCodePoint", U'\U0010FFFF', refused},
};

INSTANTIATE_TEST_SUITE_P(Characters, SeparatorCharacter, testing::ValuesIn(separatorCases),
                         rowName);

} // namespace
