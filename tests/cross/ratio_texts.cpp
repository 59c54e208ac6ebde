// SPDX-License-Identifier: MIT
// Prints the ratio text of seeded random quotients of terms, one per line, so
// that builds for different CPUs can be compared byte for byte.
#include "morvane/number_text.h"
#include "random_term.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

int main(int argc, char** argv) {
    const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 200000;
    std::mt19937_64 random(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 5489);
    constexpr char16_t separators[] = {u'.', u',', u'\u066B'};
    std::string line;
    for (long i = 0; i < count; ++i) {
        const std::int64_t dividend = randomTerm(random);
        const std::int64_t divisor = randomTerm(random);
        const morvane::Quotient quotient = morvane::divideTerms(dividend, divisor);
        line = std::to_string(dividend) + '/' + std::to_string(divisor) + ' ';
        line += quotient.value ? morvane::FormatFloat(*quotient.value,
                                                      separators[static_cast<std::size_t>(i) % 3])
                               : std::string(morvane::floatErrorMessage(quotient.error));
        std::puts(line.c_str());
    }
    return 0;
}
