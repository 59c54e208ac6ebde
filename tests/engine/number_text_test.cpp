// SPDX-License-Identifier: MIT
#include "morvane/number_text.h"
#include "row_name.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace morvane;

namespace {

// Pins the number conversions to literal texts: quotients of two 64-bit terms, start texts read as
// 32-bit integers, terms written in decimal, and the wording of errors. Quotient rows pass through
// ratioText, which chains divideTerms and FormatFloat, so one expected string covers both the
// rounding and the layout. Start texts are split into accepted and rejected suites, with rows
// drawn from value-parameterised tables. No test depends on another having run first.
constexpr std::int64_t maxTerm = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t minTerm = std::numeric_limits<std::int64_t>::min();

// A failed division comes back as the text "<failed>", so an unexpected failure shows up as an
// ordinary string mismatch and the empty value is never dereferenced.
std::string ratioText(std::int64_t dividend, std::int64_t divisor, char16_t separator = u'.') {
    const Quotient q = divideTerms(dividend, divisor);
    return q.value ? FormatFloat(*q.value, separator) : "<failed>";
}

// The expected text may be a plain C string because the comparison has a std::string on its other
// side, which compares contents and not pointers.
struct RatioCase {
    std::int64_t dividend;
    std::int64_t divisor;
    const char* text;
};

// Uses EXPECT, not ASSERT, so one wrong row does not hide those after it; the streamed operands
// tell which row failed.
void expectRatios(std::initializer_list<RatioCase> cases) {
    for (const RatioCase& c : cases)
        EXPECT_EQ(ratioText(c.dividend, c.divisor), c.text) << c.dividend << " / " << c.divisor;
}

} // namespace

TEST(RatioText, FixedPointLayout) {
    // The fraction has nineteen places, but at most 18 significant digits carry information and
    // zeros fill the rest. For 5/3 that is a 1, sixteen sixes and a 7, then two zeros; 100/7
    // spends two digits before the point, so three zeros follow.
    expectRatios({
        {1, 1, "1.0000000000000000000"},
        {3, 2, "1.5000000000000000000"},
        {5, 3, "1.6666666666666666700"},
        {8, 5, "1.6000000000000000000"},
        {2, 3, "0.6666666666666666670"},
        {100, 7, "14.2857142857142857000"},
        {1, 100, "0.0100000000000000000"},
        {7540113804746346429, 4660046610375530309, "1.6180339887498948500"},
        {4866752642924153522, 2015874949414289041, "2.4142135623730950500"},
    });
}

TEST(RatioText, SignsAndZero) {
    // The sign comes from both operands together: -8 / -5 prints without a minus, and 2 / -3 gets
    // one although its dividend is positive.
    expectRatios({
        {0, 7, "0.0000000000000000000"},
        {0, -7, "0.0000000000000000000"}, // negative zero prints without a minus
        {-5, 3, "-1.6666666666666666700"},
        {2, -3, "-0.6666666666666666670"},
        {-8, -5, "1.6000000000000000000"},
    });
}

// The product lands exactly on a half and goes to the even neighbour, where a
// correctly rounded conversion would go up or down the other way.
TEST(RatioText, TwoStageRoundingToEven) {
    // 93/11 continues as 54... after 8.45454545454545454, so correct rounding would end in 455;
    // the tie keeps the even 4 instead. 7048/1584 goes the other way: 4.44949494949494949 is
    // followed by 49..., yet the odd 9 is raised and the text ends in 495000.
    expectRatios({
        {93, 11, "8.4545454545454545400"},
        {1, 19, "0.0526315789473684210"},
        {7048, 1584, "4.4494949494949495000"},
    });
}

