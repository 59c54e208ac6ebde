// SPDX-License-Identifier: MIT
// The small integer helpers that the number texts, the extended arithmetic
// and the limits share.
#pragma once

#include <array>
#include <bit>
#include <compare>
#include <cstdint>

namespace morvane {

// An unsigned 128-bit integer as two 64-bit halves, for compilers that have
// no unsigned __int128 (GCC offers it only on 64-bit targets). It has only
// what the engine uses: the 64 x 64 -> 128-bit product, shifts, comparisons,
// additions, and the one division whose quotient fits in 64 bits. Every
// build compiles it, and the engine's tests compare it with the built-in
// type wherever there is one.
class WideUnsigned {
  public:
    constexpr WideUnsigned() = default;
    // Implicit, as the built-in type converts from a 64-bit value.
    constexpr WideUnsigned(std::uint64_t low) : low_(low) {} // NOLINT(google-explicit-constructor)
    static constexpr WideUnsigned fromHalves(std::uint64_t high, std::uint64_t low) {
        WideUnsigned wide(low);
        wide.high_ = high;
        return wide;
    }
    constexpr std::uint64_t high() const { return high_; }
    constexpr std::uint64_t low() const { return low_; }
    constexpr explicit operator std::uint64_t() const { return low_; }

    // The high half first: the default comparison is then the numeric one.
    friend constexpr bool operator==(const WideUnsigned&, const WideUnsigned&) = default;
    friend constexpr std::strong_ordering operator<=>(const WideUnsigned&,
                                                      const WideUnsigned&) = default;

    // Shifts by 0 to 127 bits, as the built-in type allows; the 64-bit halves
    // each take a shift of 0 to 63 only.
    friend constexpr WideUnsigned operator<<(const WideUnsigned& a, int n) {
        if (n == 0)
            return a;
        if (n >= 64)
            return fromHalves(a.low_ << (n - 64), 0);
        return fromHalves((a.high_ << n) | (a.low_ >> (64 - n)), a.low_ << n);
    }
    friend constexpr WideUnsigned operator>>(const WideUnsigned& a, int n) {
        if (n == 0)
            return a;
        if (n >= 64)
            return WideUnsigned(a.high_ >> (n - 64));
        return fromHalves(a.high_ >> n, (a.low_ >> n) | (a.high_ << (64 - n)));
    }
    friend constexpr WideUnsigned operator|(const WideUnsigned& a, const WideUnsigned& b) {
        return fromHalves(a.high_ | b.high_, a.low_ | b.low_);
    }

    // Modulo 2^128, as the built-in type wraps; a carry or borrow out of the
    // low half shows as a wrapped result below (above) the operand.
    friend constexpr WideUnsigned operator+(const WideUnsigned& a, const WideUnsigned& b) {
        const std::uint64_t low = a.low_ + b.low_;
        return fromHalves(a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low);
    }
    friend constexpr WideUnsigned operator-(const WideUnsigned& a, const WideUnsigned& b) {
        return fromHalves(a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_);
    }

    // a * b of two 64-bit numbers in four 32 x 32-bit products.
    static constexpr WideUnsigned product(std::uint64_t a, std::uint64_t b) {
        constexpr std::uint64_t mask = 0xFFFF'FFFF;
        const std::uint64_t a0 = a & mask, a1 = a >> 32, b0 = b & mask, b1 = b >> 32;
        const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
        // The middle column: three 32-bit parts, so it cannot overflow.
        const std::uint64_t middle = (p00 >> 32) + (p01 & mask) + (p10 & mask);
        return fromHalves(p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32),
                          (middle << 32) | (p00 & mask));
    }
    // a * m modulo 2^128.
    friend constexpr WideUnsigned operator*(const WideUnsigned& a, std::uint64_t m) {
        const WideUnsigned low = product(a.low_, m);
        return fromHalves(low.high_ + a.high_ * m, low.low_);
    }
    constexpr WideUnsigned& operator*=(std::uint64_t m) { return *this = *this * m; }

