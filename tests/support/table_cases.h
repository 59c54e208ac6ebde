// SPDX-License-Identifier: MIT
// The table tool's cases for the builds that are compared byte for byte
// (tests/cross, tests/windows): how a batch of cases is read and how each
// case's run is printed.
// A batch is read from standard input, every field ending with a NUL byte:
// the number of arguments, then the arguments. Each case prints
//   === [ARG]...\n<stdout of the tool>--- stderr\n<stderr of the tool>--- exit N\n
#pragma once

#include <cstdio>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The cases of standard input, each a list of arguments after the program's
// name; nothing when a case ends early.
inline std::optional<std::vector<std::vector<std::string>>> readTableCases() {
    const std::string input{std::istreambuf_iterator<char>(std::cin), {}};
    std::size_t at = 0;
    const auto nextField = [&](std::string& field) {
        const std::size_t end = input.find('\0', at);
        if (end == std::string::npos)
            return false;
        field.assign(input, at, end - at);
        at = end + 1;
        return true;
    };
    std::vector<std::vector<std::string>> cases;
    std::string count;
    while (nextField(count)) {
        std::vector<std::string>& args = cases.emplace_back(std::stoul(count));
        for (std::string& arg : args)
            if (!nextField(arg))
                return std::nullopt;
    }
    return cases;
}

inline void printCaseHead(const std::vector<std::string>& args) {
    std::fputs("===", stdout);
    for (const std::string& arg : args)
        std::printf(" [%s]", arg.c_str());
    std::fputs("\n", stdout);
}

inline void printCaseTail(std::string_view err, int status) {
    std::fputs("--- stderr\n", stdout);
    std::fwrite(err.data(), 1, err.size(), stdout);
    std::printf("--- exit %d\n", status);
}
