// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

// A value with a 64-bit significand (the x87 extended format's precision),
// held exactly in integers so that every CPU gives the same bits.
// value = (negative ? -1 : 1) * significand * 2^exponent; significand is zero
// or has its top bit set.
struct Extended {
    bool negative = false;
    std::uint64_t significand = 0;
    int exponent = 0;

    bool isZero() const { return significand == 0; }
    friend bool operator==(const Extended&, const Extended&) = default;
};

enum class FloatError { ZeroDivide, InvalidOp };

struct Quotient {
    std::optional<Extended> value; // empty when the division failed
    FloatError error = FloatError::ZeroDivide;
};

// Start value: leading spaces, an optional sign, decimal or hexadecimal
// ("$", "x", "X", "0x", "0X") digits, in the 32-bit signed range.
// Works on UTF-8 bytes: every accepted character is ASCII.
std::optional<std::int32_t> StrToInt(std::string_view text);
std::string convertErrorMessage(std::string_view text);

// Term text: plain decimal, "-" for negatives. intToStrTo writes it at out,
// which has room for termTextCapacity characters, and returns its end.
inline constexpr std::size_t termTextCapacity = 20;
std::string IntToStr(std::int64_t term);
char* intToStrTo(char* out, std::int64_t term);

// Dividend over divisor, rounded once to a 64-bit significand, ties to even.
Quotient divideTerms(std::int64_t dividend, std::int64_t divisor);
std::string_view floatErrorMessage(FloatError error);

// The 18-digit decimal scaling behind the ratio text: |v| is about
// digits * 10^(exponent - 18), with digits below 10^18 and exponent the
// number of digits before the decimal point. Each step rounds to a 64-bit
// significand, and the integer rounding happens twice, both ties to even.
// Valid for magnitudes from 2^-64 to 2^64, which covers every ratio of terms.
struct ScaledDecimal {
    int exponent = 0;
    std::uint64_t digits = 0;
};
ScaledDecimal scaledDecimal(const Extended& value);

// Ratio text for the format "0.0000000000000000000": at most 18 significant
// digits, nineteen decimals, or the exponent form for 10^18 and above.
// decimalSeparator is one Unicode character (see decimal_separator.h).
std::string FormatFloat(const Extended& value, char32_t decimalSeparator = U'.');
// The same text written at out, which has room for ratioTextCapacity bytes
// ("-", 18 integer digits, a 4-byte separator, 19 decimals); returns its end.
inline constexpr std::size_t ratioTextCapacity = 48;
char* formatFloatTo(char* out, const Extended& value, char32_t decimalSeparator);

// How an error report words a message: a "." is appended unless the last
// character is "." or anything below it.
std::string errorReportText(std::string_view message);

} // namespace morvane
