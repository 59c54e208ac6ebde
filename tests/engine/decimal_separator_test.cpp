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

struct CharacterCase {
    const char* name;
    const char* text;
    std::optional<char32_t> character;
};

class SingleCharacter : public testing::TestWithParam<CharacterCase> {};

TEST_P(SingleCharacter, OneScalarValueOrNothing) {
    EXPECT_EQ(singleCharacter(GetParam().text), GetParam().character) << GetParam().text;
}

// The writer undoes the reader: each character comes back as its text.
TEST_P(SingleCharacter, WrittenAsItsText) {
    const std::optional<char32_t> character = GetParam().character;
    if (!character)
        return;
    char text[8] = {};
    const char* const end = morvane::putUtf8(text, *character);
    EXPECT_EQ(std::string(text, static_cast<std::size_t>(end - text)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Utf8, SingleCharacter,
    testing::Values(CharacterCase{"Comma", ",", U','},
                    CharacterCase{"LastOneByte", "\x7F", U'\x7F'},
                    CharacterCase{"FirstTwoBytes", "\u0080", U'\u0080'},
                    CharacterCase{"LastTwoBytes", "\u07FF", U'\u07FF'},
                    CharacterCase{"FirstThreeBytes", "\u0800", U'\u0800'},
                    CharacterCase{"LastThreeBytes", "\uFFFF", U'\uFFFF'},
                    CharacterCase{"ArabicDecimalSeparator", "\u066B", U'\u066B'},
                    CharacterCase{"ThaiBaht", "\u0E3F", U'\u0E3F'}, // three bytes, below U+1000
                    CharacterCase{"DecimalSeparatorKey", "\u2396", U'\u2396'},
                    CharacterCase{"BeyondTheBasicPlane", "\U0001F600", U'\U0001F600'},
                    CharacterCase{"LastCodePoint", "\U0010FFFF", U'\U0010FFFF'},
                    CharacterCase{"Empty", "", std::nullopt},
                    CharacterCase{"TwoLetters", "ab", std::nullopt},
                    CharacterCase{"TwoCommas", ",,", std::nullopt},
                    CharacterCase{"CutShort", "\xC3", std::nullopt},
                    CharacterCase{"OverlongTwoBytes", "\xC0\xAC", std::nullopt},
                    CharacterCase{"OverlongThreeBytes", "\xE0\x80\xAC", std::nullopt},
                    CharacterCase{"Surrogate", "\xED\xA0\x80", std::nullopt},
                    CharacterCase{"LastSurrogate", "\xED\xBF\xBF", std::nullopt},
                    CharacterCase{"TwoLeadBytes", "\xC3\xC3", std::nullopt},
                    CharacterCase{"PastU10FFFF", "\xF4\x90\x80\x80", std::nullopt},
                    CharacterCase{"LoneContinuationByte", "\x80", std::nullopt}),
    rowName);

// The separator rules, one row per kind of character, the same on every
// system (the Windows build runs them too). Around each refused run its
// neighbours show where the run ends.
struct SeparatorCase {
    const char* name;
    char32_t character;
    bool accepted;
};

class SeparatorCharacter : public testing::TestWithParam<SeparatorCase> {};

TEST_P(SeparatorCharacter, AcceptedOrRefused) {
    char text[4] = {};
    const char* const end = morvane::putUtf8(text, GetParam().character);
    const std::optional<char32_t> separator =
        morvane::separatorCharacter(std::string_view(text, static_cast<std::size_t>(end - text)));
    EXPECT_EQ(separator.has_value(), GetParam().accepted);
    if (separator) {
        EXPECT_EQ(*separator, GetParam().character);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Characters, SeparatorCharacter,
    testing::Values(
        // Punctuation, letters, symbols and spacing marks of any plane.
        SeparatorCase{"FullStop", U'.', true}, SeparatorCase{"Comma", U',', true},
        SeparatorCase{"SolidusBeforeZero", U'/', true}, SeparatorCase{"ColonAfterNine", U':', true},
        SeparatorCase{"ArabicDecimalSeparator", U'\u066B', true},
        SeparatorCase{"ArabicPercentAfterItsDigits", U'\u066A', true},
        SeparatorCase{"HebrewGeresh", U'\u05F3', true},
        SeparatorCase{"HebrewAlef", U'\u05D0', true}, SeparatorCase{"ThaiBaht", U'\u0E3F', true},
        SeparatorCase{"SuperscriptTwo", U'\u00B2', true}, // a number, not a decimal digit
        SeparatorCase{"RomanNumeralTwelve", U'\u216B', true},
        SeparatorCase{"DevanagariVisarga", U'\u0903', true}, // a mark that takes room
        SeparatorCase{"PrivateUse", U'\uE000', true},
        SeparatorCase{"LastPrivateUse", U'\U0010FFFD', true},
        SeparatorCase{"Emoji", U'\U0001F600', true},
        SeparatorCase{"ShakingFaceOfUnicode15", U'\U0001FAE8', true},
        SeparatorCase{"CjkExtensionHOfUnicode15", U'\U00031350', true},
        // What reads as part of a number.
        SeparatorCase{"Plus", U'+', false}, SeparatorCase{"HyphenMinus", U'-', false},
        SeparatorCase{"Zero", U'0', false}, SeparatorCase{"Nine", U'9', false},
        SeparatorCase{"ArabicIndicThree", U'\u0663', false},
        SeparatorCase{"DevanagariZero", U'\u0966', false},
        SeparatorCase{"FullwidthNine", U'\uFF19', false},
        SeparatorCase{"MathematicalMonospaceNine", U'\U0001D7FF', false},
        SeparatorCase{"SegmentedNine", U'\U0001FBF9', false},
        SeparatorCase{"KawiZeroOfUnicode15", U'\U00011F50', false},
        SeparatorCase{"NagMundariNineOfUnicode15", U'\U0001E4F9', false},
        // Marks with no room of their own.
        SeparatorCase{"CombiningAcute", U'\u0301', false},
        SeparatorCase{"HebrewHiriq", U'\u05B4', false},
        SeparatorCase{"EnclosingCircle", U'\u20DD', false},
        SeparatorCase{"VariationSelector16", U'\uFE0F', false},
        // Controls and format characters, those with a width included.
        SeparatorCase{"Nul", U'\0', false}, SeparatorCase{"Tab", U'\t', false},
        SeparatorCase{"Delete", U'\x7F', false}, SeparatorCase{"NextLine", U'\u0085', false},
        SeparatorCase{"SoftHyphen", U'\u00AD', false},
        SeparatorCase{"ArabicNumberSign", U'\u0600', false},
        SeparatorCase{"ZeroWidthJoiner", U'\u200D', false},
        SeparatorCase{"LeftToRightMark", U'\u200E', false},
        SeparatorCase{"ByteOrderMark", U'\uFEFF', false},
        SeparatorCase{"LanguageTag", U'\U000E0001', false},
        SeparatorCase{"HieroglyphFormatOfUnicode15", U'\U0001343F', false},
        // Blanks, and what breaks a line.
        SeparatorCase{"Space", U' ', false}, SeparatorCase{"NoBreakSpace", U'\u00A0', false},
        SeparatorCase{"OghamSpaceMark", U'\u1680', false},
        SeparatorCase{"EnQuad", U'\u2000', false}, SeparatorCase{"HairSpace", U'\u200A', false},
        SeparatorCase{"NarrowNoBreakSpace", U'\u202F', false},
        SeparatorCase{"IdeographicSpace", U'\u3000', false},
        SeparatorCase{"LineSeparator", U'\u2028', false},
        SeparatorCase{"ParagraphSeparator", U'\u2029', false},
        SeparatorCase{"BraillePatternBlank", U'\u2800', false},
        SeparatorCase{"HangulChoseongFiller", U'\u115F', false},
        SeparatorCase{"HangulFiller", U'\u3164', false},
        SeparatorCase{"HalfwidthHangulFiller", U'\uFFA0', false},
        // Hangul vowels and final consonants, which join the syllable before.
        SeparatorCase{"HangulJungseongFiller", U'\u1160', false},
        SeparatorCase{"HangulJungseongA", U'\u1161', false},
        SeparatorCase{"HangulJongseongKiyeok", U'\u11A8', false},
        SeparatorCase{"HangulJungseongOYeo", U'\uD7B0', false},
        SeparatorCase{"HangulLastJongseong", U'\uD7FB', false},
        SeparatorCase{"HangulSyllableGa", U'\uAC00', true},
        // Code points Unicode does not assign.
        SeparatorCase{"Unassigned0378", U'\u0378', false},
        SeparatorCase{"UnassignedBeforeSurrogates", U'\uD7FC', false},
        SeparatorCase{"NoncharacterFDD0", U'\uFDD0', false},
        SeparatorCase{"NoncharacterFFFF", U'\uFFFF', false},
        SeparatorCase{"LastCodePoint", U'\U0010FFFF', false}),
    rowName);

} // namespace