TEST(RatioText, TinyValuesKeepOnlyNineteenDecimals) {
    // Below one, the nineteen places can cut off digits before the 18 significant ones are used
    // up. 2/(3*10^18) is 6.67e-19, so a single 7 remains in the last place, and 1/maxTerm, about
    // 1.08e-19, leaves a single 1.
    expectRatios({
        {1, maxTerm, "0.0000000000000000001"},
        {1, minTerm, "-0.0000000000000000001"},
        {1, 1000000000, "0.0000000010000000000"},
        {2, 3000000000000000000, "0.0000000000000000007"},
        {1, 3000000000000000000, "0.0000000000000000003"},
        {1, 2000000000000000000, "0.0000000000000000005"},
        {1, 4000000000000000000, "0.0000000000000000003"}, // 2.5e-19 rounds half up
        {999999999, 1000000000000000000, "0.0000000009999999990"},
        {2, 3000000000, "0.0000000006666666667"},
        // Sixteen nines and a five: the carry runs out of the first digit.
        {20000000000000, 20000000000000001, "0.0010000000000000000"},
        // From 10^-3 to 10^-2 seventeen of the 18 digits stay: the first ratio
        // of a run from 1000 and -995, and two that round up.
        {5, -995, "-0.0050251256281407035"},
        {2, 300, "0.0066666666666666667"},
        {1, 101, "0.0099009900990099010"},
    });
}

TEST(RatioText, ExponentFormFromTenToTheEighteen) {
    // The switch happens at exactly 10^18: eighteen nines still print in full with nineteen
    // decimals. The exponent form keeps 15 significant digits, rounding 9.223372036854775807 to
    // 9.22337203685478, and drops trailing zeros, so 10^18 is just 1E18.
    expectRatios({
        {maxTerm, 1, "9.22337203685478E18"},
        {1000000000000000000, 1, "1E18"},
        {minTerm, 1, "-9.22337203685478E18"},
        {999999999999999999, 1, "999999999999999999.0000000000000000000"},
        {2000000000000000000, 1, "2E18"},
    });
}

TEST(RatioText, DecimalSeparator) {
    EXPECT_EQ(ratioText(5, 3, u','), "1,6666666666666666700");
    EXPECT_EQ(ratioText(maxTerm, 1, u','), "9,22337203685478E18");
    // With the trailing zeros dropped no fraction is left, so no separator is printed either.
    EXPECT_EQ(ratioText(1000000000000000000, 1, u','), "1E18");
    EXPECT_EQ(ratioText(1, 2, u'\u066B'), "0\u066B5000000000000000000");
    EXPECT_EQ(ratioText(1, 2, u'\u0E3F'), "0\u0E3F5000000000000000000"); // three bytes
}

TEST(RatioText, DivisionByZeroFails) {
    const Quotient overZero = divideTerms(5, 0);
    // ASSERT ends the test here if a value did come back, since the error read next means
    // something only for a failed division.
    ASSERT_FALSE(overZero.value);
    EXPECT_EQ(floatErrorMessage(overZero.error), "Floating point division by zero");
    // Zero over zero is a different error from a nonzero dividend over zero, and the two must keep
    // separate messages.
    const Quotient zeroOverZero = divideTerms(0, 0);
    ASSERT_FALSE(zeroOverZero.value);
    EXPECT_EQ(floatErrorMessage(zeroOverZero.error), "Invalid floating point operation");
}

// The value is 32 bits wide, although the terms computed from start values are 64. GoogleTest
// needs names that are unique within one instantiation; Decimal and Hexadecimal can both have a
// Zero because their prefixes differ.
struct StartTextCase {
    const char* name;
    const char* text;
    std::int32_t value;
};

// Adds nothing to the base class; it gives the decimal and hexadecimal tables one test body to
// share.
class StartTextAccepted : public testing::TestWithParam<StartTextCase> {};

TEST_P(StartTextAccepted, Converts) {
    const auto value = StrToInt(GetParam().text);
    // Stops before the value is read when the text was refused.
    ASSERT_TRUE(value) << '"' << GetParam().text << '"';
    EXPECT_EQ(value.value(), GetParam().value) << '"' << GetParam().text << '"';
}

