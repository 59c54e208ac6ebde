// SPDX-License-Identifier: MIT
// Any bytes as a start-value text: StrToInt must agree with a slow reference
// that reads the text by a regular expression and compares digit strings by
// length, the way one checks a number by hand.
#include "morvane/number_text.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>

namespace {

// Leading spaces, one optional sign, then either a hexadecimal prefix with
// hexadecimal digits or decimal digits, and nothing else.
std::optional<std::int32_t> referenceStartValue(const std::string& text) {
    static const std::regex form(R"( *([+-]?)(?:(\$|[xX]|0[xX])([0-9A-Fa-f]+)|([0-9]+)))");
    std::smatch parts;
    if (!std::regex_match(text, parts, form))
        return std::nullopt;
    const bool negative = parts[1] == "-";
    const bool hex = parts[2].matched;
    const std::string digits = hex ? parts[3].str() : parts[4].str();
    const std::size_t firstSignificant = std::min(digits.find_first_not_of('0'), digits.size());
    const std::string significant = digits.substr(firstSignificant);

    if (hex) {
        // Eight digits are 32 bits, read as two's complement; "-" negates
        // modulo 2^32.
        if (significant.size() > 8)
            return std::nullopt;
        std::uint32_t bits = significant.empty()
                                 ? 0
                                 : static_cast<std::uint32_t>(std::stoul(significant, nullptr, 16));
        if (negative)
            bits = ~bits + 1;
        return std::bit_cast<std::int32_t>(bits);
    }
    // Ten significant digits and more than "2147483648" cannot be in range.
    if (significant.size() > 10)
        return std::nullopt;
    const long long magnitude = significant.empty() ? 0 : std::stoll(significant);
    const long long value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> actual = morvane::StrToInt(text);
    const std::optional<std::int32_t> expected = referenceStartValue(text);
    if (actual != expected) {
        std::fprintf(stderr, "StrToInt gives %s%ld, the reference %s%ld\n",
                     actual ? "" : "failure ", actual ? static_cast<long>(*actual) : 0L,
                     expected ? "" : "failure ", expected ? static_cast<long>(*expected) : 0L);
        std::abort();
    }
    return 0;
}