    // (high * 2^64 + low) / divisor for high < divisor, so that the quotient
    // fits in 64 bits: Knuth's long division in base 2^32, two quotient
    // digits. The divisor is shifted until its top bit is set; then each
    // digit guessed from the top two digits of the dividend and the top one
    // of the divisor is at most two too large, and the loops take it down.
    static constexpr std::uint64_t divide(std::uint64_t high, std::uint64_t low,
                                          std::uint64_t divisor, std::uint64_t& remainder) {
        constexpr std::uint64_t base = std::uint64_t{1} << 32;
        const int s = std::countl_zero(divisor);
        const std::uint64_t v = divisor << s;
        const std::uint64_t v1 = v >> 32, v0 = v & (base - 1);
        const std::uint64_t u32 = (high << s) | (s == 0 ? 0 : low >> (64 - s));
        const std::uint64_t u10 = low << s;
        const std::uint64_t u1 = u10 >> 32, u0 = u10 & (base - 1);
        // One quotient digit of u / v, for the two digits u above the next
        // digit `next` of the dividend; u and the remainder lie below v.
        const auto digit = [&](std::uint64_t u, std::uint64_t next) {
            std::uint64_t q = u / v1;
            std::uint64_t rest = u - q * v1;
            while (q >= base || q * v0 > base * rest + next) {
                --q;
                rest += v1;
                if (rest >= base)
                    break;
            }
            return q;
        };
        const std::uint64_t q1 = digit(u32, u1);
        const std::uint64_t u21 = u32 * base + u1 - q1 * v; // below v: wrapping is harmless
        const std::uint64_t q0 = digit(u21, u0);
        remainder = (u21 * base + u0 - q0 * v) >> s;
        return q1 * base + q0;
    }

  private:
    std::uint64_t high_ = 0;
    std::uint64_t low_ = 0;
};

// The engine's 128-bit type: the compiler's where it has one, unless a build
// asks for the two halves (MORVANE_PORTABLE_WIDE, for the tests of that
// path). The functions below give both the same interface.
#if defined(__SIZEOF_INT128__) && !defined(MORVANE_PORTABLE_WIDE)
#define MORVANE_NATIVE_WIDE 1
__extension__ using u128 = unsigned __int128;

constexpr u128 wideProduct(std::uint64_t a, std::uint64_t b) {
    return u128{a} * b;
}
constexpr u128 fromHalves(std::uint64_t high, std::uint64_t low) {
    return (u128{high} << 64) | low;
}
constexpr std::uint64_t highHalf(u128 wide) {
    return static_cast<std::uint64_t>(wide >> 64);
}
#else
#define MORVANE_NATIVE_WIDE 0
using u128 = WideUnsigned;

constexpr u128 wideProduct(std::uint64_t a, std::uint64_t b) {
    return WideUnsigned::product(a, b);
}
constexpr u128 fromHalves(std::uint64_t high, std::uint64_t low) {
    return WideUnsigned::fromHalves(high, low);
}
constexpr std::uint64_t highHalf(const u128& wide) {
    return wide.high();
}
#endif

constexpr std::uint64_t lowHalf(const u128& wide) {
    return static_cast<std::uint64_t>(wide);
}

// (high * 2^64 + low) / divisor for high < divisor, so that the quotient fits
// in 64 bits: one hardware division where there is one.
inline std::uint64_t divideNarrow(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                                  std::uint64_t& remainder) {
#if defined(__x86_64__) && MORVANE_NATIVE_WIDE
    std::uint64_t quotient;
    __asm__("divq %[divisor]"
            : "=a"(quotient), "=d"(remainder)
            : [divisor] "r"(divisor), "a"(low), "d"(high));
    return quotient;
#elif MORVANE_NATIVE_WIDE
    const u128 numerator = fromHalves(high, low);
    remainder = static_cast<std::uint64_t>(numerator % divisor);
    return static_cast<std::uint64_t>(numerator / divisor);
#else
    return WideUnsigned::divide(high, low, divisor, remainder);
#endif
}

// 10^0 to 10^19, every power of ten below 2^64.
inline constexpr std::array<std::uint64_t, 20> tenToThe = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& p : powers) {
        p = power;
        power *= 10; // wraps once, after the last
    }
    return powers;
}();

// Eighteen digits lie below it: the ratio text's significant digits, and a
// term's digits after its first.
inline constexpr std::uint64_t tenTo18 = tenToThe[18];

// 10^n for n from 0 to 38, the powers of ten below 2^128.
constexpr u128 wideTenToThe(int n) {
    u128 power = 1;
    for (int i = 0; i < n; ++i)
        power *= 10;
    return power;
}

// |term|, without signed overflow: 2^63 for the least term.
constexpr std::uint64_t magnitudeOf(std::int64_t term) {
    return term < 0 ? 0 - static_cast<std::uint64_t>(term) : static_cast<std::uint64_t>(term);
}

} // namespace morvane