// The least value is written as -2147483647 - 1 because 2147483648 does not fit an int, so
// negating that literal would not have type int. The row with many zeros shows that the size of
// the number counts, not the length of its text.
INSTANTIATE_TEST_SUITE_P(
    Decimal, StartTextAccepted,
    testing::Values(StartTextCase{"Zero", "0", 0}, StartTextCase{"LeadingZeros", "007", 7},
                    StartTextCase{"LeadingSpaces", "  12", 12}, StartTextCase{"PlusSign", "+5", 5},
                    StartTextCase{"MinusSign", "-5", -5}, StartTextCase{"MinusZero", "-0", 0},
                    StartTextCase{"Largest", "2147483647", 2147483647},
                    StartTextCase{"Least", "-2147483648", -2147483647 - 1},
                    StartTextCase{"LargestAfterManyZeros", "000000000000002147483647", 2147483647}),
    rowName);

// Hexadecimal digits give a 32-bit pattern, which is then read as signed: $FFFFFFFF is -1, and a
// minus before it gives 1. $80000000 is the least value and negating it wraps back to itself, so
// both forms expect the same number.
INSTANTIATE_TEST_SUITE_P(
    Hexadecimal, StartTextAccepted,
    testing::Values(StartTextCase{"Dollar", "$1F", 31}, StartTextCase{"LowerX", "x1f", 31},
                    StartTextCase{"UpperX", "X1F", 31}, StartTextCase{"ZeroLowerX", "0x1F", 31},
                    StartTextCase{"ZeroUpperX", "0X1f", 31},
                    StartTextCase{"NineDigitsLeadingZeros", "$000000001", 1},
                    StartTextCase{"AllOnesIsMinusOne", "$FFFFFFFF", -1},
                    StartTextCase{"NegatedAllOnes", "-$FFFFFFFF", 1},
                    StartTextCase{"Largest", "$7FFFFFFF", 2147483647},
                    StartTextCase{"TopBitIsTheLeast", "$80000000", -2147483647 - 1},
                    StartTextCase{"NegatedTopBit", "-$80000000", -2147483647 - 1},
                    StartTextCase{"MinusSign", "-$10", -16},
                    StartTextCase{"SpaceAndPlusSign", " +0x10", 16},
                    StartTextCase{"Zero", "$0", 0}),
    rowName);

struct RejectedText {
    const char* name;
    const char* text;
};

// Kept apart from the accepted suite because its rows have no value to compare.
class StartTextRejected : public testing::TestWithParam<RejectedText> {};

TEST_P(StartTextRejected, Fails) {
    EXPECT_FALSE(StrToInt(GetParam().text)) << '"' << GetParam().text << '"';
}

// Only plain spaces, and only at the front, are skipped: a tab, a no-break space or a trailing
// blank makes the text invalid. The NoBreakSpace literal is split in two because a \x escape would
// otherwise take the following 5 as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Malformed, StartTextRejected,
    testing::Values(RejectedText{"Empty", ""}, RejectedText{"OnlySpaces", "   "},
                    RejectedText{"OnlyPlus", "+"}, RejectedText{"OnlyMinus", "-"},
                    RejectedText{"OnlyDollar", "$"}, RejectedText{"Only0x", "0x"},
                    RejectedText{"OnlyX", "x"}, RejectedText{"SpaceAfterSign", "- 5"},
                    RejectedText{"LeadingTab", "\t5"}, RejectedText{"TrailingSpace", "12 "},
                    RejectedText{"Exponent", "1e3"}, RejectedText{"DecimalPoint", "1.5"},
                    RejectedText{"ThousandsComma", "1,000"}, RejectedText{"DollarAfterZero", "0$1"},
                    RejectedText{"TrailingLetter", "12a"}, RejectedText{"TwoSigns", "+-5"},
                    RejectedText{"TwoMinusSigns", "--5"}, RejectedText{"SignAfterDollar", "$-5"},
                    RejectedText{"NoBreakSpace", "\xC2\xA0"
                                                 "5"},
                    RejectedText{"ArabicIndicDigit", "\xD9\xA5"}, RejectedText{"TwoXs", "0xx1"},
                    RejectedText{"NotAHexDigit", "$G"}, RejectedText{"TrailingNewline", "5\n"}),
    rowName);

