// SPDX-License-Identifier: MIT
#include "morvane/ratio_text.h"

#include "morvane/utf8.h"

#include "decimal_digits.h"
#include "extended_arithmetic.h"
#include "integers.h"
#include "ratio_scaling.h"
#include "ratio_text_general.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstring>

namespace morvane {

namespace {

// The fixed-point path writes the scaled value's digits (writeEighteenDigits)
// after a "0" and keeps the first N + ratioDecimals of them: the copies and
// the padding below are laid out for these numbers.
static_assert(ratioSignificantDigits == 18 && ratioDecimals == ratioSignificantDigits + 1 &&
              exponentFormPower == ratioSignificantDigits);

struct DecimalForm {
    int exponent = 0; // N: digits before the decimal point
    bool negative = false;
    int length = 0; // at most 18, no trailing zeros, 0 for zero
    char digits[ratioSignificantDigits]{};
};

// Built in place, without allocating: a ratio text is made for every row.
DecimalForm decimalForm(const Extended& v, bool exponentForm) {
    DecimalForm form;
    if (v.isZero())
        return form;
    const ScaledDecimal scaled = scaledDecimal(v);
    int n = scaled.exponent;
    char* digits = form.digits;
    writeEighteenDigits(digits, scaled.digits);

    // Fixed point keeps what fits in its decimals; the exponent form its digits.
    const int p =
        exponentForm ? exponentFormDigits : std::min(n + ratioDecimals, ratioSignificantDigits);
    if (p < 0)
        return form;
    int length = p;
    if (p < ratioSignificantDigits && digits[p] >= '5') {
        int i = p - 1;
        for (; i >= 0 && digits[i] == '9'; --i)
            digits[i] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits[0] = '1';
            length = 1;
            ++n;
        }
    }
    while (length > 0 && digits[length - 1] == '0')
        --length;
    if (length == 0)
        return form;
    form.exponent = n;
    form.negative = v.negative;
    form.length = length;
    return form;
}

char* putSeparator(char* out, char32_t decimalSeparator) {
    if (decimalSeparator < 0x80) {
        *out = static_cast<char>(decimalSeparator);
        return out + 1;
    }
    return putUtf8(out, decimalSeparator);
}

// Below 10^-2 the decimals keep the first N + ratioDecimals of the digits,
// rounded half up on the first one dropped as decimalForm does: they are then
// one number below 10^18, with a zero in front.
char* formatBelowHundredthTo(char* out, bool negative, const ScaledDecimal& scaled,
                             char32_t decimalSeparator) {
    const int cut = -1 - scaled.exponent; // N is -18 at the least: 1 to 17 digits
    assert(cut >= 1 && cut <= 17);
    const auto dropped = static_cast<std::size_t>(cut);
    const std::uint64_t kept = (scaled.digits + 5 * tenToThe[dropped - 1]) / tenToThe[dropped];
    if (negative && kept != 0)
        *out++ = '-';
    *out++ = '0';
    out = putSeparator(out, decimalSeparator);
    *out++ = '0';
    writeEighteenDigits(out, kept);
    return out + ratioSignificantDigits;
}

// The ratio text of value: inline in both callers, so that a quotient made in
// place never goes through memory.
[[gnu::always_inline]] inline char* writeRatioText(char* out, const Extended& value,
                                                   char32_t decimalSeparator) {
    ScaledDecimal scaled; // zero: "0" and nineteen zeros
    if (!value.isZero()) {
        const int estimate = decimalExponentEstimate(value.exponent + 63);
        if (estimate > exponentFormPower) // the exponent form
            return formatAnyTo(out, value, decimalSeparator);
        scaled = estimate >= -1 ? scaledDecimalNear(value, estimate) : scaledDecimal(value);
        if (scaled.exponent > exponentFormPower) [[unlikely]]
            return formatAnyTo(out, value, decimalSeparator);
        if (scaled.exponent < -1)
            return formatBelowHundredthTo(out, value.negative, scaled, decimalSeparator);
        if (value.negative)
            *out++ = '-';
    }
    // From 10^-2 up to 10^18, where nearly every ratio of a run's rows lies, all 18
    // digits fit in nineteen decimals, and the trailing zeros the decimal form
    // drops come back as the padding: "0", the 18 digits, then zeros; the
    // decimals are the ratioDecimals bytes after the first N digits (N = -1 starts on
    // the "0").
    const int n = scaled.exponent;
    char digits[48];
    std::memset(digits, '0', sizeof digits);
    writeEighteenDigits(digits + 1, scaled.digits);
    // Fixed-size copies; what lands beyond the end is overwritten or left as
    // scratch inside the capacity.
    if (n >= 1) {
        std::memcpy(out, digits + 1, 24);
        out += n;
    } else {
        *out++ = '0';
    }
    out = putSeparator(out, decimalSeparator);
    std::memcpy(out, digits + 1 + n, 24);
    return out + ratioDecimals;
}

} // namespace

char* formatAnyTo(char* out, const Extended& value, char32_t decimalSeparator) {
    DecimalForm form = decimalForm(value, false);
    if (form.exponent > exponentFormPower) {
        // Exponent form: too large for the fixed-point format.
        form = decimalForm(value, true);
        if (form.negative)
            *out++ = '-';
        *out++ = form.digits[0];
        if (form.length > 1) {
            out = putUtf8(out, decimalSeparator);
            out = std::copy(form.digits + 1, form.digits + form.length, out);
        }
        *out++ = 'E';
        return std::to_chars(out, out + 3, form.exponent - 1).ptr;
    }
    if (form.negative)
        *out++ = '-';
    const int n = form.exponent;
    const char* digits = form.digits;
    const int length = form.length;
    if (n >= 1) {
        out = std::copy(digits, digits + std::min(n, length), out);
        out = std::fill_n(out, std::max(0, n - length), '0');
    } else {
        *out++ = '0';
    }
    out = putUtf8(out, decimalSeparator);
    char* const decimals = out;
    if (n >= 0) {
        if (length > n)
            out = std::copy(digits + n, digits + length, out);
    } else {
        out = std::fill_n(out, -n, '0');
        out = std::copy(digits, digits + length, out);
    }
    return std::fill_n(out, ratioDecimals - (out - decimals), '0');
}

char* formatFloatTo(char* out, const Extended& value, char32_t decimalSeparator) {
    return writeRatioText(out, value, decimalSeparator);
}

char* ratioTextTo(char* out, std::int64_t dividend, std::int64_t divisor,
                  char32_t decimalSeparator) {
    return writeRatioText(out, quotientOf(dividend, divisor), decimalSeparator);
}

std::string FormatFloat(const Extended& value, char32_t decimalSeparator) {
    char text[ratioTextCapacity];
    return std::string(text, formatFloatTo(text, value, decimalSeparator));
}

} // namespace morvane
