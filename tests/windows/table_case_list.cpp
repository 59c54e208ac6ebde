// SPDX-License-Identifier: MIT
// Writes the table tool's cases for the Windows comparison, split into
// batches (tests/support/table_cases.h): the worked cases first (every kind
// from 0 and 1 in each output form, the start texts that the conversion
// accepts and refuses, the decimal separators it takes and refuses, the
// command lines it refuses, arguments that a Windows command line must quote),
// then every kind over seeded random start pairs.
//   table_case_list SEED PAIRS BATCHES PREFIX  writes PREFIX.0 ... PREFIX.(BATCHES-1)
// A separator's text here is always valid UTF-8: a Windows command line holds
// UTF-16, which cannot carry the bytes that are not.
#include "morvane/sequence_kinds.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Case = std::vector<std::string>;

constexpr std::string_view startTexts[] = {
    "0", "007", "  12", "+5", "-5", "-0", "2147483647", "-2147483648", "$1F", "x1f", "X1F", "0x1F",
    "0X1f", "$000000001", "$FFFFFFFF", "-$FFFFFFFF", "$80000000", "-$80000000", "-$10",
    // refused
    "12 ", "", "   ", "+", "-", "$", "0x", "- 5", "\t5", "2147483648", "-2147483649", "99999999999",
    "1e3", "1.5", "1,000", "0$1", "$100000000", "\u05D0", "\u0663",
    "\3771", // the byte 0xFF, then "1"
    "1\xC3", "\"1\"", "1\\", "\\\"", "a b", "\\\\\"x", "5\r\n"};
constexpr std::string_view separators[] = {",", ".", "\u066B", "\u05F3", "\U0001F600"};
constexpr std::string_view refusedSeparators[] = {
    "",       "ab",     "7",      "\u0663", "+",      "-",      " ",      "\u00A0",
    "\u0301", "\u200E", "\u2028", "\u3000", "\u1161", "\u0378", "\uFEFF", "\t"};

std::vector<Case> workedCases() {
    std::vector<Case> cases;
    for (const morvane::SequenceKindFacts& facts : morvane::sequenceKinds) {
        const std::string kind(facts.name);
        for (const Case& form : std::vector<Case>{{}, {"--csv"}, {"--convergence"}}) {
            Case c = form;
            c.insert(c.end(), {kind, "0", "1"});
            cases.push_back(c);
        }
        for (const std::string_view separator : separators)
            cases.push_back({"--decimal-separator=" + std::string(separator), kind, "0", "1"});
        cases.push_back({kind, "0", "0"});
        cases.push_back({kind, "5", "0"});
        cases.push_back({kind, "1000", "-995"});
    }
    for (const std::string_view text : startTexts) {
        cases.push_back({"phi", std::string(text), "1"});
        cases.push_back({"--csv", "root6", "1", std::string(text)});
    }
    for (const std::string_view separator : refusedSeparators)
        cases.push_back({"--decimal-separator=" + std::string(separator), "phi", "0", "1"});
    cases.push_back({"--decimal-separator", "\u066B", "--csv", "root2", "0", "1"});
    for (const Case& line : std::vector<Case>{{},
                                              {"phi"},
                                              {"phi", "0"},
                                              {"phi", "0", "1", "2"},
                                              {"nosuch", "0", "1"},
                                              {"\u05E4\u05D9", "0", "1"},
                                              {"--bogus", "phi", "0", "1"},
                                              {"-x", "phi", "0", "1"},
                                              {"--csv", "--convergence", "phi", "0", "1"},
                                              {"--decimal-separator"},
                                              {"--decimal-separatorX", "phi", "0", "1"},
                                              {"--", "phi", "-1", "2"},
                                              {"--", "--csv", "0", "1"},
                                              {"--help"},
                                              {"--version"},
                                              {"--csv", "--help"}})
        cases.push_back(line);
    return cases;
}

// Mostly texts of values that run long, with every accepted form and a share
// of texts that fail, so that all three ways out of a run occur.
std::string randomStartText(std::mt19937_64& random) {
    const std::uint64_t bits = random();
    char text[32];
    switch (random() % 12) {
    case 0:
    case 1:
    case 2:
        return std::to_string(bits % 50);
    case 3:
        return "-" + std::to_string(bits % 50);
    case 4:
        return std::to_string(static_cast<std::int32_t>(bits));
    case 5:
        return std::to_string(bits % 100000);
    case 6:
        std::snprintf(text, sizeof text, "$%X", static_cast<unsigned>(bits));
        return text;
    case 7:
        std::snprintf(text, sizeof text, "-0x%x", static_cast<unsigned>(bits % 4096));
        return text;
    case 8:
        std::snprintf(text, sizeof text, "  +%06u", static_cast<unsigned>(bits % 1000));
        return text;
    case 9:
        return std::string(startTexts[bits % std::size(startTexts)]);
    default:
        return std::to_string(bits % 1000);
    }
}

Case randomForm(std::mt19937_64& random) {
    const std::uint64_t pick = random() % 8;
    if (pick < 3)
        return {};
    if (pick == 3)
        return {"--csv"};
    if (pick == 4)
        return {"--convergence"};
    return {"--decimal-separator=" + std::string(separators[random() % std::size(separators)])};
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::fputs("usage: table_case_list SEED PAIRS BATCHES PREFIX\n", stderr);
        return 2;
    }
    std::mt19937_64 random(std::strtoull(argv[1], nullptr, 10));
    const long pairs = std::strtol(argv[2], nullptr, 10);
    const std::size_t batches = std::strtoul(argv[3], nullptr, 10);
    std::vector<Case> cases = workedCases();
    for (long i = 0; i < pairs; ++i) {
        const Case form = randomForm(random);
        const std::string first = randomStartText(random);
        const std::string second = randomStartText(random);
        for (const morvane::SequenceKindFacts& facts : morvane::sequenceKinds) {
            Case c = form;
            c.insert(c.end(), {std::string(facts.name), first, second});
            cases.push_back(c);
        }
    }
    // Consecutive cases to each batch, so that the batches' outputs in order
    // are the cases' in order.
    const std::size_t perBatch = (cases.size() + batches - 1) / batches;
    for (std::size_t b = 0; b < batches; ++b) {
        std::ofstream out(std::string(argv[4]) + "." + std::to_string(b), std::ios::binary);
        for (std::size_t i = b * perBatch; i < cases.size() && i < (b + 1) * perBatch; ++i) {
            out << cases[i].size() << '\0';
            for (const std::string& arg : cases[i])
                out << arg << '\0';
        }
        if (!out.flush()) {
            std::perror(argv[4]);
            return 1;
        }
    }
    return 0;
}