// These are well formed but too large. $100000000 is refused while $000000001 is accepted, so the
// limit lies in the value and not in the number of digits. The longest decimal exceeds 64 bits as
// well, which catches a check made only after a wider accumulator has wrapped.
INSTANTIATE_TEST_SUITE_P(OutOfRange, StartTextRejected,
                         testing::Values(RejectedText{"OneAboveLargest", "2147483648"},
                                         RejectedText{"OneBelowLeast", "-2147483649"},
                                         RejectedText{"ElevenDigits", "99999999999"},
                                         RejectedText{"PastSixtyFourBits",
                                                      "99999999999999999999999"},
                                         RejectedText{"NineHexDigits", "$100000000"},
                                         RejectedText{"NegatedNineHexDigits", "-$100000000"},
                                         RejectedText{"NineHexDigitsAfter0x", "0x123456789"}),
                         rowName);

TEST(StartTextMessage, NamesTheWholeText) {
    // The text stands between doubled apostrophes, two on each side, so an empty text gives four
    // in a row. Blanks are kept as typed.
    EXPECT_EQ(convertErrorMessage("12a"), "''12a'' is not a valid integer value");
    EXPECT_EQ(convertErrorMessage(""), "'''' is not a valid integer value");
    EXPECT_EQ(convertErrorMessage("  12 "), "''  12 '' is not a valid integer value");
}

TEST(TermText, PlainDecimal) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-1), "-1");
    EXPECT_EQ(IntToStr(1234567), "1234567");
    EXPECT_EQ(IntToStr(maxTerm), "9223372036854775807");
    EXPECT_EQ(IntToStr(minTerm), "-9223372036854775808");
}

// Every length: each power of ten and the number just below it, both signs.
TEST(TermText, EveryLength) {
    // Holds the decimal text of power and grows by one zero per round, so the expected string
    // never comes from the function under test.
    std::string digits = "1";
    // The loop has no condition because the exit has to be tested before the multiplication, in
    // the middle of the round.
    for (std::int64_t power = 1;; power *= 10) {
        // One digit shorter than power: for 1000 it is 999.
        const std::string nines(digits.size() - 1, '9');
        EXPECT_EQ(IntToStr(power), digits);
        EXPECT_EQ(IntToStr(-power), "-" + digits);
        // For power 1 the string of nines is empty, while 1 - 1 prints as "0".
        if (power > 1) {
            EXPECT_EQ(IntToStr(power - 1), nines);
        }
        // The next multiplication would overflow a signed integer, which is undefined. maxTerm /
        // 10 is 922337203685477580, so the loop leaves after checking 10^18.
        if (power > maxTerm / 10)
            break;
        digits += '0';
    }
}

TEST(ErrorReportText, ClosingFullStop) {
    // These rows agree with a rule on the last byte alone: bytes above '.' get a full stop, while
    // '.' itself and those below it do not. Hence '/' (0x2F) gets one, but '-' (0x2D) and the
    // space do not.
    EXPECT_EQ(errorReportText("Floating point division by zero"),
              "Floating point division by zero.");
    EXPECT_EQ(errorReportText("Already closed."), "Already closed.");
    EXPECT_EQ(errorReportText("ends in 7"), "ends in 7.");
    EXPECT_EQ(errorReportText("ends in a space "), "ends in a space ");
    EXPECT_EQ(errorReportText("ends in -"), "ends in -");
    EXPECT_EQ(errorReportText("ends in /"), "ends in /.");
    // The last byte here is 0x9D, which is negative where char is signed; it must still count as
    // above '.', so it has to be compared as unsigned.
    EXPECT_EQ(errorReportText("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"),
              "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D.");
    // There is no last byte to look at, and no lone full stop may appear.
    EXPECT_EQ(errorReportText(""), "");
}
