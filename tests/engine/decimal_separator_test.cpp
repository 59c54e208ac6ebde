// SPDX-License-Identifier: MIT
#include "morvane/decimal_separator.h"
#include "morvane/utf8.h"
#include "row_name.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using morvane::environmentDecimalSeparator;
using morvane::singleCharacter;

namespace {

struct CharacterCase {
    const char* name;
    const char* text;
    // Empty when the text is anything but exactly one well-formed UTF-8 character.
    std::optional<char32_t> character;
};

class SingleCharacter : public testing::TestWithParam<CharacterCase> {};

TEST_P(SingleCharacter, OneScalarValueOrNothing) {
    EXPECT_EQ(singleCharacter(GetParam().text), GetParam().character) << GetParam().text;
}

// The writer undoes the reader: each character comes back as its text.
TEST_P(SingleCharacter, WrittenAsItsText) {
    const std::optional<char32_t> character = GetParam().character;
    // Rejected texts have no character to write back, so those cases end here and pass.
    if (!character)
        return;
    char text[8] = {};
    const char* const end = morvane::putUtf8(text, *character);
    // The string is built from the returned end pointer, so the check also covers the number of
    // bytes written and needs no terminator.
    EXPECT_EQ(std::string(text, static_cast<std::size_t>(end - text)), GetParam().text);
}

// The accepted cases sit on both sides of each change in encoded length. Several rejected ones
// would decode to a number if only the bit pattern were read: C0 AC and E0 80 AC both give U+002C,
// the comma, in too many bytes; ED A0 80 gives the surrogate U+D800; F4 90 80 80 gives 0x110000,
// one past the last code point. ThaiBaht begins with E0 like the overlong case, so rejecting that
// lead byte outright would fail.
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

// The environment's numeric locale, as printf and `locale decimal_point` see
// it; "." for a locale that is not installed.
struct LocaleCase {
    const char* name;
    char32_t separator;
};

// The tests change the environment of the whole process, so the fixture puts the three locale
// variables back after each case.
class EnvironmentSeparator : public testing::TestWithParam<LocaleCase> {
  protected:
    void SetUp() override {
        // The values are copied into strings at once, since a later setenv or unsetenv may
        // invalidate the pointer from getenv. Unset variables are not recorded.
        for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"})
            if (const char* value = std::getenv(variable))
                saved_.emplace_back(variable, value);
    }
    void TearDown() override {
        // Clearing all three first leaves a variable unset again if it was unset before the test;
        // the loop below restores only recorded ones.
        for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"})
            unsetenv(variable);
        for (const auto& [name, value] : saved_)
            setenv(name.c_str(), value.c_str(), 1);
    }

  private:
    std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_P(EnvironmentSeparator, FromTheCLibrary) {
    // LC_ALL overrides LC_NUMERIC, which overrides LANG. An inherited LC_ALL would therefore hide
    // the value under test.
    unsetenv("LC_ALL");
    setenv("LANG", "C.UTF-8", 1);
    setenv("LC_NUMERIC", GetParam().name, 1);
    EXPECT_EQ(environmentDecimalSeparator(), GetParam().separator) << "LC_NUMERIC";
    // LC_NUMERIC now says "C", so a comma for de_DE can come only from LC_ALL. Both calls run in
    // one process with all the other cases, so the function has to read the environment afresh
    // each time.
    setenv("LC_NUMERIC", "C", 1);
    setenv("LC_ALL", GetParam().name, 1);
    EXPECT_EQ(environmentDecimalSeparator(), GetParam().separator) << "LC_ALL";
}

// The cases that expect a comma or U+066B need their locales installed on the test machine, since
// a missing locale yields "." and fails them.
INSTANTIATE_TEST_SUITE_P(Locales, EnvironmentSeparator,
                         testing::Values(LocaleCase{"C", U'.'}, LocaleCase{"de_DE.UTF-8", U','},
                                         LocaleCase{"de_DE", U','}, // ISO-8859-1
                                         LocaleCase{"es_PE.UTF-8", U','},
                                         LocaleCase{"ar_EG.UTF-8", U'.'},
                                         LocaleCase{"fa_IR.UTF-8", U'.'},
                                         LocaleCase{"ps_AF.UTF-8", U'\u066B'},
                                         LocaleCase{"xx_YY.UTF-8", U'.'}), // not installed
                         // The locale's name, "_" for "." and "-".
                         [](const testing::TestParamInfo<LocaleCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names. "de_DE.UTF-8" becomes "de_DE_UTF_8", still distinct from
                             // "de_DE".
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == '.' || c == '-')
                                     c = '_';
                             return name;
                         });

} // namespace
