// SPDX-License-Identifier: MIT
#include "morvane/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>

namespace morvane {

namespace {

// Parses 32-bit integers from text, divides two 64-bit terms in floating point with a 64-bit
// significand, and writes the quotient as decimal text. A nonzero Extended is significand *
// 2^exponent with the top significand bit set; multiplication, division and the decimal estimate
// all rely on that normalization. Formatting runs from formatFloatTo through decimalForm to
// scaledDecimal, which scales the value to an 18-digit integer, and the digits are then cut,
// rounded and laid out around the separator. The only shared state is a table of powers of ten,
// built on first use and constant afterwards.
__extension__ using u128 = unsigned __int128;

// What lies below the last kept bit, relative to half of that bit.
enum class Dropped { Zero, BelowHalf, Half, AboveHalf };

// Rounds mantissa * 2^exponent (plus the dropped part) to a 64-bit
// significand, ties to even.
Extended roundToExtended(bool negative, u128 mantissa, int exponent, Dropped dropped) {
    // Zero has no leading bit to normalize on, and the final shift would be by 64, which is
    // undefined.
    if (mantissa == 0)
        return Extended{negative, 0, 0};
    const int width =
        128 - (mantissa >> 64 ? std::countl_zero(static_cast<std::uint64_t>(mantissa >> 64))
                              : 64 + std::countl_zero(static_cast<std::uint64_t>(mantissa)));
    if (width > 64) {
        const int shift = width - 64;
        const u128 lowMask = (u128{1} << shift) - 1;
        const u128 low = mantissa & lowMask;
        const u128 half = u128{1} << (shift - 1);
        // The bits shifted out here outweigh whatever was dropped earlier, so the earlier part
        // only matters in a near tie: exactly half plus a nonzero remainder is above half.
        if (low > half || (low == half && dropped != Dropped::Zero))
            dropped = Dropped::AboveHalf;
        else if (low == half)
            dropped = Dropped::Half;
        else if (low != 0 || dropped != Dropped::Zero)
            dropped = Dropped::BelowHalf;
        mantissa >>= shift;
        exponent += shift;
    }
    auto significand = static_cast<std::uint64_t>(mantissa);
    const bool roundUp =
        dropped == Dropped::AboveHalf || (dropped == Dropped::Half && (significand & 1) != 0);
    if (roundUp) {
        ++significand;
        if (significand == 0) { // carried out of 64 bits: 2^64
            significand = std::uint64_t{1} << 63;
            ++exponent;
        }
    }
    // Narrow mantissas move up until bit 63 is set, and the exponent falls by as much: 10 becomes
    // 10 * 2^60 with exponent -60.
    const int lead = std::countl_zero(significand);
    return Extended{negative, significand << lead, exponent - lead};
}

// Rounds a 64-bit significand up by what was dropped below it, ties to even.
Extended roundSignificand(bool negative, std::uint64_t significand, int exponent, Dropped dropped) {
    const bool roundUp =
        dropped == Dropped::AboveHalf || (dropped == Dropped::Half && (significand & 1) != 0);
    // The increment runs only when rounding up. The significand must come in normalized, because
    // nothing here shifts it into place.
    if (roundUp && ++significand == 0) { // carried out of 64 bits: 2^64
        significand = std::uint64_t{1} << 63;
        ++exponent;
    }
    return Extended{negative, significand, exponent};
}

// The dropped bits `low`, left-aligned in 64 bits, against half of the last kept bit.
Dropped droppedOf(std::uint64_t low) {
    constexpr std::uint64_t half = std::uint64_t{1} << 63;
    return low == 0 ? Dropped::Zero
                    : (low < half ? Dropped::BelowHalf
                                  : (low == half ? Dropped::Half : Dropped::AboveHalf));
}

// (high * 2^64 + low) / divisor for high < divisor, so that the quotient fits
// in 64 bits: one hardware division where there is one.
std::uint64_t divideNarrow(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                           std::uint64_t& remainder) {
#if defined(__x86_64__)
    std::uint64_t quotient;
    // divq takes its 128-bit dividend in rdx:rax and raises a divide error if the quotient needs
    // more than 64 bits, so high < divisor is a hard precondition.
    __asm__("divq %[divisor]"
            : "=a"(quotient), "=d"(remainder)
            : [divisor] "r"(divisor), "a"(low), "d"(high));
    return quotient;
#else
    const u128 numerator = (u128{high} << 64) | low;
    remainder = static_cast<std::uint64_t>(numerator % divisor);
    return static_cast<std::uint64_t>(numerator / divisor);
#endif
}

// a / b for normalized significands. Shifting the dividend by 63 or 64 bits
// makes the quotient exactly 64 bits wide.
Extended divideSignificands(bool negative, std::uint64_t a, int aExponent, std::uint64_t b,
                            int bExponent) {
    // With both top bits set, a / b lies between 1/2 and 2. For a >= b the high word is a >> 1,
    // below 2^63 and so below b; otherwise it is a itself, again below b. For 1 / 3, a is 2^63 and
    // b is 3 * 2^62, so the dividend is shifted by 64 and the quotient is 0xAAAAAAAAAAAAAAAA; the
    // remainder is above half, which rounds it up to end in AB, with exponent -63 + 62 - 64 = -65.
    const bool wide = a >= b;
    std::uint64_t remainder = 0;
    const std::uint64_t quotient =
        wide ? divideNarrow(a >> 1, a << 63, b, remainder) : divideNarrow(a, 0, b, remainder);
    // The remainder against half the divisor, without overflowing 2 * remainder.
    const Dropped dropped =
        remainder == 0 ? Dropped::Zero
                       : (remainder < b - remainder
                              ? Dropped::BelowHalf
                              : (remainder == b - remainder ? Dropped::Half : Dropped::AboveHalf));
    return roundSignificand(negative, quotient, aExponent - bExponent - (wide ? 63 : 64), dropped);
}

// The product of two normalized significands is 127 or 128 bits wide.
Extended multiply(const Extended& a, const Extended& b) {
    const u128 product = u128{a.significand} * b.significand;
    auto high = static_cast<std::uint64_t>(product >> 64);
    auto low = static_cast<std::uint64_t>(product);
    // Keeping only the high word divides the product by 2^64, which the exponent makes up for.
    int exponent = a.exponent + b.exponent + 64;
    // A 127-bit product leaves bit 63 of the high word clear. One shift restores it, pulling in
    // the top bit of low and keeping low left-aligned as droppedOf expects. For 1 * 1 the high
    // word goes from 2^62 to 2^63 and the exponent ends at -63.
    if ((high >> 63) == 0) {
        high = (high << 1) | (low >> 63);
        low <<= 1;
        --exponent;
    }
    return roundSignificand(a.negative != b.negative, high, exponent, droppedOf(low));
}

// b must be nonzero, since its significand is the hardware divisor. divideTerms turns a zero
// divisor away beforehand, and the powers of ten are never zero.
Extended divide(const Extended& a, const Extended& b) {
    return divideSignificands(a.negative != b.negative, a.significand, a.exponent, b.significand,
                              b.exponent);
}

// Round to an integer, ties to even. The values met here lie below 2^64.
std::uint64_t roundToInteger(const Extended& v) {
    if (v.isZero() || v.exponent >= 0)
        return v.significand << (v.exponent >= 0 ? v.exponent : 0);
    const int shift = -v.exponent;
    // Beyond 64 the value is below one half. At exactly 64 it lies from 1/2 up to 1 and can still
    // round to 1, which is why the shifts below are done in 128 bits.
    if (shift > 64)
        return 0;
    const u128 mantissa = v.significand;
    const u128 integer = mantissa >> shift;
    const u128 fraction = mantissa & ((u128{1} << shift) - 1);
    const u128 half = u128{1} << (shift - 1);
    // A tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const bool roundUp = fraction > half || (fraction == half && (integer & 1) != 0);
    return static_cast<std::uint64_t>(integer + (roundUp ? 1 : 0));
}

// Exact for every 64-bit magnitude, as it only shifts: 1 becomes 2^63 with exponent -63.
Extended fromUnsigned(bool negative, std::uint64_t magnitude) {
    if (magnitude == 0)
        return Extended{negative, 0, 0};
    const int lead = std::countl_zero(magnitude);
    return Extended{negative, magnitude << lead, -lead};
}

// 10^n rounded to a 64-bit significand; exact up to 10^27.
Extended powerOfTen(int n) {
    // 10^32 takes 107 bits, so the largest power in the table is formed exactly before its single
    // rounding.
    u128 power = 1;
    for (int i = 0; i < n; ++i)
        power *= 10;
    return roundToExtended(false, power, 0, Dropped::Zero);
}

const std::array<Extended, 33>& powersOfTen() {
    // A function-local static is initialized once, even when several threads make the first call
    // together.
    static const std::array<Extended, 33> table = [] {
        std::array<Extended, 33> powers;
        for (int n = 0; n <= 32; ++n)
            powers[static_cast<std::size_t>(n)] = powerOfTen(n);
        return powers;
    }();
    return table;
}

// s * 10^k, or s / 10^-k, in the factors 10^(k mod 32) and 10^32, rounding
// after each step. A ratio of terms needs k from -1 to 36.
Extended scaleByPowerOfTen(Extended s, int k) {
    const bool shrink = k < 0;
    const int magnitude = shrink ? -k : k;
    const auto& powers = powersOfTen();
    // The small factor goes first. Every step rounds, so another order could change the last
    // digit. For k = 36 the steps are 10^4 and then 10^32; for k = 18 there is a single step.
    const int factors[] = {magnitude % 32, magnitude / 32 > 0 ? 32 : 0};
    for (int times = magnitude / 32, i = 0; i < 2; ++i) {
        const int exponent = factors[i];
        if (exponent == 0)
            continue;
        for (int repeat = 0; repeat < (i == 0 ? 1 : times); ++repeat) {
            const Extended& factor = powers[static_cast<std::size_t>(exponent)];
            s = shrink ? divide(s, factor) : multiply(s, factor);
        }
    }
    return s;
}

constexpr std::uint64_t tenTo18 = 1'000'000'000'000'000'000ULL;

} // namespace

// Estimates the decimal exponent N from the binary one, scales by 10^(18 - N), rounds to an
// integer and corrects N if it was one short. The sign is left out; decimalForm takes it from the
// value.
ScaledDecimal scaledDecimal(const Extended& v) {
    if (v.isZero())
        return {};
    // Bit 63 of the significand is set, so the value lies from 2^binaryExponent up to twice that.
    const int binaryExponent = v.exponent + 63;
    // 19728/65536 is just below log10(2): N is the decimal exponent or one less.
    const long scaled = static_cast<long>(binaryExponent) * 19728;
    // Integer division truncates towards zero, so negative values are biased to get a floor. For
    // 0.5 the binary exponent is -1, the floor is -1 and N is 0.
    int n = static_cast<int>(scaled >= 0 ? scaled / 65536 : -((-scaled + 65535) / 65536)) + 1;

    Extended s = scaleByPowerOfTen(Extended{false, v.significand, v.exponent}, 18 - n);
    std::uint64_t integer = roundToInteger(s);
    // Nineteen digits mean that N was one short. For 1000 the estimate is 3 and the scaled integer
    // 10^18; dividing by ten gives 10^17 with N = 4. The rounded integer is divided, not s, so
    // these digits are rounded twice.
    if (integer >= tenTo18) {
        s = divide(fromUnsigned(false, integer), powersOfTen()[1]);
        ++n;
        integer = roundToInteger(s);
        if (integer >= tenTo18) { // rounded up to 10^18 itself
            integer /= 10;
            ++n;
        }
    }
    return ScaledDecimal{n, integer};
}

namespace {

// Reads as 0.digits * 10^exponent: 0.05 has the single digit 5 and exponent -1. The defaults stand
// for an unsigned zero.
struct DecimalForm {
    int exponent = 0; // N: digits before the decimal point
    bool negative = false;
    int length = 0; // at most 18, no trailing zeros, 0 for zero
    char digits[18]{};
};

// Two independent halves of nine digits, two digits a step: the digit
// string is written for every row, so its dependency chain is kept short.
void writeEighteenDigits(char* out, std::uint64_t value) {
    static constexpr char pairs[] = "00010203040506070809101112131415161718192021222324"
                                    "25262728293031323334353637383940414243444546474849"
                                    "50515253545556575859606162636465666768697071727374"
                                    "75767778798081828384858687888990919293949596979899";
    // value must be below 10^18, so that each half has at most nine digits and fits in 32 bits.
    auto high = static_cast<std::uint32_t>(value / 1'000'000'000);
    auto low = static_cast<std::uint32_t>(value % 1'000'000'000);
    // Pairs fill places 1 to 8 of each half from the right; the ninth, leading digit is what
    // remains for the two writes after the loop.
    for (int i = 7; i > 0; i -= 2) {
        const std::uint32_t highPair = high % 100, lowPair = low % 100;
        high /= 100;
        low /= 100;
        out[i] = pairs[2 * highPair];
        out[i + 1] = pairs[2 * highPair + 1];
        out[9 + i] = pairs[2 * lowPair];
        out[9 + i + 1] = pairs[2 * lowPair + 1];
    }
    out[0] = static_cast<char>('0' + high);
    out[9] = static_cast<char>('0' + low);
}

// Built in place, without allocating: a ratio text is made for every row.
DecimalForm decimalForm(const Extended& v, bool exponentForm) {
    DecimalForm form;
    if (v.isZero())
        return form;
    const ScaledDecimal scaled = scaledDecimal(v);
    int n = scaled.exponent;
    char* digits = form.digits;
    writeEighteenDigits(digits, scaled.digits);

    // Fixed point keeps what fits in nineteen decimals; the exponent form 15.
    const int p = exponentForm ? 15 : std::min(n + 19, 18);
    // Below N = -19 even the first digit lies past the last decimal, so the result is a plain
    // zero. At N = -19 no digit is kept, but the first one can still round up to 10^-19.
    if (p < 0)
        return form;
    int length = p;
    // Rounds half up on the first dropped digit alone, unlike the ties-to-even steps before it.
    // With p = 18 nothing is dropped, and digits[p] would lie outside the array.
    if (p < 18 && digits[p] >= '5') {
        int i = p - 1;
        for (; i >= 0 && digits[i] == '9'; --i)
            digits[i] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            // All kept digits were nines, or none were kept: the carry becomes a leading 1 one
            // place higher.
            digits[0] = '1';
            length = 1;
            ++n;
        }
    }
    while (length > 0 && digits[length - 1] == '0')
        --length;
    if (length == 0)
        return form;
    // The fields are set only now, so a negative value that rounds away to nothing is returned as
    // zero and prints without a minus.
    form.exponent = n;
    form.negative = v.negative;
    form.length = length;
    return form;
}

// Writes c (a Unicode scalar value) as UTF-8 at out and returns the end.
char* putUtf8(char* out, char32_t c) {
    const auto code = static_cast<std::uint32_t>(c);
    // The bounds are where UTF-8 needs another byte. U+066B, for example, takes two: D9 AB.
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

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

// Accepts leading spaces, at most one sign, an optional hex prefix ($, x or 0x) and then digits to
// the very end; trailing spaces or other characters make it fail.
std::optional<std::int32_t> StrToInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    bool hex = false;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' &&
               (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    const std::string_view digits = text.substr(i);
    // Nothing may be left after a sign or prefix alone, so "-" and "$" are rejected like empty
    // text.
    if (digits.empty())
        return std::nullopt;

    std::uint64_t magnitude = 0;
    int significant = 0;
    for (char c : digits) {
        const int digit = hex ? hexDigitValue(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
        if (digit < 0)
            return std::nullopt;
        if (magnitude == 0 && digit == 0)
            continue; // leading zeros are free
        // Checked before the multiplication, which keeps magnitude far from overflowing 64 bits
        // however long the text is. A decimal value can still end up slightly too large here; the
        // range check after the loop catches it.
        if (hex ? ++significant > 8 : magnitude > 2'147'483'648ULL)
            return std::nullopt;
        magnitude = magnitude * (hex ? 16 : 10) + static_cast<unsigned>(digit);
    }
    // "$FFFFFFFF" gives -1 and "-$FFFFFFFF" gives 1.
    if (hex) {
        // The 32 bits are two's complement; "-" negates modulo 2^32.
        auto bits = static_cast<std::uint32_t>(magnitude);
        if (negative)
            bits = 0U - bits;
        return static_cast<std::int32_t>(bits);
    }
    // The negative range reaches one further, so -2147483648 passes while 2147483648 does not.
    if (magnitude > (negative ? 2'147'483'648ULL : 2'147'483'647ULL))
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                              : static_cast<std::int64_t>(magnitude));
}

std::string convertErrorMessage(std::string_view text) {
    std::string message = "''";
    message += text;
    message += "'' is not a valid integer value";
    return message;
}

// Writes no terminating null and returns the end of the text. out needs room for termTextCapacity
// characters; the lowest term takes 20.
char* intToStrTo(char* out, std::int64_t term) {
    return std::to_chars(out, out + termTextCapacity, term).ptr;
}

std::string IntToStr(std::int64_t term) {
    char buffer[termTextCapacity];
    return std::string(buffer, intToStrTo(buffer, term));
}

Quotient divideTerms(std::int64_t dividend, std::int64_t divisor) {
    // Without a divisor there is no value, only an error: 0 / 0 is an invalid operation, anything
    // else over zero a division by zero.
    if (divisor == 0)
        return Quotient{std::nullopt,
                        dividend == 0 ? FloatError::InvalidOp : FloatError::ZeroDivide};
    const bool negative = (dividend < 0) != (divisor < 0);
    // Negating in unsigned arithmetic also works for the lowest 64-bit value, whose magnitude 2^63
    // has no signed counterpart.
    const Extended a = fromUnsigned(false, dividend < 0 ? 0 - static_cast<std::uint64_t>(dividend)
                                                        : static_cast<std::uint64_t>(dividend));
    const Extended b = fromUnsigned(false, divisor < 0 ? 0 - static_cast<std::uint64_t>(divisor)
                                                       : static_cast<std::uint64_t>(divisor));
    // A zero dividend is not normalized, so it skips divide. 0 / -5 gives a zero marked negative,
    // which decimalForm turns into an unsigned one.
    if (a.isZero())
        return Quotient{Extended{negative, 0, 0}, FloatError::ZeroDivide};
    return Quotient{divide(Extended{negative, a.significand, a.exponent}, b),
                    FloatError::ZeroDivide};
}

std::string_view floatErrorMessage(FloatError error) {
    return error == FloatError::ZeroDivide ? "Floating point division by zero"
                                           : "Invalid floating point operation";
}

// Writes no terminating null and returns the end of the text. The fixed-point form has exactly
// nineteen decimals; values of 10^18 and above take the exponent form.
char* formatFloatTo(char* out, const Extended& value, char32_t decimalSeparator) {
    DecimalForm form = decimalForm(value, false);
    // The digits are made anew because this form is rounded to 15 digits rather than 18.
    if (form.exponent > 18) {
        // Exponent form: too large for the fixed-point format.
        form = decimalForm(value, true);
        if (form.negative)
            *out++ = '-';
        *out++ = form.digits[0];
        // A single digit goes without a separator: 10^18 is written as 1E18.
        if (form.length > 1) {
            out = putUtf8(out, decimalSeparator);
            out = std::copy(form.digits + 1, form.digits + form.length, out);
        }
        *out++ = 'E';
        // One digit stands before the separator, so the written exponent is N - 1. There is room
        // for three characters.
        return std::to_chars(out, out + 3, form.exponent - 1).ptr;
    }
    if (form.negative)
        *out++ = '-';
    const int n = form.exponent;
    const char* digits = form.digits;
    const int length = form.length;
    if (n >= 1) {
        out = std::copy(digits, digits + std::min(n, length), out);
        // Restores the stripped zeros of the integer part: 1500 has digits 15 and N = 4, so two
        // zeros follow.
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
        // A negative N means zeros between the separator and the first digit: one for 0.05.
        out = std::fill_n(out, -n, '0');
        out = std::copy(digits, digits + length, out);
    }
    // The count cannot go negative, because decimalForm keeps no digit past the nineteenth
    // decimal.
    return std::fill_n(out, 19 - (out - decimals), '0');
}

std::string FormatFloat(const Extended& value, char32_t decimalSeparator) {
    char text[ratioTextCapacity];
    return std::string(text, formatFloatTo(text, value, decimalSeparator));
}

std::string errorReportText(std::string_view message) {
    std::string text(message);
    // Adds a full stop only after a byte above '.' in ASCII, so text ending in '.', '!' or ')'
    // stays as it is, while letters, digits and '?' get one. The unsigned cast makes the bytes of
    // non-ASCII UTF-8 characters count as above too.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > 0x2E)
        text += '.';
    return text;
}

} // namespace morvane
