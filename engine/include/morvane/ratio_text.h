// SPDX-License-Identifier: MIT
#pragma once

#include "morvane/extended.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace morvane {

// The numbers of the ratio format "0.0000000000000000000" and of the
// extended value it prints:
// the format's decimals, one per "0" after its point;
inline constexpr int ratioDecimals = 19;
// the significant digits an extended value shows, what its 64-bit
// significand holds in decimal;
inline constexpr int ratioSignificantDigits = 18;
// 10^exponentFormPower and above have more integer digits than significant
// ones, and print in the exponent form instead of the format;
inline constexpr int exponentFormPower = 18;
// the exponent form's significant digits, the general format's precision.
inline constexpr int exponentFormDigits = 15;

// Ratio text for the format "0.0000000000000000000": at most
// ratioSignificantDigits digits, ratioDecimals decimals, or the exponent form
// from 10^exponentFormPower up.
// value is a quotient of two terms (divideTerms), zero or of magnitude 2^-63
// to 2^63; decimalSeparator is one Unicode character (see decimal_separator.h).
std::string FormatFloat(const Extended& value, char32_t decimalSeparator = U'.');
// The same text written at out, which has room for ratioTextCapacity bytes
// ("-", the integer digits, a 4-byte separator, the decimals, and scratch);
// returns its end.
inline constexpr std::size_t ratioTextCapacity = 48;
char* formatFloatTo(char* out, const Extended& value, char32_t decimalSeparator);
// formatFloatTo(out, *divideTerms(dividend, divisor).value, decimalSeparator)
// in one step, for a nonzero divisor: the text of a run's row.
char* ratioTextTo(char* out, std::int64_t dividend, std::int64_t divisor,
                  char32_t decimalSeparator);

} // namespace morvane
