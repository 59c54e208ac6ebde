// SPDX-License-Identifier: MIT
#pragma once

#include "morvane/extended.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace morvane {

// Ratio text for the format "0.0000000000000000000": at most 18 significant
// digits, nineteen decimals, or the exponent form for 10^18 and above.
// value is a quotient of two terms (divideTerms), zero or of magnitude 2^-63
// to 2^63; decimalSeparator is one Unicode character (see decimal_separator.h).
std::string FormatFloat(const Extended& value, char32_t decimalSeparator = U'.');
// The same text written at out, which has room for ratioTextCapacity bytes
// ("-", 18 integer digits, a 4-byte separator, 19 decimals, and scratch);
// returns its end.
inline constexpr std::size_t ratioTextCapacity = 48;
char* formatFloatTo(char* out, const Extended& value, char32_t decimalSeparator);
// formatFloatTo(out, *divideTerms(dividend, divisor).value, decimalSeparator)
// in one step, for a nonzero divisor: the text of a run's row.
char* ratioTextTo(char* out, std::int64_t dividend, std::int64_t divisor,
                  char32_t decimalSeparator);

} // namespace morvane
